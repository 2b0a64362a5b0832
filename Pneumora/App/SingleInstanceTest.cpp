#include "Pneumora/App/SingleInstance.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include "Pneumora/App/HandOverProtocol.h"
#include "Pneumora/App/WindowActivation.h"
#include "VentaroShared/LinkSocket.h"
#include "VentaroShared/VentaroLink.h"
#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SingleInstanceTest : public ::testing::Test {
protected:
    SingleInstanceTest() {
        QObject::connect(&first, &SingleInstance::linkReceived,
                         [this](const QByteArray& text) { received.push_back(text.toStdString()); });
    }

    // Runs the helper as a second process; its exit code, with events served meanwhile.
    int secondProcess(const std::string& link, const QByteArray& token = {}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        if (!token.isEmpty()) environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(token));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(SINGLE_INSTANCE_HELPER), {socket, QString::fromStdString(link)});
        QDeadlineTimer deadline(20000);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            process.waitForFinished(10);
        }
        // What the first instance still has to read arrives within a short while.
        QDeadlineTimer settle(300);
        while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir folder;
    QString socket = folder.filePath(QStringLiteral("links"));
    SingleInstance first;
    std::vector<std::string> received;
};

TEST_F(SingleInstanceTest, ASecondProcessHandsItsLinkToTheFirst) {
    ASSERT_TRUE(first.listen(socket));
    EXPECT_EQ(QFile::permissions(socket) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                            QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(secondProcess("pneumora://start?category=golf&exercise=12"), 0);
    EXPECT_EQ(secondProcess("pneumora://today"), 0);
    EXPECT_THAT(received, ElementsAre("pneumora://start?category=golf&exercise=12", "pneumora://today"));
}

// A later launch, with or without a link, brings the window forward: un-minimised and active, with
// the launcher's activation token handed over.
TEST_F(SingleInstanceTest, ASecondLaunchBringsTheWindowForward) {
    ASSERT_TRUE(first.listen(socket));
    QWindow window;
    QWindow other;
    for (QWindow* shown : {&window, &other}) {
        shown->resize(200, 100);
        shown->show();
    }
    std::vector<QByteArray> tokens;
    QObject::connect(&first, &SingleInstance::activationRequested, &window, [&](const QByteArray& token) {
        tokens.push_back(token);
        WindowActivation::bringForward(window, token);
    });
    window.setWindowStates(Qt::WindowMinimized);
    other.requestActivate();
    ASSERT_TRUE(fixtures::waitUntil([&] { return QGuiApplication::focusWindow() == &other; }, 2000));

    EXPECT_EQ(secondProcess("", "launcher-token-1"), 0);
    EXPECT_FALSE(window.windowStates() & Qt::WindowMinimized);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(fixtures::waitUntil([&] { return QGuiApplication::focusWindow() == &window; }, 2000));
    EXPECT_THAT(received, IsEmpty());

    other.requestActivate();
    EXPECT_EQ(secondProcess("pneumora://today", "bad token with spaces"), 0);
    EXPECT_THAT(tokens, ElementsAre("launcher-token-1", ""));
    EXPECT_THAT(received, ElementsAre("pneumora://today"));
    EXPECT_TRUE(fixtures::waitUntil([&] { return QGuiApplication::focusWindow() == &window; }, 2000));
}

// However many connections wait and say nothing, a launch gets through: the oldest make room.
TEST_F(SingleInstanceTest, AHandOverGetsThroughWhileTheConnectionLimitIsReached) {
    ASSERT_TRUE(first.listen(socket));
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < SingleInstance::maxConnections + 8; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(socket);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(secondProcess("pneumora://today"), 0);
    EXPECT_THAT(received, ElementsAre("pneumora://today"));
}

// A launch whose hand-over the app does not take in time (its thread busy) says so, and the link
// does not open later behind its back.
TEST_F(SingleInstanceTest, AHandOverThatIsNotAnsweredInTimeIsReportedAndNeverOpens) {
    ASSERT_TRUE(first.listen(socket));
    QProcess process;
    process.start(QStringLiteral(SINGLE_INSTANCE_HELPER), {socket, QStringLiteral("pneumora://today")});
    ASSERT_TRUE(process.waitForFinished(20000));  // serves no events meanwhile
    EXPECT_EQ(process.exitCode(), 4);
    QDeadlineTimer settle(500);
    while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_THAT(received, IsEmpty());
}

// A running app that drops the connection before it has acted on the link, also one that drops it
// right after its answer so that the start cannot even write its confirmation: the start does not
// say that it handed over.
TEST_F(SingleInstanceTest, AStartSaysItHandedOverOnlyOnceTheAppHasActed) {
    enum class Drop { afterItsAnswer, afterTheConfirmation };
    for (const Drop drop : {Drop::afterItsAnswer, Drop::afterTheConfirmation}) {
        QLocalServer app;
        ASSERT_TRUE(app.listen(socket));
        QObject::connect(&app, &QLocalServer::newConnection, [&app, drop] {
            QLocalSocket* connection = app.nextPendingConnection();
            QObject::connect(connection, &QLocalSocket::readyRead,
                             [connection, drop, text = QByteArray(), answered = false]() mutable {
                                 text += connection->readAll();
                                 if (text.count('\n') < 2) return;
                                 if (!answered) {
                                     answered = true;
                                     connection->write("+");
                                     connection->flush();
                                     if (drop == Drop::afterItsAnswer) connection->abort();
                                 } else if (text.endsWith("\n+")) {
                                     connection->abort();
                                 }
                             });
        });
        EXPECT_EQ(secondProcess("pneumora://today"), 4)
            << (drop == Drop::afterItsAnswer ? "after its answer" : "after the confirmation");
    }
}

// The app busy right after its first answer for longer than a start waits: the start says the app
// did not answer, and the app, once free, leaves the link. And an app that says it acts and then
// takes long to act: the start says it opened the link there.
TEST_F(SingleInstanceTest, TheAppActsOnALinkOnlyWhileTheStartStillWaits) {
    QLocalServer app;
    ASSERT_TRUE(app.listen(socket));
    QProcess start;
    QPointer<HandOverConnection> connection;
    bool busyOnTheConfirmation = true;
    QObject::connect(&app, &QLocalServer::newConnection, [&] {
        QLocalSocket* accepted = app.nextPendingConnection();
        // Before the connection reads what came.
        QObject::connect(accepted, &QLocalSocket::readyRead, [&] {
            const HandOverConnection* answering = connection.data();
            if (busyOnTheConfirmation && answering != nullptr && answering->isAnswered()) {
                EXPECT_TRUE(start.waitForFinished(20000));
            }
        });
        connection = new HandOverConnection(accepted, std::chrono::hours(1),
                                            [&](const QByteArray&, const QByteArray& link) {
                                                received.push_back(link.toStdString());
                                                if (!busyOnTheConfirmation) {
                                                    EXPECT_TRUE(start.waitForFinished(20000));
                                                }
                                            });
    });
    const auto handOver = [&] {
        start.start(QStringLiteral(SINGLE_INSTANCE_HELPER), {socket, QStringLiteral("pneumora://today")});
        EXPECT_TRUE(fixtures::waitUntil([&] { return start.state() == QProcess::NotRunning; }, 20000));
        QDeadlineTimer settle(500);
        while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return start.exitCode();
    };

    EXPECT_EQ(handOver(), 4);
    EXPECT_THAT(received, IsEmpty());

    busyOnTheConfirmation = false;  // busy as it acts instead
    EXPECT_EQ(handOver(), 0);
    EXPECT_THAT(received, ElementsAre("pneumora://today"));
}

// Whichever comes first on the start's socket decides: the app's word that it acts, which the
// start finds as it gives up, or the start giving up, after which the app cannot say it.
TEST(HandOverProtocol, TheAppsWordAndTheStartGivingUpExcludeEachOther) {
    QTemporaryDir folder;
    QLocalServer server;
    ASSERT_TRUE(server.listen(folder.filePath(QStringLiteral("links"))));
    for (const bool appFirst : {true, false}) {
        SCOPED_TRACE(appFirst ? "the app first" : "the start first");
        QLocalSocket start;
        start.connectToServer(server.fullServerName());
        ASSERT_TRUE(start.waitForConnected(2000));
        ASSERT_TRUE(server.waitForNewConnection(2000));
        std::unique_ptr<QLocalSocket> app(server.nextPendingConnection());
        if (appFirst) {
            EXPECT_TRUE(handOverProtocol::sayActing(*app));
            EXPECT_TRUE(handOverProtocol::giveUp(start));
        } else {
            EXPECT_FALSE(handOverProtocol::giveUp(start));
            EXPECT_FALSE(handOverProtocol::sayActing(*app));
        }
    }
    // A start that has gone has given up.
    QLocalSocket start;
    start.connectToServer(server.fullServerName());
    ASSERT_TRUE(start.waitForConnected(2000));
    ASSERT_TRUE(server.waitForNewConnection(2000));
    std::unique_ptr<QLocalSocket> app(server.nextPendingConnection());
    start.abort();
    EXPECT_FALSE(handOverProtocol::sayActing(*app));
}

TEST_F(SingleInstanceTest, TextOverTheCapIsDropped) {
    ASSERT_TRUE(first.listen(socket));
    const std::string longest = "pneumora://category?id=" + std::string(VentaroLink::maxTextLength - 23, 'a');
    EXPECT_EQ(secondProcess(longest + "a"), 0);
    EXPECT_THAT(received, IsEmpty());
    EXPECT_EQ(secondProcess(longest), 0);
    EXPECT_THAT(received, ElementsAre(longest));
}

// A first instance with an idle time of the test's choice, and the links it received.
class SingleInstanceConnections : public ::testing::Test {
protected:
    void listen(std::chrono::milliseconds idleTimeout) {
        first.emplace(nullptr, idleTimeout);
        QObject::connect(&*first, &SingleInstance::linkReceived,
                         [this](const QByteArray& text) { received.push_back(text); });
        ASSERT_TRUE(first->listen(socket));
    }

    // Hands a link over as a later process does, with this process's events served meanwhile.
    static void handOver(QLocalSocket& next, const QByteArray& link) {
        next.write("\n" + link + "\n");
        confirm(next);
    }
    // Takes the app's answer, confirms, and waits for its word that it acts: a process that went
    // before would have given up.
    static void confirm(QLocalSocket& next) {
        const auto nextByte = [&] {
            return fixtures::waitUntil([&] { return next.bytesAvailable() > 0; }) ? next.read(1) : QByteArray();
        };
        EXPECT_EQ(nextByte(), "+");  // the answer
        next.write("+");
        EXPECT_EQ(nextByte(), "+");  // the word
        next.disconnectFromServer();
    }

    QTemporaryDir folder;
    QString socket = folder.filePath(QStringLiteral("links"));
    std::optional<SingleInstance> first;
    std::vector<QByteArray> received;
};

// Other programs of the user can connect and say nothing: such connections are closed, so they
// never use up the open files that the next hand-over needs.
TEST_F(SingleInstanceConnections, ASilentConnectionIsClosedAndTheNextHandOverIsServed) {
    listen(std::chrono::milliseconds(300));

    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < 5; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(socket);
        // One that starts a message and stops is as silent.
        if (i == 0 && silent.back()->waitForConnected(2000)) silent.back()->write("tok");
    }
    EXPECT_TRUE(fixtures::waitUntil([&] {
        return std::all_of(silent.begin(), silent.end(),
                           [](const auto& s) { return s->state() == QLocalSocket::UnconnectedState; });
    }));

    QLocalSocket next;
    next.connectToServer(socket);
    ASSERT_TRUE(next.waitForConnected(2000));
    handOver(next, "pneumora://today");
    EXPECT_TRUE(fixtures::waitUntil([&] { return !received.empty(); }));
    EXPECT_THAT(received, ElementsAre("pneumora://today"));
}

// A launch that hands over while the app is busy for longer than the idle time is still served.
TEST_F(SingleInstanceConnections, AHandOverDuringLongWorkIsStillTaken) {
    listen(std::chrono::milliseconds(200));

    QLocalSocket next;
    next.connectToServer(socket);
    ASSERT_TRUE(next.waitForConnected(2000));
    QCoreApplication::processEvents();  // the app takes the connection, then works a while
    next.write("\npneumora://today\n");
    next.flush();
    QThread::msleep(600);
    confirm(next);
    EXPECT_TRUE(fixtures::waitUntil([&] { return !received.empty(); }));
    EXPECT_THAT(received, ElementsAre("pneumora://today"));
}

// Each connection beyond the cap pushes out the one that has waited longest.
TEST_F(SingleInstanceConnections, ConnectionsOverTheCapPushOutTheOldest) {
    listen(std::chrono::hours(1));

    constexpr int extra = 8;
    std::vector<std::unique_ptr<QLocalSocket>> held;
    const auto isClosed = [](const auto& s) { return s->state() == QLocalSocket::UnconnectedState; };
    for (int i = 0; i < SingleInstance::maxConnections + extra; ++i) {
        held.push_back(std::make_unique<QLocalSocket>());
        held.back()->connectToServer(socket);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(
        fixtures::waitUntil([&] { return std::count_if(held.begin(), held.end(), isClosed) == extra; }));
    QDeadlineTimer settle(300);
    while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(std::all_of(held.begin(), held.begin() + extra, isClosed));
    EXPECT_TRUE(std::none_of(held.begin() + extra, held.end(), isClosed));

    // The newest is served.
    handOver(*held.back(), "pneumora://today");
    EXPECT_TRUE(fixtures::waitUntil([&] { return !received.empty(); }));
    EXPECT_THAT(received, ElementsAre("pneumora://today"));
}

TEST_F(SingleInstanceTest, WithoutAFirstInstanceTheProcessStaysAndMayListen) {
    EXPECT_EQ(secondProcess("pneumora://today"), 3);
    ASSERT_TRUE(first.listen(socket));

    SingleInstance another;
    EXPECT_FALSE(another.listen(socket));
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedRunIsReplaced) {
    {
        QFile stale(socket);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(first.listen(socket));
    EXPECT_EQ(secondProcess("pneumora://session"), 0);
    EXPECT_THAT(received, ElementsAre("pneumora://session"));
}

TEST(WindowActivation, TheLaunchTimeComesFromTheStartupID) {
    const std::pair<const char*, std::uint32_t> ids[] = {
        {"kwin-1234-5-plasmashell_TIME98765432", 98765432u},
        {"pneumora-widgets-77-3_TIME0", 0u},
        {"launcher-token-1", 0u},            // a Wayland token carries no time
        {"x_TIME12ab", 0u},
        {"x_TIME99999999999", 0u},           // past what an X server time holds
        {"a_TIME1_TIME2", 2u},
    };
    for (const auto& [id, time] : ids) EXPECT_EQ(WindowActivation::launchTime(id), time) << id;
}

TEST(SingleInstance, TheSocketLivesInTheUsersPrivateRuntimeFolder) {
    for (const auto& [scripted, name] : {std::pair{false, "/pneumora-links"}, std::pair{true, "/pneumora-scripted-links"}}) {
        const QString path = LinkSocket::path(scripted);
        EXPECT_TRUE(path.endsWith(QLatin1String(name))) << path.toStdString();
        EXPECT_FALSE(path.startsWith(QStringLiteral("/tmp/pneumora")));
    }
}

}  // namespace
}  // namespace ventaro
