// Two sessions, each on a store file of its own, sync with each other over an in-memory line.

#include <gtest/gtest.h>

#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroSync/SyncSession.h"
#include "VentaroSync/SyncSessionTestSupport.h"

namespace ventaro {
namespace {

using Kind = SyncSessionState::Kind;

// Goes through a CustomExerciseRecord so that the entry carries data the record itself produced,
// not bytes written by hand.
HistoryArchive::CustomExercise customEntry(std::int64_t id, Date created) {
    return CustomExerciseRecord(test::customExercise(id), created).backingData();
}

// Members are destroyed in reverse order, so the sessions go before the stores and the clock they
// refer to, and the stores before the folder that holds their files. Keep new members in that
// order.
class SyncSessionExchangeTest : public ::testing::Test {
protected:
    void fill(const HistoryArchive& macHistory, const HistoryArchive& phoneHistory) {
        test::fillStore(macStore, macHistory);
        test::fillStore(phoneStore, phoneHistory);
    }

    // The Mac starts, the phone's user accepts; runs until both are over.
    void run() {
        // The raw pointers are taken before the ends move into the sessions, which own them from
        // then on. macLine and phoneLine are therefore valid only as long as their session.
        auto [macEnd, phoneEnd] = InMemorySyncChannel::pair();
        macLine = macEnd.get();
        phoneLine = phoneEnd.get();
        // The two codes differ on purpose: the phone has to show 2468 from the hello, not its own
        // 1357.
        mac = std::make_unique<SyncSession>(std::move(macEnd), macStore.mainContext(), "Mac", true, 2468, clock);
        phone = std::make_unique<SyncSession>(std::move(phoneEnd), phoneStore.mainContext(), "Phone", false,
                                              1357, clock);
        phone->start();
        mac->start();
        // A failed ASSERT leaves run() only; the calling test goes on to its own expectations.
        ASSERT_TRUE(test::spinUntil([&] { return phone->state().kind == Kind::approvalNeeded; }));
        EXPECT_EQ(phone->state(), SyncSessionState::approvalNeeded("Mac", 2468));
        EXPECT_EQ(mac->state(), SyncSessionState::waitingForApproval(2468));
        phone->accept();
        // One side may be over before the other, so both are awaited before a test compares them.
        ASSERT_TRUE(test::spinUntil([&] { return mac->isOver() && phone->isOver(); }));
    }

    static std::size_t recordsSent(const InMemorySyncChannel& line) {
        std::size_t count = 0;
        for (const Bytes& payload : line.sent())
            if (std::holds_alternative<SyncMessage::Records>(SyncMessage::decode(payload).value)) ++count;
        return count;
    }

    ManualClock clock{Date{800'000'000}};
    test::TemporaryFolder folder;
    ModelContainer macStore = test::openStore(folder.path() / "mac.store");
    ModelContainer phoneStore = test::openStore(folder.path() / "phone.store");
    InMemorySyncChannel* macLine = nullptr;
    InMemorySyncChannel* phoneLine = nullptr;
    std::unique_ptr<SyncSession> mac;
    std::unique_ptr<SyncSession> phone;
};

// The test at 200 is on both sides. The Mac lacks 400, 500 and the custom exercise (3), the phone
// lacks 100 and 300 (2), and 3 + 4 - 1 shared record makes 6 on each.
TEST_F(SyncSessionExchangeTest, EachSideGetsWhatItLacks) {
    HistoryArchive macHistory;
    macHistory.lungTests = {test::lungTestEntry(Date{100}), test::lungTestEntry(Date{200})};
    macHistory.training = {test::trainingEntry(Date{300})};
    HistoryArchive phoneHistory;
    phoneHistory.lungTests = {test::lungTestEntry(Date{200})};
    phoneHistory.apnea = {test::apneaEntry(Date{400})};
    phoneHistory.tire = {test::tireEntry(Date{500}, 12)};
    phoneHistory.customExercises = {customEntry(9000001, Date{50})};
    fill(macHistory, phoneHistory);

    run();

    // The first number is what this side added, the second what the other reported, so the two
    // states mirror each other.
    EXPECT_EQ(mac->state(), SyncSessionState::finished(3, 2));
    EXPECT_EQ(phone->state(), SyncSessionState::finished(2, 3));
    EXPECT_EQ(test::recordCount(macStore), 6u);
    EXPECT_EQ(test::recordCount(phoneStore), 6u);
    // Both histories now hold the same dated records.
    auto macContext = macStore.mainContext().freshContext();
    auto phoneContext = phoneStore.mainContext().freshContext();
    EXPECT_EQ(HistoryManifest::snapshot(*macContext), HistoryManifest::snapshot(*phoneContext));
}

// Even with nothing to give, each side sends one records message, because a done is the answer to
// records and the session needs the other side's count to finish.
TEST_F(SyncSessionExchangeTest, IdenticalHistoriesStillSendRecords) {
    HistoryArchive history;
    history.lungTests = {test::lungTestEntry(Date{100})};
    history.apnea = {test::apneaEntry(Date{400})};
    fill(history, history);

    run();

    EXPECT_EQ(mac->state(), SyncSessionState::finished(0, 0));
    EXPECT_EQ(phone->state(), SyncSessionState::finished(0, 0));
    EXPECT_EQ(recordsSent(*macLine), 1u);
    EXPECT_EQ(recordsSent(*phoneLine), 1u);
    EXPECT_EQ(test::recordCount(macStore), 2u);
}

TEST_F(SyncSessionExchangeTest, TheEndOfTheLineAfterFinishingChangesNothing) {
    fill({}, {});
    run();
    // Destroys the session together with its channel, so macLine must not be used after this. The
    // phone sees the line end, which must not turn finished into a lost connection.
    mac.reset();  // drops its end of the line
    test::spinBriefly();
    EXPECT_EQ(phone->state(), SyncSessionState::finished(0, 0));
}

// Sets the sessions up by hand because run() would accept. The phone sends its own cancel text as
// the reason, and the Mac puts its prefix in front of it.
TEST_F(SyncSessionExchangeTest, AnInitiatorSeesWhyTheReceiverStopped) {
    fill({}, {});
    auto [macEnd, phoneEnd] = InMemorySyncChannel::pair();
    mac = std::make_unique<SyncSession>(std::move(macEnd), macStore.mainContext(), "Mac", true, 2468, clock);
    phone = std::make_unique<SyncSession>(std::move(phoneEnd), phoneStore.mainContext(), "Phone", false, 1357,
                                          clock);
    phone->start();
    mac->start();
    ASSERT_TRUE(test::spinUntil([&] { return phone->state().kind == Kind::approvalNeeded; }));
    phone->cancel();
    ASSERT_TRUE(test::spinUntil([&] { return mac->isOver(); }));
    EXPECT_EQ(mac->state(), SyncSessionState::failed("The other device stopped the sync: The sync was cancelled."));
}

}  // namespace
}  // namespace ventaro
