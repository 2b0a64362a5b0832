/*
 * Tests the path from activity files through the watcher and model to the desktop notification,
 * and also the click time and the today timeline. One fixture writes files through the app's own
 * service into a temporary folder; another adds a private bus and a recorder in the role of the
 * notification service. File and bus events arrive some time after their cause, so tests wait with
 * waitUntil before they check, while countdowns and reload moments follow a ManualClock. Tests
 * that open the bus connection "widget" disconnect it before they end.
 */
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "VentaroPlatform/FileActivityService.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroPlatform/StampFileWidgetCenter.h"
#include "VentaroUI/QmlTestSupport.h"
#include "VentaroWidgets/ActivityNotification.h"
#include "VentaroWidgets/ActivityWatcher.h"
#include "VentaroWidgets/ClickTime.h"
#include "VentaroWidgets/LiveActivityPresenter.h"
#include "VentaroWidgets/StampWatcher.h"
#include "VentaroWidgets/TodayTimeline.h"
#include "VentaroWidgets/WidgetTestSupport.h"

namespace ventaro {
namespace {

using fixtures::waitUntil;

// The state has no round and is not paused, so a notification made from it has the phase alone as
// its body.
Json stateJson(const std::string& phase, std::optional<Date> end = {}) {
    return SessionActivityAttributes::ContentState{phase, end, std::nullopt, false}.toJson();
}

// The app's activity files, as the app's own activity service writes them.
class ActivityFiles : public ::testing::Test {
protected:
    std::filesystem::path folder() const { return filesystemPath(temporary.path()) / "activities"; }

    // Must be declared before app: members are built in order of declaration, and app's
    // initializer calls folder(), which needs this path.
    QTemporaryDir temporary;
    FileActivityService app{folder()};
    ActivityService::Completion done = [] {};
};

TEST_F(ActivityFiles, TheWatcherFollowsAnActivityFromRequestToEnd) {
    ActivityWatcher watcher(folder());  // before the folder exists
    EXPECT_EQ(watcher.current(), std::nullopt);

    // Only the parent can be watched until this request makes the folder appear. The refresh that
    // follows adds the folder itself, and the update and the end below are noticed through that
    // second watch.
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
    // Valid JSON with both members present, but both are empty, so decoding gives no activity. The
    // temporary stream closes at the end of the statement, so the text is in the file before the
    // watcher reads.
    std::ofstream(folder() / "0b3c5d2e-1111-4222-8333-944455556666.json") << R"({"attributes": {}, "state": {}})";
    const std::string id = app.request(SessionActivityAttributes{"Circle"}.toJson(), stateJson("Hold"));
    // Created after both files, the watcher finds the activity in its constructor and the checks
    // need no waiting.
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
    // The clock is now at 1002, one second before the end.
    clock.advance(2);
    EXPECT_EQ(model.countdown(), "0:01");
    // At 1007 the end is four seconds past, and the countdown stays at zero instead of turning
    // negative.
    clock.advance(5);
    EXPECT_EQ(model.countdown(), "0:00");

    // This state has an end, 1100, and yet shows no countdown: the pause takes precedence over it,
    // in the compact text as well.
    model.setActivity(test::activity("Circle", "Breathe in", Date{1100}, true));
    EXPECT_EQ(model.countdown(), "");
    EXPECT_EQ(model.phaseLine(), "Paused");
    EXPECT_EQ(model.compactTrailing(), "Paused");
    EXPECT_FALSE(model.compactShowsCountdown());

    // Without an end and without a pause there is nothing to count, so the compact text falls back
    // to the phase.
    model.setActivity(test::activity("Circle", "Free breathing"));
    EXPECT_EQ(model.compactTrailing(), "Free breathing");
    EXPECT_EQ(model.round(), "");
    model.setActivity(std::nullopt);
    EXPECT_FALSE(model.active());
}

// The countdown turns as the session's own clock passes a whole second, as the player's does, not
// up to a second later: an activity that arrives half-way through a second turns half a second on.
TEST(SessionActivityModel, TheCountdownTurnsWithTheSessionsClock) {
    ManualClock clock(Date{1000});
    SessionActivityModel model(clock);
    // Remaining time is rounded up to whole seconds: 3.5 s shows as 0:04, 2.99 s after the first
    // step as 0:03, and 1.99 s after the next as 0:02.
    model.setActivity(test::activity("Circle", "Breathe in", Date{1003.5}));
    EXPECT_EQ(model.countdown(), "0:04");
    clock.advance(0.51);
    EXPECT_EQ(model.countdown(), "0:03");
    clock.advance(1);
    EXPECT_EQ(model.countdown(), "0:02");
    clock.advance(3);
    EXPECT_EQ(model.countdown(), "0:00");
    // The end is still ahead after the two seconds below, so the empty text comes from the pause
    // and not from the time running out.
    model.setActivity(test::activity("Circle", "Breathe in", Date{1010.25}, true));
    clock.advance(2);
    EXPECT_EQ(model.countdown(), "");
}

// The notification on a private session bus with a stand-in notification service.
class ActivityNotificationTest : public ActivityFiles {
protected:
    void SetUp() override {
        // Skipping in SetUp() also keeps the test body from running, so these tests need no bus
        // daemon to pass a build.
        if (bus.address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
        service = QDBusConnection::connectToBus(bus.address(), QStringLiteral("notification-service"));
        // The name and the object must be in place before a test connects its widget, whose first
        // call would otherwise find no service. A failed assertion here stops the test before its
        // body.
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &recorder,
                                           QDBusConnection::ExportAllSlots));
    }
    void TearDown() override { QDBusConnection::disconnectFromBus(QStringLiteral("notification-service")); }

    test::SessionBus bus;
    // QDBusConnection has no default constructor, so the member starts on a name that nobody
    // connected, which gives a disconnected object, until SetUp() assigns the private bus.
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
    // In the protocol, 0 asks for a new notification; a later call names the identifier the
    // service returned in order to replace it.
    EXPECT_EQ(recorder.shown[0].replaces, 0u);
    EXPECT_EQ(recorder.shown[0].summary, "Static apnea test");
    EXPECT_EQ(recorder.shown[0].body, "Hold");

    clock.advance(1);  // the countdown moves on in the window only
    app.update(id, stateJson("Breathe-up", Date{1200}), done);
    // The second record has to be the new phase: if the clock step above had reached the service,
    // its repeat of "Hold" would be found here instead.
    ASSERT_TRUE(waitUntil([&] { return recorder.shown.size() >= 2; }));
    EXPECT_EQ(recorder.shown[1].replaces, 1u);
    EXPECT_EQ(recorder.shown[1].body, "Breathe-up");

    app.end(id, done);
    ASSERT_TRUE(waitUntil([&] { return !recorder.closed.empty(); }));
    // The close names the same identifier, 1, that the replacement named, so one notification
    // served the whole activity.
    EXPECT_EQ(recorder.closed, std::vector<uint>{1u});
    EXPECT_FALSE(presenter.model().active());
    QDBusConnection::disconnectFromBus(QStringLiteral("widget"));
}

TEST_F(ActivityNotificationTest, OverAMinuteOfASessionTheNotificationChangesOnlyWithWhatItSays) {
    ActivityWatcher watcher(folder());
    ActivityNotification notification(QDBusConnection::connectToBus(bus.address(), QStringLiteral("widget")));
    LiveActivityPresenter presenter(clock, watcher, notification);

    // Five-second breaths, a round every ten seconds, a pause from 30 s to 40 s; the app sends
    // each phase with its end, and sends again while paused.
    const auto stateAt = [](int second) {
        const bool paused = second >= 30 && second < 40;
        // At second 35, for example, 35 / 5 is 7, which is odd, so the phase is "Breathe out"; 35
        // / 10 + 1 gives round 4; and the pause leaves the end out.
        return SessionActivityAttributes::ContentState{
            second / 5 % 2 == 0 ? "Breathe in" : "Breathe out", paused ? std::nullopt : std::optional(Date{1000.0 + second + 5}),
            "Round " + std::to_string(second / 10 + 1) + " of 6", paused};
    };
    const std::string id = app.request(SessionActivityAttributes{"Resonance"}.toJson(), stateAt(0).toJson());
    ASSERT_TRUE(waitUntil([&] { return watcher.current().has_value(); }));
    // Until the service has told what it reads, the notification holds only the latest content; the
    // first phase is shown before the next one comes.
    ASSERT_TRUE(waitUntil([&] { return !recorder.shown.empty(); }));
    std::vector<QString> expected{"Breathe in · Round 1 of 6"};
    for (int second = 1; second < 60; ++second) {
        clock.advance(1);
        // The app sends nothing in the seconds between phases; only the clock moves, and those
        // steps must not add a notification.
        if (second % 5 != 0) continue;
        const auto state = stateAt(second);
        app.update(id, state.toJson(), done);
        // Each state must be read before the next is written, as a file replaced twice between two
        // looks would show only its last content.
        ASSERT_TRUE(waitUntil([&] { return watcher.current() && watcher.current()->state == state; }));
        const QString body = QString::fromStdString((state.isPaused ? "Paused" : state.phase) + " · " + *state.round);
        // A body equal to the one before is not expected again: seconds 30 and 35 both say "Paused
        // · Round 4 of 6", though the phase beneath differs.
        if (body != expected.back()) expected.push_back(body);
        // Waiting for the service here as well keeps a body from being overtaken in the queue,
        // which has room for one content only.
        ASSERT_TRUE(waitUntil([&] { return recorder.shown.size() >= expected.size(); }));
    }
    app.end(id, done);
    ASSERT_TRUE(waitUntil([&] { return !recorder.closed.empty(); }));  // after every Notify before it

    std::vector<QString> bodies;
    for (const auto& shown : recorder.shown) bodies.push_back(shown.body);
    EXPECT_EQ(bodies, expected);
    // Twelve states are sent, at seconds 0 to 55 in steps of five, and the one at 35 repeats the
    // body of 30, which leaves eleven.
    EXPECT_EQ(recorder.shown.size(), 11u);
    QDBusConnection::disconnectFromBus(QStringLiteral("widget"));
}

TEST_F(ActivityNotificationTest, TheBodyIsEscapedForAServiceThatReadsMarkup) {
    // Each pair holds what the service says it can do and the body it should then receive.
    // Entities sent to a service that does not read markup would appear literally, so the second
    // body stays as written.
    const std::pair<QStringList, QString> services[] = {
        {{"body", "body-markup"}, "Hold &lt;b&gt;&amp; relax&lt;/b&gt;"},
        {{"body"}, "Hold <b>& relax</b>"},
    };
    for (const auto& [capabilities, body] : services) {
        // The recorder outlives the rounds of this loop; without clearing it, the wait below would
        // end at once on the previous round's record.
        recorder.shown.clear();
        // Set before the notification is made, as that is what asks for the capabilities.
        recorder.capabilities = capabilities;
        ActivityNotification notification(QDBusConnection::connectToBus(bus.address(), QStringLiteral("widget")));
        notification.show(QStringLiteral("Tom & <Jerry>"), QStringLiteral("Hold <b>& relax</b>"));
        ASSERT_TRUE(waitUntil([&] { return !recorder.shown.empty(); }));
        EXPECT_EQ(recorder.shown[0].body, body);
        EXPECT_EQ(recorder.shown[0].summary, "Tom & <Jerry>");  // plain text by the protocol
        // Frees the name, so that the next round gets a fresh connection under it.
        QDBusConnection::disconnectFromBus(QStringLiteral("widget"));
    }
}

TEST_F(ActivityFiles, TheWatcherCutsLongTextsToWhatCanBeShown) {
    const std::string title = std::string(5000, 'x');
    app.request(SessionActivityAttributes{title}.toJson(),
                SessionActivityAttributes::ContentState{"Hold " + title, std::nullopt, "Round " + title, false}.toJson());
    ActivityWatcher watcher(folder());
    ASSERT_TRUE(watcher.current());
    EXPECT_EQ(watcher.current()->attributes.title, std::string(100, 'x'));
    // The limit covers the whole text, prefix included: "Hold " takes 5 of the 100 characters and
    // leaves 95, and "Round " takes 6 and leaves 94.
    EXPECT_EQ(watcher.current()->state.phase, "Hold " + std::string(95, 'x'));
    EXPECT_EQ(watcher.current()->state.round, "Round " + std::string(94, 'x'));
}

TEST_F(ActivityFiles, TheWatcherCapsTheBytesOfATextToo) {
    std::string heavy = "e";  // one character of 2001 bytes
    // Each step appends a two-byte combining accent, which joins the character before it: 1 + 1000
    // * 2 bytes, still one character.
    for (int i = 0; i < 1000; ++i) heavy += "\xCC\x81";
    app.request(SessionActivityAttributes{"Circle " + heavy}.toJson(), stateJson("Hold"));
    ActivityWatcher watcher(folder());
    ASSERT_TRUE(watcher.current());
    // The title has only 8 characters, far below 100, but 2008 bytes. The heavy character does not
    // fit into 400 bytes and is dropped whole, not cut between its accents.
    EXPECT_EQ(watcher.current()->attributes.title, "Circle ");
}

// Many files in the folder (junk, or left by crashes) are listed at each change but read only
// when they are new or replaced: a file that stands unchanged is not read again.
TEST_F(ActivityFiles, TheWatcherReadsOnlyTheFilesThatChanged) {
    const std::string id = app.request(SessionActivityAttributes{"Circle"}.toJson(), stateJson("Hold"));
    const auto activity = [&](const std::string& phase) {
        return R"({"attributes":{"title":"Junk"},"state":)" + stateJson(phase).dump() + "}";
    };
    // Names before the live one; each not an activity, and of one size with one that is.
    std::vector<std::filesystem::path> junk;
    for (int i = 0; i < 200; ++i) {
        junk.push_back(folder() / fmt::format("00000000-0000-4000-8000-{:012d}.json", i));
        // The "#" takes the place of the opening brace, which makes the text invalid JSON without
        // changing its length. The size part of the stamp therefore stays equal when the valid
        // text is written later.
        std::ofstream(junk.back()) << "#" << activity("Hold").substr(1);
    }
    ActivityWatcher watcher(folder());
    ASSERT_TRUE(watcher.current());
    EXPECT_EQ(watcher.current()->attributes.title, "Circle");

    // The same file, its content changed behind a stamp left as it was, is taken as read.
    const auto stamp = std::filesystem::last_write_time(junk.front());
    // Opening for both reading and writing overwrites the file without truncating it, so inode and
    // size remain. With the modification time put back below, all three parts of the stamp match
    // the one already read.
    std::ofstream(junk.front(), std::ios::in | std::ios::out) << activity("Hold");
    std::filesystem::last_write_time(junk.front(), stamp);
    // This update makes the watcher look at the folder again. Had it read the first junk file
    // anew, that file, now valid and first by name, would have become the current activity, with
    // phase "Hold", and the wait would fail.
    app.update(id, stateJson("Breathe in"), done);
    ASSERT_TRUE(waitUntil([&] { return watcher.current() && watcher.current()->state.phase == "Breathe in"; }));
    EXPECT_EQ(watcher.current()->attributes.title, "Circle");

    // A file put in its place is read.
    const auto replacement = folder() / "replacement";
    std::ofstream(replacement) << activity("Hold");
    // The rename puts another inode under a known name, so the stamp differs although the size is
    // the same. The file now counts as an activity and wins by name order over the live one, which
    // is still there.
    std::filesystem::rename(replacement, junk.front());
    EXPECT_TRUE(waitUntil([&] { return watcher.current() && watcher.current()->attributes.title == "Junk"; }));
}

TEST_F(ActivityNotificationTest, AClickOnTheNotificationOpensTheSessionWithTheServicesToken) {
    ActivityWatcher watcher(folder());
    ActivityNotification notification(QDBusConnection::connectToBus(bus.address(), QStringLiteral("widget")));
    LiveActivityPresenter presenter(clock, watcher, notification);
    std::vector<std::pair<QString, QByteArray>> opened;
    QObject::connect(&presenter, &LiveActivityPresenter::linkActivated,
                     [&](const QString& link, const QByteArray& token) { opened.emplace_back(link, token); });
    const std::string id = app.request(SessionActivityAttributes{"Circle"}.toJson(), stateJson("Hold"));
    ASSERT_TRUE(waitUntil([&] { return !recorder.shown.empty(); }));

    // Sends a signal from the service's own connection, as a desktop does. The arguments need the
    // exact D-Bus types of the receiving slots: 1u goes out as an unsigned integer, which a plain
    // 1 would not.
    const auto signal = [&](const char* name, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                          QStringLiteral("org.freedesktop.Notifications"), QString::fromLatin1(name));
        message.setArguments(arguments);
        ASSERT_TRUE(service.send(message));
    };
    // The token comes before the click it belongs to and is held until then. The first click uses
    // it up, so the second, sent without one, must arrive with an empty token.
    signal("ActivationToken", {1u, QStringLiteral("kwin-7_TIME42")});
    signal("ActionInvoked", {1u, QStringLiteral("default")});
    signal("ActionInvoked", {1u, QStringLiteral("default")});  // a click without a token
    signal("ActionInvoked", {9u, QStringLiteral("default")});  // another program's notification
    ASSERT_TRUE(waitUntil([&] { return opened.size() >= 2; }));
    presenter.model().open();  // a click on the window
    // The window's click carries no token either, as the model's signal has only the link and the
    // presenter adds an empty one.
    EXPECT_EQ(opened, (std::vector<std::pair<QString, QByteArray>>{
                          {"pneumora://session", "kwin-7_TIME42"}, {"pneumora://session", ""}, {"pneumora://session", ""}}));
    app.end(id, done);
    QDBusConnection::disconnectFromBus(QStringLiteral("widget"));
}

TEST(ClickTime, KeepsTheTimeOfTheLastClick) {
    ClickTime clicks;
    // A filter on the application sees events sent to any object in its thread, so a bare QObject
    // serves as the target and no window is needed.
    QCoreApplication::instance()->installEventFilter(&clicks);
    QObject target;
    // The press has its own time, so the check for 7040 shows that the release is what counts.
    for (const auto& [type, timestamp] : {std::pair{QEvent::MouseButtonPress, 7000ul}, std::pair{QEvent::MouseButtonRelease, 7040ul}}) {
        QMouseEvent event(type, QPointF(1, 1), QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(timestamp);
        QCoreApplication::sendEvent(&target, &event);
    }
    EXPECT_EQ(clicks.time(), 7040u);
    EXPECT_TRUE(clicks.launchToken().isEmpty());  // not on X11 here
    QCoreApplication::instance()->removeEventFilter(&clicks);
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
    // The rewritten stamp causes the second build while the clock still stands at 1000, so the
    // next reload remains due at 1600.
    ASSERT_TRUE(waitUntil([&] { return builds == 2; }));
    EXPECT_EQ(timeline.model().streakNumber(), "2");

    clock.advance(600);
    // At exactly 1600 nothing is built yet; the third build comes with the step to 1601.
    EXPECT_EQ(builds, 2);
    clock.advance(1);  // just past the reload moment
    EXPECT_EQ(builds, 3);
}

}  // namespace
}  // namespace ventaro
