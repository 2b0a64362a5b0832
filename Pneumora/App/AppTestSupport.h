#pragma once

// The app for tests: scripted centrals, in-memory settings and database, recording app services
// and a manual clock.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Pneumora/App/VentaroDesktopApp.h"
#include "VentaroAudio/ScriptedAudioServices.h"
#include "VentaroBluetoothCentral/ScriptedBluetoothCentral.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/ManualAppLifecycle.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroPlatform/InProcessServiceDiscovery.h"
#include "VentaroPlatform/RecordingFileOpener.h"
#include "VentaroPlatform/RecordingHaptics.h"
#include "VentaroPlatform/RecordingIdleTimer.h"
#include "VentaroPlatform/RecordingWidgetCenter.h"
#include "VentaroPlatform/ScriptedActivityService.h"
#include "VentaroUI/QmlTestSupport.h"

namespace ventaro::fixtures {

class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    // The set-up of an app over the members; the database is opened with openHistory.
    AppSetup setup();
    // Keeps the scripted centrals of the last setup().
    ScriptedBluetoothCentral* trainerCentral = nullptr;
    ScriptedBluetoothCentral* oximeterCentral = nullptr;

    std::function<ModelContainer()> openHistory;
    // The application data folder whose "RecordedVoice" holds the voice packs; none by default.
    std::filesystem::path voiceData = std::filesystem::temp_directory_path() / "pneumora-tests-no-voices";
    ManualClock clock;
    InMemoryDefaults standardDefaults;
    InMemoryDefaults sharedDefaults;
    // The suites the app is set up on: standardDefaults and sharedDefaults, unless a test puts a
    // suite in a file of its own in their place.
    Defaults* standardSuite = &standardDefaults;
    Defaults* sharedSuite = &sharedDefaults;
    RecordingWidgetCenter widgets;
    ManualAppLifecycle lifecycle;
    ScriptedActivityService activities;
    RecordingIdleTimer idleTimer;
    RecordingHaptics haptics;
    RecordingFileOpener files;
    ScriptedAudioServices audioServices{clock};
    InProcessServiceDiscovery discovery{clock};
};

// The bytes of a file; empty when it cannot be read.
std::string fileContents(const std::filesystem::path& file);

}  // namespace ventaro::fixtures
