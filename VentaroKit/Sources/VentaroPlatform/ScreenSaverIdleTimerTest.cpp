/*
 * Runs the timer against a real dbus-daemon, with a fake screen saver living in the test process.
 * The timer speaks through the connection named app and the fake through its own, so messages
 * really cross the bus. The fake's slots and the timer's reply handler run only while settle()
 * processes events, which lets a test make several requests before any answer is handled. Tests on
 * the fixture are skipped where the daemon cannot be started.
 */
#include "VentaroPlatform/ScreenSaverIdleTimer.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The screen saver service as a desktop offers it, recording what it was asked.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    std::vector<QString> calls;

public slots:
    uint Inhibit(const QString&, const QString&) {
        // Noted before the increment, so the text shows the cookie being returned: the first call
        // records 7 and the second 8.
        calls.push_back(QStringLiteral("Inhibit %1").arg(nextCookie));
        return nextCookie++;
    }
    void UnInhibit(uint cookie) { calls.push_back(QStringLiteral("UnInhibit %1").arg(cookie)); }

private:
    // A start other than zero tells a cookie that was passed back from a default value.
    uint nextCookie = 7;
};

// A private session bus for one test, started and ended by the test.
class PrivateSessionBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) GTEST_SKIP() << "no dbus-daemon on this machine";
        // Without forking, the daemon stays the child process that TearDown can end. It prints its
        // address to standard output, where the readLine below picks it up.
        bus.start(daemon, {"--session", "--nofork", "--print-address=1"});
        if (!bus.waitForStarted() || !bus.waitForReadyRead(10000)) GTEST_SKIP() << "the bus did not start";
        address = QString::fromUtf8(bus.readLine()).trimmed();
        serve(QStringLiteral("screensaver"));
    }

    void serve(const QString& connectionName) {
        QDBusConnection server = QDBusConnection::connectToBus(address, connectionName);
        ASSERT_TRUE(server.isConnected());
        // The object is registered before the service name, so whoever sees the name already finds
        // the object behind it.
        ASSERT_TRUE(server.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
                                          QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    }

    void TearDown() override {
        // Qt keeps connections by name for the whole process. One left open would be handed to the
        // next test under the same name, still tied to this test's bus.
        QDBusConnection::disconnectFromBus(QStringLiteral("screensaver"));
        QDBusConnection::disconnectFromBus(QStringLiteral("later"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        // TearDown also runs after a skipped SetUp, when the daemon may never have started.
        if (bus.state() != QProcess::NotRunning) {
            bus.terminate();
            bus.waitForFinished();
        }
    }

    QDBusConnection appBus() { return QDBusConnection::connectToBus(address, QStringLiteral("app")); }

    // Runs the event loop until the service has seen `count` calls, or a generous deadline.
    void settle(std::size_t count) {
        // With a count of 0 this first wait ends at once and only the short one below remains.
        QDeadlineTimer deadline(10000);
        while (screenSaver.calls.size() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Anything more that was sent arrives within another short while.
        QDeadlineTimer extra(200);
        while (!extra.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QProcess bus;
    QString address;
    FakeScreenSaver screenSaver;
};

TEST_F(PrivateSessionBusTest, HoldsOneInhibitionWhileDisabled) {
    ScreenSaverIdleTimer timer(appBus());
    timer.setDisabled(true);
    settle(1);
    // The cookie is held by now, so this request must send nothing; the extra wait in settle()
    // gives a stray second Inhibit time to show up.
    timer.setDisabled(true);
    settle(1);
    EXPECT_THAT(screenSaver.calls, ElementsAre("Inhibit 7"));

    timer.setDisabled(false);
    timer.setDisabled(false);
    settle(2);
    EXPECT_THAT(screenSaver.calls, ElementsAre("Inhibit 7", "UnInhibit 7"));

    // Cookie 8 shows that a new inhibition was asked for after the release.
    timer.setDisabled(true);
    settle(3);
    EXPECT_THAT(screenSaver.calls, ElementsAre("Inhibit 7", "UnInhibit 7", "Inhibit 8"));
}

TEST_F(PrivateSessionBusTest, AnInhibitionNoLongerWantedWhenItArrivesIsReleased) {
    ScreenSaverIdleTimer timer(appBus());
    timer.setDisabled(true);
    // No events are processed between these four calls, so the first Inhibit is still unanswered
    // throughout. The third call finds it pending and sends nothing, and the last leaves the wish
    // at false, so cookie 7 is released on arrival.
    timer.setDisabled(false);
    timer.setDisabled(true);
    timer.setDisabled(false);
    settle(2);
    EXPECT_THAT(screenSaver.calls, ElementsAre("Inhibit 7", "UnInhibit 7"));
}

TEST_F(PrivateSessionBusTest, LeavingReleasesTheInhibition) {
    {
        ScreenSaverIdleTimer timer(appBus());
        timer.setDisabled(true);
        // The answer has to arrive inside this scope, since the destructor releases only a cookie
        // it already holds.
        settle(1);
    }
    settle(2);
    EXPECT_THAT(screenSaver.calls, ElementsAre("Inhibit 7", "UnInhibit 7"));
}

TEST_F(PrivateSessionBusTest, ABusWithoutAScreenSaverIsLeftAlone) {
    // Closing the connection gives up the service name while the daemon keeps running, so Inhibit
    // is answered with an error.
    QDBusConnection::disconnectFromBus(QStringLiteral("screensaver"));
    ScreenSaverIdleTimer timer(appBus());
    timer.setDisabled(true);
    // Lets that error arrive, which ends the pending request; otherwise the later
    // setDisabled(true) would send nothing.
    settle(0);
    EXPECT_THAT(screenSaver.calls, IsEmpty());

    // A screen saver that comes later is asked at the next request.
    serve(QStringLiteral("later"));
    // No cookie is held, so this sends nothing, and the first recorded call is the Inhibit that
    // follows.
    timer.setDisabled(false);
    timer.setDisabled(true);
    settle(1);
    EXPECT_THAT(screenSaver.calls, ElementsAre("Inhibit 7"));
}

TEST(ScreenSaverIdleTimer, DoesNothingWithoutABus) {
    // Needs no daemon, since the socket path does not exist and the connection fails at once.
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
    ASSERT_FALSE(none.isConnected());
    ScreenSaverIdleTimer timer(none);
    timer.setDisabled(true);
    timer.setDisabled(false);
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

}  // namespace
}  // namespace ventaro

#include "ScreenSaverIdleTimerTest.moc"
