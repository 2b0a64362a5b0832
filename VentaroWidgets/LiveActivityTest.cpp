#include <fstream>

#include <QDBusConnection>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "VentaroPlatform/FileActivityService.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroPlatform/StampFileWidgetCenter.h"
#include "VentaroUI/QmlTestSupport.h"
#include "VentaroWidgets/ActivityNotification.h"
#include "VentaroWidgets/ActivityWatcher.h"
#include "VentaroWidgets/LiveActivityPresenter.h"
#include "VentaroWidgets/StampWatcher.h"
#include "VentaroWidgets/TodayTimeline.h"
#include "VentaroWidgets/WidgetTestSupport.h"

namespace ventaro {
namespace {

using fixtures::waitUntil;

Json stateJson(const std::string& phase, std::optional<Date> end = {}) {
    return SessionActivityAttributes::ContentState{phase, end, std::nullopt, false}.toJson();
}

// The app's activity files, as the app's own activity service writes them.
class ActivityFiles : public ::testing::Test {
protected:
    std::filesystem::path folder() const { return filesystemPath(temporary.path()) / "activities"; }

    QTemporaryDir temporary;
    FileActivityService app{folder()};
    ActivityService::Completion done = [] {};
};

TEST_F(ActivityFiles, TheWatcherFollowsAnActivityFromRequestToEnd) {
    ActivityWatcher watcher(folder());  // before the folder exists
    EXPECT_EQ(watcher.current(), std::nullopt);

    const std::string id = app.request(SessionActivityAttributes{"Lung test"}.toJson(), stateJson("Set the dials"));
    ASSERT_TRUE(waitUntil([&] { return watcher.current().has_value(); }));
    EXPECT_EQ(watcher.current()->attributes.title, "Lung test");
    EXPECT_EQ(watcher.current()->state.phase, "Set the dials");

    app.update(id, stateJson("Breathe out", Date{500}), done);
    ASSERT_TRUE(waitUntil([&] { return watcher.current() && watcher.current()->state.phase == "Breathe out"; }));
    EXPECT_EQ(watcher.current()->state.phaseEnd, Date{500});

    app.end(id, done);
    EXPECT_TRUE(waitUntil([&] { return !watcher.current().has_value(); }));
}

TEST_F(ActivityFiles, ADamagedActivityIsPassedOver) {
    std::filesystem::create_directories(folder());
    std::ofstream(folder() / "0b3c5d2e-1111-4222-8333-944455556666.json") << R"({"attributes": {}, "state": {}})";
    const std::string id = app.request(SessionActivityAttributes{"Circle"}.toJson(), stateJson("Hold"));
    ActivityWatcher watcher(folder());
    ASSERT_TRUE(watcher.current());
    EXPECT_EQ(watcher.current()->attributes.title, "Circle");
    app.end(id, done);
}

TEST(SessionActivityModel, TheCountdownMovesOnByItselfAndStopsWhilePaused) {
    ManualClock clock(Date{1000});
    SessionActivityModel model(clock);
    model.setActivity(test::activity("Circle", "Breathe in", Date{1003}, false, "Round 2 of 5"));
    EXPECT_EQ(model.countdown(), "0:03");
    EXPECT_EQ(model.compactTrailing(), "0:03");
    EXPECT_EQ(model.round(), "Round 2 of 5");
    clock.advance(2);
    EXPECT_EQ(model.countdown(), "0:01");
    clock.advance(5);
    EXPECT_EQ(model.countdown(), "0:00");

    model.setActivity(test::activity("Circle", "Breathe in", Date{1100}, true));
    EXPECT_EQ(model.countdown(), "");
    EXPECT_EQ(model.phaseLine(), "Paused");
    EXPECT_EQ(model.compactTrailing(), "Paused");
    EXPECT_FALSE(model.compactShowsCountdown());

    model.setActivity(test::activity("Circle", "Free breathing"));
    EXPECT_EQ(model.compactTrailing(), "Free breathing");
    EXPECT_EQ(model.round(), "");
    model.setActivity(std::nullopt);
    EXPECT_FALSE(model.active());
}

// The notification on a private session bus with a stand-in notification service.
class ActivityNotificationTest : public ActivityFiles {
protected:
    void SetUp() override {
        if (bus.address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
        service = QDBusConnection::connectToBus(bus.address(), QStringLiteral("notification-service"));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &recorder,
                                           QDBusConnection::ExportAllSlots));
    }
    void TearDown() override { QDBusConnection::disconnectFromBus(QStringLiteral("notification-service")); }

    test::SessionBus bus;
    QDBusConnection service{QStringLiteral("none")};
    test::NotificationRecorder recorder;
    ManualClock clock{Date{1000}};
};

TEST_F(ActivityNotificationTest, TheNotificationIsReplacedInPlaceAndClosedWithTheActivity) {
    ActivityWatcher watcher(folder());
    ActivityNotification notification(QDBusConnection::connectToBus(bus.address(), QStringLiteral("widget")));
    LiveActivityPresenter presenter(clock, watcher, notification);

    const std::string id = app.request(SessionActivityAttributes{"Static apnea test"}.toJson(), stateJson("Hold", Date{1090}));
    ASSERT_TRUE(waitUntil([&] { return !recorder.shown.empty(); }));
    EXPECT_EQ(recorder.shown[0].replaces, 0u);
    EXPECT_EQ(recorder.shown[0].summary, "Static apnea test");
    EXPECT_EQ(recorder.shown[0].body, "Hold · 1:30 left");

    clock.advance(1);
    ASSERT_TRUE(waitUntil([&] { return recorder.shown.size() >= 2; }));
    EXPECT_EQ(recorder.shown[1].replaces, 1u);
    EXPECT_EQ(recorder.shown[1].body, "Hold · 1:29 left");

    app.end(id, done);
    ASSERT_TRUE(waitUntil([&] { return !recorder.closed.empty(); }));
    EXPECT_EQ(recorder.closed, std::vector<uint>{1u});
    EXPECT_FALSE(presenter.model().active());
    QDBusConnection::disconnectFromBus(QStringLiteral("widget"));
}

TEST(TodayTimeline, ReloadsWhenTheAppRewritesItsStampAndAfterMidnight) {
    QTemporaryDir folder;
    const auto stampFile = filesystemPath(folder.path()) / StampFileWidgetCenter::fileName;
    ManualClock clock(Date{1000});
    int builds = 0;
    StampWatcher stamp(stampFile);
    TodayTimeline timeline(
        clock, [&](Date now) { return TodayEntry{.date = now, .streak = ++builds, .sessions = {}, .hasPinned = false}; },
        [](Date now) { return now + 600; }, stamp);
    EXPECT_EQ(timeline.model().entry().streak, 1);

    StampFileWidgetCenter app(stampFile);
    app.reloadAllTimelines();
    ASSERT_TRUE(waitUntil([&] { return builds == 2; }));
    EXPECT_EQ(timeline.model().streakNumber(), "2");

    clock.advance(600);
    EXPECT_EQ(builds, 2);
    clock.advance(1);  // just past the reload moment
    EXPECT_EQ(builds, 3);
}

}  // namespace
}  // namespace ventaro
