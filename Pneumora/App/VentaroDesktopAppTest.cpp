/*
 * Runs the whole app object on the fixture's controllable clock, defaults, activities, widgets and
 * Bluetooth, and separates what construction, showing the window and the first appearance each
 * cause. Most tests build the app from setup() and read what the fixture recorded. Those that need
 * live readings use a helper that puts in scripted devices and then moves the clock by hand, so
 * breaths and lung test steps run in the clock's time. Pending links and the haptics switch are
 * shared by the whole process rather than held by the app.
 */
#include "Pneumora/App/VentaroDesktopApp.h"

#include <algorithm>
#include <memory>

#include <QQuickWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/App/Haptics.h"
#include "Pneumora/App/PendingLink.h"
#include "Pneumora/App/ScriptedDevices.h"
#include "VentaroSessions/LungTestController.h"
#include "VentaroStorage/DatabaseError.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Call = ScriptedActivityService::Call;

class VentaroDesktopAppTest : public AppFixture {
protected:
    // The app on the scripted devices, appeared and a second into their stream.
    std::unique_ptr<VentaroDesktopApp> scriptedApp(ScriptedDevices& devices) {
        // The centrals go into the setup before it is moved into the app; afterwards this local
        // copy is no longer usable.
        AppSetup appSetup = setup();
        appSetup.trainerCentral = devices.takeTrainerCentral();
        appSetup.oximeterCentral = devices.takeOximeterCentral();
        auto app = std::make_unique<VentaroDesktopApp>(std::move(appSetup));
        // The script needs the app's own device objects, so it starts after construction, and
        // before appear(), the order main() also keeps.
        devices.start(app->device(), app->oximeter());
        app->appear();
        // The tests expect streaming and a pulse reading as soon as they get the app, so
        // connecting has to fit in this second.
        clock.advance(1);
        return app;
    }
};

TEST_F(VentaroDesktopAppTest, StartsOnTodayAndEndsTheLiveActivitiesAnEarlierRunLeft) {
    // The activity is there before the app, because the constructor ends leftovers; appear() is
    // not needed for it.
    activities.addExisting("left-over");
    VentaroDesktopApp app(setup());
    EXPECT_EQ(app.router().tab(), AppTab::today);
    EXPECT_FALSE(app.router().hasTraining());
    EXPECT_EQ(app.router().category(), std::nullopt);
    ASSERT_EQ(activities.calls.size(), 1u);
    EXPECT_EQ(activities.calls[0].kind, Call::Kind::end);
    EXPECT_EQ(activities.calls[0].id, "left-over");
    // The widget refresh is installed.
    lifecycle.enterBackground();
    // One reload without any save shows that the constructor itself started the observation.
    EXPECT_EQ(widgets.reloads, 1);
}

TEST_F(VentaroDesktopAppTest, ADatabaseThatCannotOpenStopsTheStartThere) {
    activities.addExisting("left-over");
    // The opener is replaced before setup() is called; its DatabaseError has to come out as a
    // StartupFailure that keeps the reason after the fixed prefix.
    openHistory = []() -> ModelContainer { throw DatabaseError("unable to open database file"); };
    try {
        VentaroDesktopApp app(setup());
        FAIL() << "the app started";
    } catch (const StartupFailure& failure) {
        EXPECT_STREQ(failure.what(), "Could not open the history database: unable to open database file");
    }
    // Ending activities and installing the widget refresh come after the database in the start
    // order, so neither may have happened.
    EXPECT_THAT(activities.calls, IsEmpty());
    lifecycle.enterBackground();
    EXPECT_EQ(widgets.reloads, 0);
}

TEST_F(VentaroDesktopAppTest, LinksGivenBeforeTheWindowShowsAreRoutedOnceItDoes) {
    PendingLink::shared().setLink(VentaroLink::parse("pneumora://category?id=freediving"));
    VentaroDesktopApp app(setup());
    QQmlApplicationEngine engine;
    QQuickWindow* window = app.show(engine);
    ASSERT_NE(window, nullptr);
    // show() only loads the window. Routing waits for the first frame, so the link is still
    // pending and the tab unchanged.
    EXPECT_EQ(app.router().tab(), AppTab::today);
    EXPECT_TRUE(PendingLink::shared().link());

    window->show();
    ASSERT_TRUE(waitUntil([&] { return app.router().tab() == AppTab::sports; }));
    // The Sports screen took the request and opened the page.
    EXPECT_EQ(app.router().category(), std::nullopt);
    QQuickItem* sports = findItem(window->contentItem(), QStringLiteral("sportsStack"));
    ASSERT_NE(sports, nullptr);
    // A depth of 2 is the stack's first page with the category page on top; an unhandled request
    // would leave it at 1.
    EXPECT_TRUE(waitUntil([&] { return sports->property("depth").toInt() == 2; }));
    EXPECT_FALSE(PendingLink::shared().link());

    // From now on a link handed over is routed at once.
    PendingLink::shared().setLink(VentaroLink::parse("pneumora://today"));
    // No waiting here: once the root view has appeared, setLink() routes before it returns.
    EXPECT_EQ(app.router().tab(), AppTab::today);
    EXPECT_FALSE(PendingLink::shared().link());
}

TEST_F(VentaroDesktopAppTest, AppearingTwiceRoutesAndConnectsOnce) {
    // A remembered trainer gives the automatic connection a peripheral to ask for, so the log has
    // something to count.
    standardDefaults.set(AutoConnect::trainerIDKey, std::string("5A1C0001-2B3C-4D5E-8F90-A1B2C3D4E5F6"));
    VentaroDesktopApp app(setup());
    trainerCentral->setState(CentralState::poweredOn);
    app.appear();
    app.appear();
    const auto log = trainerCentral->requestLog();
    // Exactly 1 fails both when the first appear() does nothing and when the second one repeats
    // the work.
    EXPECT_EQ(std::count(log.begin(), log.end(), "knownPeripheral"), 1);
}

TEST_F(VentaroDesktopAppTest, TheHapticsSwitchTakesTheProfilesSettingWhenTheViewAppears) {
    {
        // This store is gone before the app opens its own, so the setting can reach the app only
        // through the shared defaults.
        ProfileStore writer(sharedDefaults);
        writer.editAudio([](AudioSettings& audio) { audio.hapticsEnabled = false; });
    }
    VentaroDesktopApp app(setup());
    app.appear();
    EXPECT_FALSE(Haptics::isEnabled());
    // Edited without another appear(): the switch has to follow the profile, not just copy it
    // once.
    app.profile().editAudio([](AudioSettings& audio) { audio.hapticsEnabled = true; });
    EXPECT_TRUE(Haptics::isEnabled());
}

TEST_F(VentaroDesktopAppTest, TheScriptedDevicesConnectByThemselvesAndBreatheSteadily) {
    ScriptedDevices devices(clock, standardDefaults);
    const std::unique_ptr<VentaroDesktopApp> scripted = scriptedApp(devices);
    VentaroDesktopApp& app = *scripted;
    ASSERT_TRUE(app.device().isStreaming());
    EXPECT_EQ(app.device().deviceID(), ScriptedDevices::trainerID);
    ASSERT_TRUE(app.oximeter().isConnected());
    ASSERT_TRUE(app.oximeter().reading());
    EXPECT_EQ(app.oximeter().reading()->pulse, 62);

    std::vector<double> pressures;
    app.device().setOnReading([&](const PressureReading& reading) { pressures.push_back(reading.pressure); });
    // A full breath passes through both extremes wherever it starts, so the lowest and highest
    // readings are those of the whole wave.
    clock.advance(ScriptedDevices::breathSeconds);
    // At that rate 450 readings are 9 seconds' worth.
    ASSERT_GE(pressures.size(), 450u);  // 50 readings a second
    const auto [lowest, highest] = std::minmax_element(pressures.begin(), pressures.end());
    EXPECT_NEAR(*lowest, ScriptedDevices::airHPa - ScriptedDevices::swingHPa, 0.1);
    EXPECT_NEAR(*highest, ScriptedDevices::airHPa + ScriptedDevices::swingHPa, 0.1);
}

// A user holds still while the app zeroes the trainer, so the scripted one does: each step of a lung
// test started in the middle of a breath zeroes on the air's pressure and measures real values.
TEST_F(VentaroDesktopAppTest, TheScriptedTrainerHoldsStillWhileALungTestZeroes) {
    ScriptedDevices devices(clock, standardDefaults);
    const std::unique_ptr<VentaroDesktopApp> scripted = scriptedApp(devices);
    VentaroDesktopApp& app = *scripted;
    ASSERT_TRUE(app.device().isStreaming());

    using Phase = LungTestController::Phase;
    LungTestController test(clock, app.device());
    for (const LungTestStep step :
         {LungTestStep::breathOutStrength, LungTestStep::breathInStrength, LungTestStep::lungCapacity}) {
        SCOPED_TRACE(static_cast<int>(step));
        clock.advance(ScriptedDevices::breathSeconds / 4);  // at the height of a breath
        ASSERT_EQ(test.phase(), Phase::setDial(step));
        test.startStep();
        ASSERT_EQ(test.phase(), Phase::zeroing(step));
        // At most 600 steps of 0.1 s, so 60 s on the clock for zeroing and measuring together; a
        // step that never ends fails below instead of hanging the test.
        for (int i = 0; i < 600 && (test.phase() == Phase::zeroing(step) || test.phase() == Phase::running(step)); ++i)
            clock.advance(0.1);
        EXPECT_NE(test.phase(), Phase::running(step)) << "the step is stuck";
        EXPECT_FALSE(test.zeroWasUnstable());
    }
    ASSERT_EQ(test.phase(), Phase::finished());
    ASSERT_TRUE(test.result());
    // Both directions are checked because a wrong zero moves them in opposite ways: zeroed at the
    // top of a breath, breathing out would peak near 0 and breathing in near twice the swing.
    // Zeroed on the air's pressure, each can reach about the full swing, so half of it is a clear
    // pass.
    EXPECT_GT(test.result()->maxExpiratoryPressure, ScriptedDevices::swingHPa / 2);
    EXPECT_GT(test.result()->maxInspiratoryPressure, ScriptedDevices::swingHPa / 2);
    EXPECT_GT(test.result()->vitalCapacity, 0.1);
}

}  // namespace
}  // namespace ventaro
