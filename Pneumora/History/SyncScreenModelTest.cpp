/*
 * Tests the sync models from the inside out: name capping and result text as plain functions, then
 * two sessions joined by an in-memory line, then two whole sheets that discover each other and
 * sync over loopback. The pair and sheet tests start from the same two stores with different
 * records, so the expected counts follow from that one setup. Progress arrives through the event
 * loop, so a step that depends on the other side is awaited with waitUntil, while a local effect
 * is checked at once.
 */
#include "Pneumora/History/SyncScreenModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QHostAddress>
#include <gtest/gtest.h>

#include "Pneumora/History/SyncPeerName.h"
#include "VentaroPlatform/AvahiServiceDiscovery.h"
#include "VentaroPlatform/AvahiTestSupport.h"
#include "VentaroPlatform/InProcessServiceDiscovery.h"
#include "VentaroPlatform/QtClock.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroSync/InMemorySyncChannel.h"
#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace {

using Phase = SyncSessionModel::Phase;
using fixtures::waitUntil;

// Counts through a fresh context of the store rather than the main one the sessions work with. All
// kinds of record count together: the phone's apnea and TIRE tests give 2.
std::size_t recordCount(ModelContainer& store) {
    return HistoryArchive::snapshot(*store.mainContext().freshContext(), Date{}).recordCount();
}

// Two computers' histories: the Mac holds one lung test, the phone an apnea and a TIRE test.
class TwoStores {
protected:
    // The histories have no entry in common, so a full sync adds 2 records on the Mac and 1 on the
    // phone, and both end with 1 + 2 = 3.
    TwoStores() {
        HistoryArchive macHistory;
        macHistory.lungTests = {test::lungTestEntry(Date{100})};
        test::fillStore(macStore, macHistory);
        HistoryArchive phoneHistory;
        phoneHistory.apnea = {test::apneaEntry(Date{300})};
        phoneHistory.tire = {test::tireEntry(Date{400})};
        test::fillStore(phoneStore, phoneHistory);
    }

    // Members are destroyed in reverse order, so the stores declared below go before the clock and
    // the folder that holds their files.
    test::TemporaryFolder folder;
    QtClock clock;
    ModelContainer macStore = test::openStore(folder.path() / "mac.store");
    ModelContainer phoneStore = test::openStore(folder.path() / "phone.store");
};

// A name from the network or the other device stays on one line and within the length of an
// announced name, cut between whole characters.
TEST(SyncPeerNameTest, LongOrMultiLineNamesAreCapped) {
    // Three emoji held together by two zero-width joiners: 18 bytes of UTF-8 and 8 UTF-16 units,
    // yet a single grapheme. A cut by bytes or units could split it.
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // one character
    struct Case {
        std::string name;
        QString shown;
    };
    // The rows of 63 and 64 x's sit on either side of the limit. In the last row 62 x's and the
    // family make 63 characters in 62 + 8 = 70 units, so the cut falls at 70 and only the "y"
    // gives way to the ellipsis.
    const std::vector<Case> cases{
        {"Anna's phone", "Anna's phone"},
        {"  Anna's\nphone\t ", "Anna's phone"},
        {std::string(63, 'x'), QString(63, u'x')},
        {std::string(64, 'x'), QString(63, u'x') + u'…'},
        {std::string(60'000, 'x'), QString(63, u'x') + u'…'},
        {std::string(62, 'x') + family + "y", QString(62, u'x') + QString::fromStdString(family) + u'…'},
    };
    for (const Case& c : cases) {
        // The first 20 bytes name the failing row without printing 60,000 characters.
        SCOPED_TRACE(c.name.substr(0, 20));
        EXPECT_EQ(SyncPeerName::shown(c.name), c.shown);
    }
}

TEST(SyncSessionModelTest, TheResultSaysWhatEachSideAdded) {
    // Only when both counts are 0 is there a separate sentence; a single 0 is written as "0
    // records", and 1 alone takes the singular.
    EXPECT_EQ(SyncSessionModel::summary(0, 0), "Both devices already had the same history.");
    EXPECT_EQ(SyncSessionModel::summary(1, 0), "Added 1 record here and 0 records on the other device.");
    EXPECT_EQ(SyncSessionModel::summary(2, 1), "Added 2 records here and 1 record on the other device.");
    EXPECT_EQ(SyncSessionModel::summary(0, 12), "Added 0 records here and 12 records on the other device.");
}

// Two sessions over an in-memory line, each shown by its own model.
class SyncSessionModelPairTest : public TwoStores, public ::testing::Test {
protected:
    // Can be called again within a test: the new sessions replace the old ones, and the models are
    // moved on to them.
    void connect() {
        auto [macEnd, phoneEnd] = InMemorySyncChannel::pair();
        // The codes differ on purpose of the check: 2468 on both models proves that the receiver
        // shows the initiator's code and not its own 1357.
        mac = std::make_unique<SyncSession>(std::move(macEnd), macStore.mainContext(), "Mac", true, 2468, clock);
        phone = std::make_unique<SyncSession>(std::move(phoneEnd), phoneStore.mainContext(), "Phone", false, 1357,
                                              clock);
        macModel.setSession(mac.get());
        phoneModel.setSession(phone.get());
        // The phone starts alone first, so its state before any word from the Mac can be checked
        // without a race.
        phone->start();
        EXPECT_EQ(phoneModel.phase(), Phase::connecting);
        EXPECT_EQ(phoneModel.title(), "Sync");
        mac->start();
        ASSERT_TRUE(waitUntil([&] { return phoneModel.phase() == Phase::approvalNeeded; }));
    }

    std::unique_ptr<SyncSession> mac;
    std::unique_ptr<SyncSession> phone;
    // Declared after the sessions, so the models are destroyed first; the stores and the clock in
    // the base class outlive both.
    SyncSessionModel macModel;
    SyncSessionModel phoneModel;
};

// A peer's name shows capped in the title and the question of the receiving side.
TEST_F(SyncSessionModelPairTest, AVeryLongPeerNameIsShownCapped) {
    // Builds the pair by hand because connect() fixes the Mac's name. Only the phone gets a model,
    // since the long name is seen on the receiving side.
    auto [macEnd, phoneEnd] = InMemorySyncChannel::pair();
    mac = std::make_unique<SyncSession>(std::move(macEnd), macStore.mainContext(), std::string(60'000, 'M'), true,
                                        2468, clock);
    phone = std::make_unique<SyncSession>(std::move(phoneEnd), phoneStore.mainContext(), "Phone", false, 1357, clock);
    phoneModel.setSession(phone.get());
    phone->start();
    mac->start();
    ASSERT_TRUE(waitUntil([&] { return phoneModel.phase() == Phase::approvalNeeded; }));
    const QString shown = QString(63, u'M') + u'…';
    EXPECT_EQ(phoneModel.title(), "Sync with " + shown);
    EXPECT_EQ(phoneModel.question(), shown + " wants to sync its history with this device.");
    phoneModel.decline();
}

TEST_F(SyncSessionModelPairTest, BothSidesShowTheInitiatorsCodeThenWhatEachAdded) {
    connect();
    // The initiator never learns the other's name; the receiver shows the initiator's code.
    EXPECT_EQ(macModel.phaseName(), "waitingForApproval");
    // connect() passes no chosen peer, so the title has no name to fall back on.
    EXPECT_EQ(macModel.title(), "Sync");
    EXPECT_EQ(macModel.code(), "2468");
    EXPECT_EQ(phoneModel.title(), "Sync with Mac");
    EXPECT_EQ(phoneModel.code(), "2468");
    EXPECT_EQ(phoneModel.question(), "Mac wants to sync its history with this device.");
    EXPECT_EQ(phoneModel.outcome(), "");

    int redraws = 0;
    // Connected after the approval phase is reached, so only changes from accept() onwards are
    // counted.
    QObject::connect(&phoneModel, &SyncSessionModel::changed, [&] { ++redraws; });
    phoneModel.accept();
    // accept() changes the state before it returns, so this needs no wait. The code disappears
    // with the same step.
    EXPECT_EQ(phoneModel.phase(), Phase::syncing);
    EXPECT_GT(redraws, 0);
    EXPECT_EQ(phoneModel.code(), "");
    ASSERT_TRUE(waitUntil([&] { return mac->isOver() && phone->isOver(); }));
    // The two sentences mirror each other: what one side counts as "here" the other counts as
    // "there".
    EXPECT_EQ(macModel.outcome(), "Added 2 records here and 1 record on the other device.");
    EXPECT_EQ(phoneModel.outcome(), "Added 1 record here and 2 records on the other device.");
    EXPECT_EQ(recordCount(macStore), 3u);
    EXPECT_EQ(recordCount(phoneStore), 3u);

    // Destroys the session while the model still points to it. The model must fall back to its
    // empty state without a call to setSession().
    phone.reset();
    EXPECT_EQ(phoneModel.phase(), Phase::none);
    EXPECT_EQ(phoneModel.title(), "Sync");
}

TEST_F(SyncSessionModelPairTest, ADeclineAndACancelShowTheirOutcome) {
    connect();
    phoneModel.decline();
    ASSERT_TRUE(waitUntil([&] { return mac->isOver(); }));
    EXPECT_EQ(phoneModel.outcome(), "The sync was declined.");
    EXPECT_EQ(macModel.outcome(), "The sync was declined.");

    // A second attempt over the same stores. The phone's count of 2 at the end therefore shows
    // that neither the decline nor the cancel added anything.
    connect();
    macModel.cancel();
    // Only the phone is awaited: the Mac cancelled, and its own outcome is then compared with the
    // one the phone received, which names the other device as the source.
    ASSERT_TRUE(waitUntil([&] { return phone->isOver(); }));
    EXPECT_EQ(macModel.phase(), Phase::failed);
    EXPECT_EQ(macModel.outcome(), "The sync was cancelled.");
    EXPECT_EQ(phoneModel.outcome(), "The other device stopped the sync: The sync was cancelled.");
    EXPECT_EQ(recordCount(phoneStore), 2u);
}

// Two sync sheets that find each other on a network and sync over loopback TCP.
class SyncScreenModelTest : public TwoStores, public ::testing::Test {
protected:
    static void open(SyncScreenModel& screen, ModelContainer& store, const char* name, ServiceDiscovery& network,
                     Clock& clock) {
        // start() runs the factory before it returns, so capturing by reference is enough for the
        // call itself. Going through the factory lets the test bind the service to loopback.
        screen.start([&store, name, &network, &clock] {
            return std::make_unique<HistorySyncService>(store.mainContext(), name, network, clock,
                                                        QHostAddress::LocalHost);
        });
    }

    void openBoth(ServiceDiscovery& macNetwork, ServiceDiscovery& phoneNetwork) {
        mac = std::make_unique<SyncScreenModel>();
        phone = std::make_unique<SyncScreenModel>();
        open(*mac, macStore, "Pneumora sheet Mac", macNetwork, clock);
        open(*phone, phoneStore, "Pneumora sheet Phone", phoneNetwork, clock);
        // Each may list itself until its own announcement is confirmed.
        ASSERT_TRUE(waitUntil([&] {
            // Requires exactly one name on each side, not merely a list that contains it, because
            // syncBoth() picks the peer by row 0.
            return mac->peers() == QStringList{"Pneumora sheet Phone"} &&
                   phone->peers() == QStringList{"Pneumora sheet Mac"};
        })) << "the two sheets did not see each other";
    }

    void syncBoth() {
        mac->sync(0);
        // The picking side has its session as soon as sync() returns. The phone's arrives over the
        // connection, so its phase is awaited below.
        ASSERT_TRUE(mac->hasSession());
        EXPECT_EQ(mac->session()->phase(), Phase::waitingForApproval);
        // The initiator's session does not know the other's name, so this title proves that the
        // picked name went from the row through followSession() to the session model.
        EXPECT_EQ(mac->session()->title(), "Sync with Pneumora sheet Phone");  // the device picked
        // The session model exists for as long as the sheet does, so it can be asked for its phase
        // before any session has arrived; until then that is none.
        ASSERT_TRUE(waitUntil([&] { return phone->session()->phase() == Phase::approvalNeeded; }));
        EXPECT_EQ(phone->session()->title(), "Sync with Pneumora sheet Mac");
        // The services choose the code here, so the test compares the two sides instead of
        // expecting a fixed number.
        EXPECT_EQ(phone->session()->code(), mac->session()->code());
        phone->session()->accept();
        ASSERT_TRUE(waitUntil([&] {
            return mac->session()->phase() == Phase::finished && phone->session()->phase() == Phase::finished;
        }));
        EXPECT_EQ(mac->session()->outcome(), "Added 2 records here and 1 record on the other device.");
        EXPECT_EQ(recordCount(macStore), 3u);
        EXPECT_EQ(recordCount(phoneStore), 3u);

        // "Sync again" shows the list again.
        mac->clearSession();
        // The service drops the session, but the model object stays and reports none.
        EXPECT_FALSE(mac->hasSession());
        EXPECT_EQ(mac->session()->phase(), Phase::none);
        EXPECT_EQ(mac->peers(), QStringList{"Pneumora sheet Phone"});
    }

    std::unique_ptr<SyncScreenModel> mac;
    std::unique_ptr<SyncScreenModel> phone;
};

TEST_F(SyncScreenModelTest, TwoSheetsFindEachOtherAndSync) {
    InProcessServiceDiscovery network(clock);
    openBoth(network, network);
    EXPECT_TRUE(mac->isStarted());
    EXPECT_EQ(mac->problem(), "");
    EXPECT_FALSE(mac->hasSession());
    syncBoth();
}

TEST_F(SyncScreenModelTest, TwoSheetsFindEachOtherThroughAvahiAndSync) {
    // Needs a running daemon; where there is none the test is skipped with the reason instead of
    // failing.
    if (auto reason = test::avahiUnavailable()) GTEST_SKIP() << *reason;
    // One daemon connection per computer, as on two machines.
    AvahiServiceDiscovery macNetwork;
    AvahiServiceDiscovery phoneNetwork;
    openBoth(macNetwork, phoneNetwork);
    syncBoth();
    // The sheets are fixture members and would outlast these two local connections, so they are
    // closed while the connections still exist.
    mac.reset();
    phone.reset();
}

TEST_F(SyncScreenModelTest, ANetworkProblemShowsAboveTheList) {
    InProcessServiceDiscovery network(clock);
    SyncScreenModel screen;
    open(screen, macStore, "Pneumora sheet Mac", network, clock);
    EXPECT_TRUE(screen.isLooking());
    network.failBrowsers("no route");
    ASSERT_TRUE(waitUntil([&] { return !screen.problem().isEmpty(); }));
    EXPECT_EQ(screen.problem(), "The local network is not available: no route");
    EXPECT_FALSE(screen.isLooking());  // the search has stopped: no endless "Looking"
    EXPECT_FALSE(screen.hasSession());
    // The same sheet recovers by itself: nothing is restarted or reopened between the failure and
    // this point.
    network.readyBrowsers();
    EXPECT_TRUE(waitUntil([&] { return screen.problem().isEmpty(); }));
    EXPECT_TRUE(screen.isLooking());
}

TEST_F(SyncScreenModelTest, ClosingTheSheetWhileTheOtherUserDecidesTellsTheOtherDevice) {
    InProcessServiceDiscovery network(clock);
    openBoth(network, network);
    mac->sync(0);
    ASSERT_TRUE(waitUntil([&] { return phone->session()->phase() == Phase::approvalNeeded; }));
    // Destroying the sheet stops its service, and that alone must reach the phone, which is still
    // waiting for its user's answer. The phone keeps its 2 records.
    mac.reset();
    ASSERT_TRUE(waitUntil([&] { return phone->session()->phase() == Phase::failed; }));
    EXPECT_EQ(phone->session()->outcome(), "The other device stopped the sync: The sync was cancelled.");
    EXPECT_EQ(recordCount(phoneStore), 2u);
}

}  // namespace
}  // namespace ventaro
