#pragma once

// What the game screens reach of the app: the trainer, the clock that seeds the ship game, the
// standard settings that keep the best scores, the profile's default level, the history with the
// lung tests, the display's idle timer and the haptics. All must outlive every game screen.

#include "Pneumora/App/HistoryStore.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"
#include "VentaroPlatform/HapticFeedback.h"
#include "VentaroPlatform/IdleTimer.h"
#include "VentaroStorage/ProfileStore.h"

namespace ventaro {

class ScreenServices;

struct GameServices {
    VentaroDevice& device;
    Clock& clock;
    Defaults& standardDefaults;
    const ProfileStore& profile;
    HistoryStore& history;
    IdleTimer& idleTimer;
    HapticFeedback& haptics;

    // The app's, for a screen made in QML; a screen made before the app made its services is a
    // programming error.
    static GameServices current();
};

}  // namespace ventaro
