// The search runner on a session bus of its own: a dbus-daemon this test starts and ends, and a
// second connection that calls the runner as a desktop search does.

#include "Pneumora/Shortcuts/ShortcutRunner.h"

#include <algorithm>

#include <sqlite3.h>

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/Shortcuts/IntentFixture.h"
#include "VentaroUI/QmlTestSupport.h"
#include "VentaroPlatform/JsonFileDefaults.h"
#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/ModelConfiguration.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/ProfileStore.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// This limit applies to each of two waits in SetUp, the start and the first output, so a bus that
// never comes up costs at most twice this before the skip.
constexpr int busStartMs = 10000;

// The runner is published on one connection and called over the other, and both live on the test's
// own thread. A reply therefore arrives only while the event loop turns. Some tests skip the bus
// and call a second runner's slots directly.
class ShortcutRunnerTest : public fixtures::IntentFixture {
protected:
    // A skip returns from here before the connections exist and leaves the test body out, but
    // TearDown still runs and has to cope with that half-built state.
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) GTEST_SKIP() << "no dbus-daemon";
        // Without a fork the daemon stays this QProcess's child, so TearDown can kill it. The
        // printed address is the first line on its standard output, which readLine picks up below.
        bus.start(daemon, {"--session", "--nofork", "--print-address"});
        if (!bus.waitForStarted(busStartMs) || !bus.waitForReadyRead(busStartMs)) GTEST_SKIP() << "the bus did not start";
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        // The two names are keys in Qt's process-wide list of connections. Asking for a name still
        // in use would hand back the old connection, so TearDown has to release both before the
        // next test.
        serverBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "runner"));
        clientBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "search"));
        ASSERT_TRUE(serverBus->isConnected());
        ASSERT_TRUE(clientBus->isConnected());
        ASSERT_TRUE(runner.publish(*serverBus));
    }
    // The state check covers a daemon that was never started. Waiting after the kill makes sure
    // the process is gone before its QProcess is destroyed.
    void TearDown() override {
        QDBusConnection::disconnectFromBus("runner");
        QDBusConnection::disconnectFromBus("search");
        if (bus.state() != QProcess::NotRunning) {
            bus.kill();
            bus.waitForFinished();
        }
    }

    // A failed call comes back as an error message and throws nothing, so callers check the
    // reply's type themselves.
    QDBusMessage call(const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(ShortcutRunner::serviceName, ShortcutRunner::objectPath,
                                                              "org.kde.krunner1", method);
        message.setArguments(arguments);
        // The runner answers on this same thread, so the call keeps the event loop turning.
        return clientBus->call(message, QDBus::BlockWithGui);
    }
    // Returns before the answer is there, which lets many queries be under way at once. The caller
    // has to turn the event loop until the pending call finishes.
    QDBusPendingCall asyncMatch(const QString& query) {
        QDBusMessage message = QDBusMessage::createMethodCall(ShortcutRunner::serviceName, ShortcutRunner::objectPath,
                                                              "org.kde.krunner1", "Match");
        message.setArguments({query});
        return clientBus->asyncCall(message);
    }
    // Sends Match over the bus and unpacks its reply. The checks are EXPECT because an ASSERT
    // cannot leave a function that returns a value.
    RemoteMatches match(const QString& query) {
        const QDBusMessage reply = call("Match", {query});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // An array of structs: three strings, a 32-bit integer, a double and a map from string to
        // variant. The signature is compared as sent, because a reader of another layout could not
        // unpack it.
        EXPECT_EQ(reply.signature(), "a(sssida{sv})");
        // A reply without arguments has no front() to read.
        if (reply.arguments().isEmpty()) return {};
        return qdbus_cast<RemoteMatches>(reply.arguments().front());
    }

    std::vector<std::string> opened;
    // Takes the place of opening the app. Each run adds one entry to both lists, so the same index
    // in opened and tokens belongs to the same run; a link without a URL is kept as an empty
    // string.
    ShortcutRunner::OpenLink record = [this](const VentaroLink& link, const QByteArray& token) {
        opened.push_back(link.url().value_or(std::string()));
        tokens.push_back(token);
    };
    std::vector<QByteArray> tokens;
    ShortcutRunner runner{intents, record};
    QProcess bus;
    std::unique_ptr<QDBusConnection> serverBus;
    std::unique_ptr<QDBusConnection> clientBus;
};

TEST_F(ShortcutRunnerTest, MatchOffersPhrasesAndAnswersInPlace) {
    // The text is a whole phrase, so the hit is of the exact type and its id carries the sport
    // after the colon.
    const RemoteMatches sport = match("Open Rowing in Pneumora");
    ASSERT_EQ(sport.size(), 1);
    EXPECT_EQ(sport[0].id, "open-sport:rowing");
    EXPECT_EQ(sport[0].text, "Open Rowing in Pneumora");
    EXPECT_EQ(sport[0].iconName, "pneumora");
    EXPECT_EQ(sport[0].type, RemoteMatch::exact);
    EXPECT_EQ(sport[0].properties.value("subtext").toString(), "Open Sport");

    // One session just before now gives a streak of one day, which also checks the singular "day".
    train(clock.now() - 60);
    const RemoteMatches streak = match("pneumora streak");
    ASSERT_EQ(streak.size(), 1);
    EXPECT_EQ(streak[0].id, "streak");
    EXPECT_EQ(streak[0].text, "Your streak is 1 day.");
    EXPECT_EQ(streak[0].type, RemoteMatch::informational);

    // 95.4 seconds are 60 + 35 and a fraction, and the answer shows them as 1:35.
    context.insert(std::make_shared<ApneaRecord>(clock.now(), 95.4, 60));
    context.save();
    EXPECT_EQ(match("breath hold record")[0].text, "Your static personal best is 1:35.");
    // A text no phrase holds still gets a normal reply, with an empty list in it.
    EXPECT_THAT(match("chess"), IsEmpty());

    const QDBusMessage actions = call("Actions", {});
    EXPECT_EQ(actions.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(actions.signature(), "a(sss)");
}

// The runner here is called directly, with a history opened from the file, while a second SQLite
// connection plays the other process.
TEST_F(ShortcutRunnerTest, AnswersCarryOnWhileAnotherProcessHoldsTheHistorysWriteLock) {
    train(clock.now() - 60);
    const auto store = folder.path() / "history.store";
    sqlite3* writer = nullptr;  // another process in the middle of a save
    ASSERT_EQ(sqlite3_open(store.c_str(), &writer), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once but leaves readers in. The uncommitted DELETE
    // would turn the streak to nothing if the reader could see it.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; DELETE FROM \"TrainingRecord\"", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(writer);
    // The copy keeps the fixture's other sources and changes just the history, which is now opened
    // from the file with the runner's own short wait.
    IntentContext reading = intents;
    reading.openHistory = [store] { return IntentHistory::read(store, ShortcutRunner::historyWait); };
    ShortcutRunner held(reading, record);
    const RemoteMatches matches = held.Match("Pneumora streak");
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(matches[0].text, "Your streak is 1 day.");  // what is saved, not the save under way
    // No apnea record was saved, so the answer is a sentence that says so; the lock has no part in
    // it.
    EXPECT_EQ(held.Match("my static personal best")[0].text, "There is no static apnea test yet. Take one in Freediving.");
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
}

// A save that holds the whole history (a writer in exclusive locking mode, which shuts readers
// out) makes a search wait no longer than its own quarter second, not the app's wait of seconds:
// the answers that need the history are left out and the phrases still come.
TEST_F(ShortcutRunnerTest, UnderAHeldWriteLockASearchAnswersWithinAQuarterSecond) {
    // A history of its own, which no connection of this fixture holds open.
    test::TemporaryFolder lockedFolder;
    // The record below gives the personal best something to answer with, so a missing answer later
    // comes from the lock and not from an empty history.
    const auto store = lockedFolder.path() / "history.store";
    {
        // The inner scope closes this container before the writer opens the file. A connection
        // still open here could keep the writer from its exclusive lock.
        ModelContainer saved = test::openStore(store);
        saved.mainContext().insert(std::make_shared<ApneaRecord>(clock.now(), 95.4, 60));
        saved.mainContext().save();
    }
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &writer), SQLITE_OK);
    // In write-ahead logging BEGIN EXCLUSIVE alone would still let readers in; the exclusive
    // locking mode is what shuts them out.
    ASSERT_EQ(sqlite3_exec(writer, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM \"ApneaRecord\"",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(writer);
    IntentContext reading = intents;
    reading.openHistory = [store] { return IntentHistory::read(store, ShortcutRunner::historyWait); };
    ShortcutRunner held(reading, record);
    // QElapsedTimer runs on a monotonic clock where there is one, so a change of the system time
    // does not distort the measured wait.
    QElapsedTimer timer;
    timer.start();
    const RemoteMatches matches = held.Match("Pneumora");
    const std::chrono::milliseconds waited(timer.elapsed());
    EXPECT_GE(waited, ShortcutRunner::historyWait);  // it did meet the lock
    // The upper limit is the storage's longer default wait, not historyWait itself, which leaves
    // room for a slow machine.
    EXPECT_LT(waited, defaultLockWait);
    // An empty list would pass the loop below without checking a single match.
    ASSERT_FALSE(matches.isEmpty());
    for (const RemoteMatch& match : matches) EXPECT_NE(match.type, RemoteMatch::informational) << match.id.toStdString();
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
}

TEST_F(ShortcutRunnerTest, AHistoryThatCannotBeReadLeavesItsAnswersOutAndIsAskedOncePerQuery) {
    int reads = 0;
    IntentContext failing = intents;
    // The return type is spelled out because the body only throws: a deduced type would be void
    // and would not fit openHistory.
    failing.openHistory = [&reads]() -> std::optional<ModelContainer> {
        ++reads;
        throw DatabaseError("database is locked");
    };
    ShortcutRunner locked(failing, record);
    // The text is part of both "Get my Pneumora breath hold record" and "Get my Pneumora streak".
    // Both answers need the history, yet the single query opens it once.
    EXPECT_THAT(locked.Match("Get my Pneumora"), IsEmpty());  // the best and the streak
    EXPECT_EQ(reads, 1);
    const RemoteMatches offers = locked.Match("Pneumora");
    // The second query tries again, so a failed read is not remembered from one query to the next.
    EXPECT_EQ(reads, 2);
    ASSERT_FALSE(offers.isEmpty());
    for (const RemoteMatch& offer : offers) EXPECT_TRUE(offer.id == "start-today" || offer.id.startsWith("open-sport:")) << offer.id.toStdString();
}

// A flood of history queries while another process holds the history: what needs no history is
// answered at once, and the flood waits for shared reads, not one wait each.
TEST_F(ShortcutRunnerTest, AQueryThatNeedsNoHistoryIsAnsweredWhileHistoryAnswersWait) {
    train(clock.now() - 60);
    // Flipping this flag later plays the other process letting go of the history; the lambda below
    // reads it by reference.
    bool held = true;
    int reads = 0;
    // The fixture's own function is kept in a copy, which the counting lambda calls once the lock
    // is gone.
    const auto openHistory = intents.openHistory;
    IntentContext locked = intents;
    locked.openHistory = [&]() -> std::optional<ModelContainer> {
        ++reads;
        if (held) throw DatabaseError("database is locked");
        return openHistory();
    };
    ShortcutRunner waiting(locked, record);
    // The fixture's runner already sits at this path, and Qt refuses a second object on a path in
    // use, so the old one has to leave before the new one is registered.
    serverBus->unregisterObject(ShortcutRunner::objectPath);
    ASSERT_TRUE(serverBus->registerObject(ShortcutRunner::objectPath, &waiting, QDBusConnection::ExportAllSlots));

    constexpr int flood = 200;
    std::vector<QDBusPendingCall> streaks;
    // The streak queries are all sent before the sport query, so an answer in strict order of
    // arrival would leave the sport query behind 200 waits.
    for (int i = 0; i < flood; ++i) streaks.push_back(asyncMatch("pneumora streak"));
    QDBusPendingCall sport = asyncMatch("Open Rowing in Pneumora");
    ASSERT_TRUE(fixtures::waitUntil([&] { return sport.isFinished(); }));
    EXPECT_EQ(qdbus_cast<RemoteMatches>(sport.reply().arguments().front()).size(), 1);
    // None of the 200 has been answered yet, neither with a streak nor with an empty list, so the
    // sport reply really overtook them.
    EXPECT_EQ(std::count_if(streaks.begin(), streaks.end(), [](const auto& c) { return c.isFinished(); }), 0);

    // From here a read succeeds, and the queries still waiting get the full answer instead of
    // running out of time.
    held = false;
    ASSERT_TRUE(fixtures::waitUntil(
        [&] { return std::all_of(streaks.begin(), streaks.end(), [](const auto& c) { return c.isFinished(); }); }));
    for (const QDBusPendingCall& call : streaks) {
        const auto matches = qdbus_cast<RemoteMatches>(call.reply().arguments().front());
        ASSERT_EQ(matches.size(), 1);
        EXPECT_EQ(matches[0].text, "Your streak is 1 day.");
    }
    // A duration divided by a duration is a plain number, here twice the retries that fit into one
    // wait. The bound does not grow with the 200 queries, as one read for each would.
    EXPECT_LT(reads, 2 * ShortcutRunner::historyWait / ShortcutRunner::retryInterval);
}

TEST_F(ShortcutRunnerTest, AnOversizedQueryMatchesNothingAndTheRunnerKeepsAnswering) {
    train(clock.now() - 60);
    // One character above the limit is the shortest text that has to be turned away.
    EXPECT_THAT(match(QString(ShortcutRunner::maxQueryLength + 1, QLatin1Char('a'))), IsEmpty());
    // 64 × 1024 × 1024 ASCII characters take 64 MiB on the wire, below the 128 MiB D-Bus allows
    // for a message, so the text reaches the runner and has to be answered.
    const QDBusMessage huge = call("Match", {QString(64 * 1024 * 1024, QLatin1Char('a'))});
    EXPECT_EQ(huge.type(), QDBusMessage::ReplyMessage) << huge.errorMessage().toStdString();
    // The same connection and the same runner still give a full answer after the two refusals.
    const RemoteMatches streak = match("pneumora streak");
    ASSERT_EQ(streak.size(), 1);
    EXPECT_EQ(streak[0].text, "Your streak is 1 day.");
}

// The app and the runner share nothing but the settings file, each through a JsonFileDefaults of
// its own.
TEST_F(ShortcutRunnerTest, StartTodayPlansFromTheSettingsSavedAtTheRun) {
    const auto settings = folder.path() / "shared.json";
    IntentContext saved = intents;
    // Each call makes a new reader of the file; one reader kept for the runner's lifetime could go
    // on showing the old pins.
    saved.sharedDefaults = [settings] { return std::make_unique<JsonFileDefaults>(settings); };
    ShortcutRunner running(saved, record);
    JsonFileDefaults app(settings);
    ProfileStore(app).setPinnedCategories({});
    running.Run("start-today", {});
    // The pin is saved between two runs of the same runner, and the second run has to follow it:
    // first the today page, then a golf exercise.
    ProfileStore(app).setPinnedCategories({"golf"});
    running.Run("start-today", {});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "pneumora://today");
    // Only the start of the link is compared, because the exercise number after it depends on the
    // plan.
    EXPECT_THAT(opened[1], ::testing::StartsWith("pneumora://start?category=golf&exercise="));
}

TEST_F(ShortcutRunnerTest, RunOpensTheAppOnlyForTheOpeningIntents) {
    // With nothing pinned, start-today leads to the today page instead of a planned exercise.
    profile.setPinnedCategories({});
    // Six ids are run and two open something. The answers in place, the unknown sport and the text
    // that is no id each get a normal reply and open nothing.
    for (const char* id : {"open-sport:golf", "start-today", "streak", "static-best", "open-sport:chess", "rm -rf"})
        EXPECT_EQ(call("Run", {QString::fromUtf8(id), QString()}).type(), QDBusMessage::ReplyMessage) << id;
    EXPECT_THAT(opened, ElementsAre("pneumora://category?id=golf", "pneumora://today"));
}

// The token arrives in a call of its own before Run, so the runner has to hold it in between.
TEST_F(ShortcutRunnerTest, TheDesktopsTokenGoesWithTheRunThatFollowsIt) {
    EXPECT_EQ(call("SetActivationToken", {QStringLiteral("kwin-1_TIME5")}).type(), QDBusMessage::ReplyMessage);
    call("Run", {QStringLiteral("open-sport:golf"), QString()});
    call("Run", {QStringLiteral("open-sport:golf"), QString()});
    // The first run uses the token up, and the second goes without one.
    EXPECT_THAT(tokens, ElementsAre("kwin-1_TIME5", ""));
}

}  // namespace
}  // namespace ventaro
