#pragma once

// The services of a pushed screen for tests: the scripted trainer and oximeter of the controller
// tests on the manual clock, a history in a store file (so a test can make the store refuse a
// write), a profile, a router, a recording activity service, idle timer, haptics and file opener,
// and scripted sound.

#include <filesystem>
#include <string>

#include "Pneumora/App/AppRouter.h"
#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/App/LiveActivityBridge.h"
#include "Pneumora/App/ScreenServices.h"
#include "VentaroAudio/ScriptedAudioServices.h"
#include "VentaroPlatform/InProcessServiceDiscovery.h"
#include "VentaroPlatform/ManualAppLifecycle.h"
#include "VentaroPlatform/RecordingFileOpener.h"
#include "VentaroPlatform/RecordingHaptics.h"
#include "VentaroPlatform/RecordingIdleTimer.h"
#include "VentaroPlatform/ScriptedActivityService.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"
#include "VentaroStorage/ModelContainer.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro::fixtures {

class ScreenServicesFixture : public TrainingControllerFixture {
protected:
    ScreenServicesFixture();
    ~ScreenServicesFixture() override;

    // Makes the store refuse every insert into (or delete from) a record table until allowed again.
    void refuse(const std::string& table, const std::string& operation = "INSERT");
    void allow();
    // Runs the Live Activity work queued so far.
    void releaseActivities();
    ModelContext& context() { return container.mainContext(); }

    test::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "history.store";
    ModelContainer container;
    HistoryStore history;
    InMemoryDefaults sharedDefaults;
    ProfileStore profile{sharedDefaults};
    ScriptedActivityService activityService;
    LiveActivityBridge liveActivities{activityService};
    RecordingIdleTimer idleTimer;
    RecordingHaptics haptics;
    AppRouter router;
    ScriptedAudioServices audioServices{clock};
    ManualAppLifecycle lifecycle;
    RecordingFileOpener files;
    FileSharing sharing{files};
    AutoConnect autoConnect{*trainer, defaults, clock};
    InProcessServiceDiscovery discovery{clock};
    ScreenServices services;
};

}  // namespace ventaro::fixtures
