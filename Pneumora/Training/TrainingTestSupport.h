#pragma once

// A training flow's world for tests: the scripted trainer and oximeter of the controller tests, an
// in-memory history, a profile, a recording activity service, and a controller factory that
// remembers what each controller was made with.

#include <cstdint>
#include <memory>
#include <vector>

#include "Pneumora/App/LiveActivityBridge.h"
#include "Pneumora/Training/TrainingServices.h"
#include "VentaroAudio/ScriptedAudioServices.h"
#include "VentaroPlatform/ManualAppLifecycle.h"
#include "VentaroPlatform/RecordingHaptics.h"
#include "VentaroPlatform/RecordingIdleTimer.h"
#include "VentaroPlatform/ScriptedActivityService.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"
#include "VentaroStorage/ModelContainer.h"

namespace ventaro::fixtures {

class TrainingFlowFixture : public TrainingControllerFixture {
protected:
    struct Made {
        Exercise exercise;
        TrainingLevel level;
        std::int64_t durationSec;
        TrainingController::LungTest lungTest;
    };

    TrainingFlowFixture();

    void addLungTest(double vitalCapacity, double maxInspiratory, double maxExpiratory);
    void addApneaHold(double seconds);
    // Runs the Live Activity work queued so far.
    void releaseActivities();

    ModelContainer history;
    InMemoryDefaults sharedDefaults;
    ProfileStore profile{sharedDefaults};
    ScriptedActivityService activityService;
    LiveActivityBridge liveActivities{activityService};
    std::vector<Made> made;
    RecordingIdleTimer idleTimer;
    RecordingHaptics haptics;
    ScriptedAudioServices audioServices{clock};
    ManualAppLifecycle lifecycle;
    TrainingServices services;
};

}  // namespace ventaro::fixtures
