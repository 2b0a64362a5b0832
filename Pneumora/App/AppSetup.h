#pragma once

// The world the app starts in: the clock, the two defaults suites, the two Bluetooth centrals,
// how the history database is opened and the app services (widgets, lifecycle, Live Activities,
// the display's idle timer, haptics, opening files, the local network's service discovery). The desktop entry fills it with the
// real ones (or the scripted devices); tests with their own.

#include <functional>
#include <memory>

#include "VentaroAudio/AudioServices.h"
#include "VentaroBluetoothCentral/BluetoothCentral.h"
#include "VentaroPlatform/ActivityService.h"
#include "VentaroPlatform/AppLifecycle.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"
#include "VentaroPlatform/FileOpener.h"
#include "VentaroPlatform/HapticFeedback.h"
#include "VentaroPlatform/IdleTimer.h"
#include "VentaroPlatform/ServiceDiscovery.h"
#include "VentaroPlatform/WidgetCenter.h"
#include "VentaroSessions/VoiceLibrary.h"
#include "VentaroStorage/ModelContainer.h"

namespace ventaro {

struct AppSetup {
    Clock& clock;
    // The app's own settings: pressure corrections, the trainer and oximeter connections.
    Defaults& standardDefaults;
    // The settings shared with the widget: the profile.
    Defaults& sharedDefaults;
    std::unique_ptr<BluetoothCentral> trainerCentral;
    std::unique_ptr<BluetoothCentral> oximeterCentral;
    // Throws when the database cannot be opened.
    std::function<ModelContainer()> openHistory;
    WidgetCenter& widgets;
    AppLifecycle& lifecycle;
    ActivityService& activities;
    IdleTimer& idleTimer;
    HapticFeedback& haptics;
    // Opens a shared file with the default application for its kind.
    FileOpener& files;
    // What the sessions sound with: speech, tones, music and the recorded voice packs.
    AudioServices& audio;
    VoiceLibrary voices;
    // Finds the other devices on the local network that a history sync can reach.
    ServiceDiscovery& discovery;
};

}  // namespace ventaro
