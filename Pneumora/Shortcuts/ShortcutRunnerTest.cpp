// The search runner on a session bus of its own: a dbus-daemon this test starts and ends, and a
// second connection that calls the runner as a desktop search does.

#include "Pneumora/Shortcuts/ShortcutRunner.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QStandardPaths>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/ScreenModelFixture.h"
#include "VentaroStorage/ApneaRecord.h"

namespace ventaro {
namespace {

using testing::berlin;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int busStartMs = 10000;

class ShortcutRunnerTest : public fixtures::ScreenModelFixture {
protected:
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) GTEST_SKIP() << "no dbus-daemon";
        bus.start(daemon, {"--session", "--nofork", "--print-address"});
        if (!bus.waitForStarted(busStartMs) || !bus.waitForReadyRead(busStartMs)) GTEST_SKIP() << "the bus did not start";
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        serverBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "runner"));
        clientBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "search"));
        ASSERT_TRUE(serverBus->isConnected());
        ASSERT_TRUE(clientBus->isConnected());
        ASSERT_TRUE(runner.publish(*serverBus));
    }
    void TearDown() override {
        QDBusConnection::disconnectFromBus("runner");
        QDBusConnection::disconnectFromBus("search");
        if (bus.state() != QProcess::NotRunning) {
            bus.kill();
            bus.waitForFinished();
        }
    }

    QDBusMessage call(const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(ShortcutRunner::serviceName, ShortcutRunner::objectPath,
                                                              "org.kde.krunner1", method);
        message.setArguments(arguments);
        // The runner answers on this same thread, so the call keeps the event loop turning.
        return clientBus->call(message, QDBus::BlockWithGui);
    }
    RemoteMatches match(const QString& query) {
        const QDBusMessage reply = call("Match", {query});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_EQ(reply.signature(), "a(sssida{sv})");
        if (reply.arguments().isEmpty()) return {};
        return qdbus_cast<RemoteMatches>(reply.arguments().front());
    }

    IntentContext intents{clock, berlin, [this] { return test::openStore(folder.path() / "history.store"); },
                          defaults};
    std::vector<std::string> opened;
    ShortcutRunner runner{intents, [this](const VentaroLink& link) { opened.push_back(link.url().value_or(std::string())); }};
    QProcess bus;
    std::unique_ptr<QDBusConnection> serverBus;
    std::unique_ptr<QDBusConnection> clientBus;
};

TEST_F(ShortcutRunnerTest, MatchOffersPhrasesAndAnswersInPlace) {
    const RemoteMatches sport = match("Open Rowing in Pneumora");
    ASSERT_EQ(sport.size(), 1);
    EXPECT_EQ(sport[0].id, "open-sport:rowing");
    EXPECT_EQ(sport[0].text, "Open Rowing in Pneumora");
    EXPECT_EQ(sport[0].iconName, "pneumora");
    EXPECT_EQ(sport[0].type, RemoteMatch::exact);
    EXPECT_EQ(sport[0].properties.value("subtext").toString(), "Open Sport");

    train(clock.now() - 60);
    const RemoteMatches streak = match("pneumora streak");
    ASSERT_EQ(streak.size(), 1);
    EXPECT_EQ(streak[0].id, "streak");
    EXPECT_EQ(streak[0].text, "Your streak is 1 day.");
    EXPECT_EQ(streak[0].type, RemoteMatch::informational);

    context.insert(std::make_shared<ApneaRecord>(clock.now(), 95.4, 60));
    context.save();
    EXPECT_EQ(match("breath hold record")[0].text, "Your static personal best is 1:35.");
    EXPECT_THAT(match("chess"), IsEmpty());

    const QDBusMessage actions = call("Actions", {});
    EXPECT_EQ(actions.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(actions.signature(), "a(sss)");
}

TEST_F(ShortcutRunnerTest, RunOpensTheAppOnlyForTheOpeningIntents) {
    profile.setPinnedCategories({});
    for (const char* id : {"open-sport:golf", "start-today", "streak", "static-best", "open-sport:chess", "rm -rf"})
        EXPECT_EQ(call("Run", {QString::fromUtf8(id), QString()}).type(), QDBusMessage::ReplyMessage) << id;
    EXPECT_THAT(opened, ElementsAre("pneumora://category?id=golf", "pneumora://today"));
}

}  // namespace
}  // namespace ventaro
