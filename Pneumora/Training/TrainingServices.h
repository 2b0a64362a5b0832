#pragma once

// What a training flow reaches of the app: the two devices, the settings, the history, the Live
// Activity bridge, how it makes a session controller (the app makes real ones on its clock; tests
// hand in their own), the clock, the display's idle timer, the haptics and what the session's cue
// driver sounds with. All must outlive every flow.

#include <cstdint>
#include <functional>
#include <memory>

#include "Pneumora/App/LiveActivityBridge.h"
#include "VentaroBluetooth/OximeterDevice.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/HapticFeedback.h"
#include "VentaroPlatform/IdleTimer.h"
#include "VentaroSessions/CueDriverContext.h"
#include "VentaroSessions/TrainingController.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/ProfileStore.h"

namespace ventaro {

// A new, not yet started controller on the app's trainer.
using TrainingControllerFactory = std::function<std::unique_ptr<TrainingController>(
    const Exercise& exercise, TrainingLevel level, std::int64_t durationSec,
    TrainingController::LungTest lungTest)>;

struct TrainingServices {
    VentaroDevice& device;
    OximeterDevice& oximeter;
    ProfileStore& profile;
    ModelContext& history;
    LiveActivityBridge& liveActivities;
    TrainingControllerFactory makeController;
    Clock& clock;
    IdleTimer& idleTimer;
    HapticFeedback& haptics;
    CueDriverContext cues;
};

}  // namespace ventaro
