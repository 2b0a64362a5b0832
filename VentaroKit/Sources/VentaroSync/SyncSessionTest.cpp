/*
 * Drives one session against a peer played by the test and checks three things: the state, the
 * messages the peer got, and whether the line was closed. A harness is first brought to the wanted
 * phase, then a message is delivered, the user answers, the line breaks or the clock is moved. The
 * reactions to single messages stand in one table run by a parameterized test; the tests after it
 * cover user answers, size limits, lost lines, imports and timeouts. Closing the line reaches the
 * peer later than the state changes, so tests that end a session locally spin until the close is
 * logged.
 */
#include "VentaroSync/SyncSession.h"

#include <gtest/gtest.h>

#include "VentaroSync/SyncSessionTestSupport.h"

namespace ventaro {
namespace {

using Kind = SyncSessionState::Kind;
using test::SessionHarness;

// The form in which the harness lists a failed message the peer received, for comparison with its
// sent() list.
const std::string outOfStep = std::string("failed: ") + SyncSession::outOfStepMessage;

// The phase the session is in before the row's payload arrives. initiatorWaiting and
// receiverConnecting are where a new harness already stands; the others need further steps.
enum class Setup { initiatorWaiting, receiverConnecting, receiverApprovalNeeded, initiatorSyncing, receiverSyncing };

// One rule: in this phase, this payload leads to this state and these answers. The payload is
// text, so that a row can also hold something that is no message at all.
struct Row {
    const char* name;
    Setup setup;
    std::string payload;  // what the other device sends next
    SyncSessionState expected;
    std::vector<std::string> sent;  // what the session answers
    bool closes = false;            // the session ends the line
};

// GoogleTest finds this overload by argument-dependent lookup and shows the row's name in its
// output; without it the row would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

std::string json(const SyncMessage& message) {
    return test::textOf(message.encode());
}

// The sample messages are as empty as possible: records of an empty archive import nothing, so
// their answer is "done 0".
std::vector<Row> rows() {
    const std::string accept = json(SyncMessage{SyncMessage::Accept{}});
    const std::string manifest = json(SyncMessage{HistoryManifest{}});
    const std::string records = json(test::recordsOf(HistoryArchive{}));
    const std::string done = json(SyncMessage{SyncMessage::Done{3}});
    const SyncSessionState outOfStepState = SyncSessionState::failed(SyncSession::outOfStepMessage);
    // A hello is taken by a connecting receiver and an accept by a waiting initiator; the table
    // shows manifests and records taken only while syncing. Out of turn, these end the session,
    // with the reason sent to the peer before the line closes. A done that comes early changes
    // nothing. A decline or failure from the peer closes the line without an answer. The initiator
    // answers a manifest with its own and its records; the receiver sends records alone, as its
    // manifest went out with its accept.
    return {
        {"HelloReachesApproval", Setup::receiverConnecting, json(test::hello("Phone", 5678)),
         SyncSessionState::approvalNeeded("Phone", 5678), {}},
        {"HelloOfAnotherVersion", Setup::receiverConnecting, json(test::hello("Phone", 5678, 2)),
         SyncSessionState::failed(SyncSession::otherVersionMessage),
         {std::string("failed: ") + SyncSession::otherVersionMessage}, true},
        {"AcceptWhileConnecting", Setup::receiverConnecting, accept, outOfStepState, {outOfStep}, true},
        {"ManifestWhileConnecting", Setup::receiverConnecting, manifest, outOfStepState, {outOfStep}, true},
        {"RecordsWhileConnecting", Setup::receiverConnecting, records, outOfStepState, {outOfStep}, true},
        {"DoneWhileConnecting", Setup::receiverConnecting, done, Kind::connecting, {}},
        {"HelloToTheInitiator", Setup::initiatorWaiting, json(test::hello()), outOfStepState, {outOfStep}, true},
        {"SecondHello", Setup::receiverApprovalNeeded, json(test::hello()), outOfStepState, {outOfStep}, true},
        {"AcceptToTheReceiver", Setup::receiverApprovalNeeded, accept, outOfStepState, {outOfStep}, true},
        {"ManifestBeforeTheAccept", Setup::receiverApprovalNeeded, manifest, outOfStepState, {outOfStep}, true},
        {"RecordsBeforeTheAccept", Setup::receiverApprovalNeeded, records, outOfStepState, {outOfStep}, true},
        {"AcceptReachesSyncing", Setup::initiatorWaiting, accept, Kind::syncing, {}},
        {"SecondAccept", Setup::initiatorSyncing, accept, outOfStepState, {outOfStep}, true},
        {"DeclineWhileWaiting", Setup::initiatorWaiting, json(SyncMessage{SyncMessage::Decline{}}), Kind::declined,
         {}, true},
        {"DeclineWhileSyncing", Setup::receiverSyncing, json(SyncMessage{SyncMessage::Decline{}}), Kind::declined,
         {}, true},
        {"InitiatorAnswersAManifest", Setup::initiatorSyncing, manifest, Kind::syncing, {"manifest", "records"}},
        {"ReceiverAnswersAManifest", Setup::receiverSyncing, manifest, Kind::syncing, {"records"}},
        {"RecordsAreAnsweredWithDone", Setup::receiverSyncing, records, Kind::syncing, {"done 0"}},
        {"DoneWhileWaiting", Setup::initiatorWaiting, done, SyncSessionState::waitingForApproval(4321), {}},
        {"PeerStops", Setup::initiatorWaiting, json(SyncMessage{SyncMessage::Failed{"Disk full"}}),
         SyncSessionState::failed("The other device stopped the sync: Disk full"), {}, true},
        {"PeerStopsWhileSyncing", Setup::receiverSyncing, json(SyncMessage{SyncMessage::Failed{"No"}}),
         SyncSessionState::failed("The other device stopped the sync: No"), {}, true},
        {"NotAMessage", Setup::receiverApprovalNeeded, "{\"accept\":{},\"decline\":{}}",
         SyncSessionState::failed(SyncSession::notUnderstoodMessage),
         {std::string("failed: ") + SyncSession::notUnderstoodMessage}, true},
        {"NotJson", Setup::initiatorWaiting, "\x01\x02", SyncSessionState::failed(SyncSession::notUnderstoodMessage),
         {std::string("failed: ") + SyncSession::notUnderstoodMessage}, true},
    };
}

class SyncSessionTransitionTest : public ::testing::TestWithParam<Row> {};

TEST_P(SyncSessionTransitionTest, FollowsTheRules) {
    const Row& row = GetParam();
    const bool startsSync = row.setup == Setup::initiatorWaiting || row.setup == Setup::initiatorSyncing;
    SessionHarness harness(startsSync);
    if (row.setup == Setup::receiverApprovalNeeded) harness.reachApprovalNeeded();
    if (row.setup == Setup::initiatorSyncing || row.setup == Setup::receiverSyncing) harness.reachSyncing();
    // Reaching the phase already sent messages, such as the initiator's hello; counting them here
    // leaves only the answers to the payload for the comparison.
    const std::size_t before = harness.peerLog().messages.size();

    harness.deliverRaw(row.payload);

    EXPECT_EQ(harness.session().state(), row.expected);
    EXPECT_EQ(harness.sent(before), row.sent);
    // Counts the closes since the harness was made, so a line closed twice fails the row as well.
    EXPECT_EQ(harness.peerLog().closes.size(), row.closes ? 1u : 0u);
}

// The row's name becomes the end of the test's name, as in
// Messages/SyncSessionTransitionTest.FollowsTheRules/SecondHello. GoogleTest needs these names to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Messages, SyncSessionTransitionTest, ::testing::ValuesIn(rows()),
                         [](const auto& param) { return std::string(param.param.name); });

// The hello goes out without any step by the test beyond making the harness. The initiator has no
// peer name, since the name comes with a hello and it receives none.
TEST(SyncSessionTest, TheInitiatorSaysHelloWithItsCode) {
    SessionHarness harness(true);
    EXPECT_EQ(harness.session().state(), SyncSessionState::waitingForApproval(SessionHarness::ownCode));
    ASSERT_EQ(harness.peerLog().messages.size(), 1u);
    EXPECT_EQ(SyncMessage::decode(test::bytesOf(harness.peerLog().messages[0])),
              test::hello("This Mac", SessionHarness::ownCode));
    EXPECT_EQ(harness.session().peerName(), std::nullopt);
}

// Until the hello arrives the receiver stays connecting and sends nothing. The code it then shows
// is the one from the hello, so that the users can compare the same number on both devices.
TEST(SyncSessionTest, TheReceiverShowsTheInitiatorsCodeAndName) {
    SessionHarness harness(false);
    EXPECT_EQ(harness.session().state().kind, Kind::connecting);
    EXPECT_TRUE(harness.peerLog().messages.empty());
    harness.reachApprovalNeeded();
    EXPECT_EQ(harness.session().state(), SyncSessionState::approvalNeeded("Phone", 5678));
    EXPECT_EQ(harness.session().peerName(), "Phone");
}

// A hello may name its device with 64 KB: the session keeps the name's first characters within
// the byte limit, and of one character over the limit (a letter and 32,000 combining marks) its
// first code points, so that the question still names someone.
TEST(SyncSessionTest, ALongNameInTheHelloIsCutByBytes) {
    // One visible character of 1 + 32,000 * 2 = 64,001 bytes, since combining marks join the
    // letter before them.
    std::string marks = "a";
    for (int i = 0; i < 32'000; ++i) marks += "\xCC\x81";
    // The limit is 4 * 63 = 252 bytes. "Anna " takes 5 and the huge character after it cannot fit,
    // so it goes as a whole. Where it stands first, it is cut between code points: 1 + 125 * 2 =
    // 251 bytes fit, while one more mark would end at 253, so one byte stays unused rather than
    // holding half a mark.
    const struct {
        std::string sent;
        std::string kept;
    } cases[] = {
        {std::string(64 * 1024, 'x'), std::string(SyncSession::peerNameBytesLimit, 'x')},
        {"Anna " + marks, "Anna "},                                      // the character left out whole
        {marks, marks.substr(0, SyncSession::peerNameBytesLimit - 1)},  // "a" and 125 marks of 2 bytes
        {"Anna's phone", "Anna's phone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent.substr(0, 8));
        SessionHarness harness(false);
        harness.deliver(test::hello(c.sent));
        EXPECT_EQ(harness.session().peerName(), c.kept);
        // The state carries a copy of the name, which has to be the cut one too.
        EXPECT_EQ(harness.session().state(), SyncSessionState::approvalNeeded(c.kept, 5678));
    }
}

// The reason a peer gives for stopping is shown too: of 64 KB only the first kilobyte is kept.
TEST(SyncSessionTest, ALongReasonFromThePeerIsCutByBytes) {
    // The limit of 1024 bytes counts the peer's text alone; the prefix is put in front after the
    // cut and comes on top.
    SessionHarness harness(true);
    harness.deliver(SyncMessage{SyncMessage::Failed{std::string(64 * 1024, 'r')}});
    EXPECT_EQ(harness.session().state(),
              SyncSessionState::failed(SyncSession::peerStoppedPrefix +
                                       std::string(SyncSession::peerReasonBytesLimit, 'r')));
}

// The accept has to go first: it takes the initiator to syncing, the phase in which it answers a
// manifest.
TEST(SyncSessionTest, AcceptSendsAcceptAndTheManifest) {
    SessionHarness harness(false);
    harness.reachApprovalNeeded();
    harness.session().accept();
    harness.session().accept();  // a second tap does nothing
    // The manifest is built on the worker, so it arrives only after some turns of the event loop.
    // The same wait gives a wrongly repeated accept time to show up.
    test::spinBriefly();
    EXPECT_EQ(harness.session().state().kind, Kind::syncing);
    EXPECT_EQ(harness.sent(), (std::vector<std::string>{"accept", "manifest"}));
}

TEST(SyncSessionTest, DeclineSendsDeclineAndEnds) {
    SessionHarness harness(false);
    harness.reachApprovalNeeded();
    harness.session().decline();
    // The session is already over, so this must neither reopen it nor send an accept after the
    // decline.
    harness.session().accept();
    ASSERT_TRUE(test::spinUntil([&] { return harness.peerLog().closes.size() == 1; }));
    EXPECT_EQ(harness.session().state().kind, Kind::declined);
    EXPECT_EQ(harness.sent(), (std::vector<std::string>{"decline"}));
}

// Covers an initiator waiting for the other user and a receiver still without a hello; in neither
// phase is there a question for this user to answer.
TEST(SyncSessionTest, AnswersOutsideApprovalDoNothing) {
    for (const bool startsSync : {true, false}) {
        SessionHarness harness(startsSync);
        const SyncSessionState before = harness.session().state();
        harness.session().accept();
        harness.session().decline();
        test::spinBriefly();
        EXPECT_EQ(harness.session().state(), before);
        // The one message of the initiator is its hello.
        EXPECT_EQ(harness.peerLog().messages.size(), startsSync ? 1u : 0u);
        EXPECT_TRUE(harness.peerLog().closes.empty());
    }
}

// The second cancel finds the session over and must not send another failure. sent(1) leaves out
// the hello.
TEST(SyncSessionTest, CancelTellsThePeerOnce) {
    SessionHarness harness(true);
    harness.session().cancel();
    harness.session().cancel();
    ASSERT_TRUE(test::spinUntil([&] { return harness.peerLog().closes.size() == 1; }));
    EXPECT_EQ(harness.session().state(), SyncSessionState::failed(SyncSession::cancelledMessage));
    EXPECT_EQ(harness.sent(1), (std::vector<std::string>{std::string("failed: ") + SyncSession::cancelledMessage}));
}

TEST(SyncSessionTest, AMessageAfterTheEndIsIgnored) {
    SessionHarness harness(true);
    // The late message is on its way when the session ends.
    harness.peer().send(SyncMessage{SyncMessage::Done{5}}.encode());
    // There is no spin between the send and this call, so the session ends before the done is
    // delivered. When it does arrive, it must neither change the state nor draw an answer.
    harness.session().cancel();
    test::spinBriefly();
    EXPECT_EQ(harness.session().state(), SyncSessionState::failed(SyncSession::cancelledMessage));
    EXPECT_EQ(harness.sent(1), (std::vector<std::string>{std::string("failed: ") + SyncSession::cancelledMessage}));
}

// With the line gone there is nobody to tell, so the number of messages at the peer must stay as
// it was before the break.
TEST(SyncSessionTest, ALostLineFailsWithoutAWord) {
    SessionHarness harness(false);
    harness.reachSyncing();
    const std::size_t sent = harness.peerLog().messages.size();
    harness.peer().breakLine("reset by peer");
    ASSERT_TRUE(test::spinUntil([&] { return harness.session().isOver(); }));
    EXPECT_EQ(harness.session().state(), SyncSessionState::failed(SyncSession::connectionLostMessage));
    EXPECT_EQ(harness.peerLog().messages.size(), sent);
}

TEST(SyncSessionTest, AFrameOverTheLimitEndsTheLineWithoutAnswer) {
    SessionHarness harness(false);
    // Has to be set before the delivery. The name alone has 64 characters, so the hello is over 16
    // bytes however it is encoded. The session sees a lost line, not a bad message, and therefore
    // sends no reason, unlike with a payload that arrives but cannot be decoded.
    harness.line().setReceiveLimit(16);
    harness.deliver(test::hello(std::string(64, 'x')));
    ASSERT_TRUE(test::spinUntil([&] { return harness.session().isOver(); }));
    EXPECT_EQ(harness.session().state(), SyncSessionState::failed(SyncSession::connectionLostMessage));
    EXPECT_TRUE(harness.peerLog().messages.empty());
}

TEST(SyncSessionTest, AMessageThatCannotBeEncodedEndsWithoutTellingThePeer) {
    // The byte 0xFF occurs in no UTF-8 text, and the initiator's hello carries this name. Encoding
    // fails as the session starts, so it has failed by the time the harness is ready. The line is
    // still closed, but without a message.
    SessionHarness harness(true, "Mac \xff");  // not UTF-8
    ASSERT_EQ(harness.session().state().kind, Kind::failed);
    EXPECT_TRUE(harness.session().state().message.starts_with(SyncSession::notPreparedPrefix))
        << harness.session().state().message;
    ASSERT_TRUE(test::spinUntil([&] { return harness.peerLog().closes.size() == 1; }));
    EXPECT_TRUE(harness.peerLog().messages.empty());
}

// Tries it both before the hello and while the user is being asked. The accept alone ends the
// session as out of step; the manifest and records after it reach a session that is over. The
// archive holds one test, so an import would show as a count of 1.
TEST(SyncSessionTest, APeerThatSkipsTheAcceptImportsNothing) {
    HistoryArchive archive;
    archive.lungTests = {test::lungTestEntry(Date{100})};
    for (const bool hello : {false, true}) {
        SessionHarness harness(false);
        if (hello) harness.reachApprovalNeeded();
        harness.deliver(SyncMessage{SyncMessage::Accept{}});  // the peer cannot accept for this user
        harness.deliver(SyncMessage{HistoryManifest{}});
        harness.deliver(test::recordsOf(archive));
        EXPECT_EQ(harness.session().state(), SyncSessionState::failed(SyncSession::outOfStepMessage));
        EXPECT_EQ(test::recordCount(harness.store()), 0u);
    }
}

TEST(SyncSessionTest, AFailedImportLeavesNoRecords) {
    SessionHarness harness(false);
    harness.reachSyncing();
    HistoryArchive archive;
    archive.lungTests = {test::lungTestEntry(Date{100}), test::lungTestEntry(Date{200})};
    // The exercise has nothing but its id and makes the import fail. The two lung tests beside it
    // are fine, so a store with 0 records and not 2 shows that an import is saved as a whole or
    // not at all.
    archive.customExercises = {{9000002, test::bytesOf(R"({"id": 9000002})"), Date{10}, Date{10}}};
    harness.deliver(test::recordsOf(archive));
    ASSERT_EQ(harness.session().state().kind, Kind::failed);
    EXPECT_TRUE(harness.session().state().message.starts_with(SyncSession::notSavedPrefix));
    // The peer is sent the same text that the user sees.
    EXPECT_EQ(harness.sent().back(), "failed: " + harness.session().state().message);
    EXPECT_EQ(test::recordCount(harness.store()), 0u);
}

TEST(SyncSessionTest, AHistoryThatCannotBeReadFailsAndTellsThePeer) {
    SessionHarness harness(false);
    HistoryArchive unreadable;
    unreadable.apnea = {test::apneaEntry(Date{-1e300})};  // a date without a key
    // The store has to be filled before the accept, since accepting is what starts the reading of
    // the history. The accept itself is sent before that reading fails, so the peer gets both
    // messages.
    test::fillStore(harness.store(), unreadable);
    harness.reachApprovalNeeded();
    harness.session().accept();
    test::spinBriefly();
    ASSERT_EQ(harness.session().state().kind, Kind::failed);
    EXPECT_TRUE(harness.session().state().message.starts_with(SyncSession::notReadPrefix))
        << harness.session().state().message;
    EXPECT_EQ(harness.sent(), (std::vector<std::string>{"accept", "failed: " + harness.session().state().message}));
}

TEST(SyncSessionTest, RecordsThatAreNoHistoryFileFail) {
    SessionHarness harness(true);
    harness.reachSyncing();
    // The message is a proper records message and decodes; only the file inside is of another
    // format. So the failure is one of saving, not of a message that was not understood.
    harness.deliver(SyncMessage{SyncMessage::Records{test::bytesOf(R"({"format":"other"})")}});
    EXPECT_EQ(harness.session().state(),
              SyncSessionState::failed(std::string(SyncSession::notSavedPrefix) +
                                       HistoryArchive::ArchiveError::notAnArchive().what()));
}

// The done goes out after the records are in the store, so losing the line later takes nothing
// back. The session still fails, because the exchange was not complete.
TEST(SyncSessionTest, ALineLostAfterTheImportKeepsTheRecords) {
    SessionHarness harness(false);
    harness.reachSyncing();
    HistoryArchive archive;
    archive.apnea = {test::apneaEntry(Date{300})};
    harness.deliver(test::recordsOf(archive));
    EXPECT_EQ(harness.sent().back(), "done 1");
    harness.peer().breakLine("gone");
    ASSERT_TRUE(test::spinUntil([&] { return harness.session().isOver(); }));
    EXPECT_EQ(harness.session().state(), SyncSessionState::failed(SyncSession::connectionLostMessage));
    EXPECT_EQ(test::recordCount(harness.store()), 1u);
}

// The receiver gives a silent connection thirty seconds on the clock.
TEST(SyncSessionTest, AReceiverWithoutHelloGivesUpAfterThirtySeconds) {
    SessionHarness harness(false);
    // 29.9 seconds are still within the limit; the next 0.1 makes 30, and the timer fires at the
    // limit itself. The peer gets no reason, only the end of the line.
    harness.clock().advance(29.9);
    EXPECT_EQ(harness.session().state().kind, Kind::connecting);
    harness.clock().advance(0.1);
    EXPECT_EQ(harness.session().state(), SyncSessionState::failed(SyncSession::connectionLostMessage));
    ASSERT_TRUE(test::spinUntil([&] { return harness.peerLog().closes.size() == 1; }));
    EXPECT_TRUE(harness.peerLog().messages.empty());
}

// The hello comes after 20 of the 30 seconds. A timer left running would end the session 10
// seconds later, while the user is still comparing the code; the hour shows that the question
// itself has no limit.
TEST(SyncSessionTest, AHelloStopsTheTimer) {
    SessionHarness harness(false);
    harness.clock().advance(20);
    harness.reachApprovalNeeded();
    harness.clock().advance(3600);
    EXPECT_EQ(harness.session().state(), SyncSessionState::approvalNeeded("Phone", 5678));
}

// After Accept a peer that falls silent no longer leaves the session syncing for ever; every
// message from it gives the line its time again.
TEST(SyncSessionTest, ASilentPeerWhileSyncingIsGivenUp) {
    for (const bool startsSync : {false, true}) {
        SCOPED_TRACE(startsSync ? "initiator" : "receiver");
        SessionHarness harness(startsSync);
        harness.reachSyncing();
        const std::size_t sentBefore = harness.sent().size();
        harness.clock().advance(SyncSession::exchangeTimeoutSeconds - 1);
        // This done arrives at 119 seconds and starts the 120 anew. After another 119 the clock is
        // at 238 and the session is still syncing; one more second completes the silence. A done
        // alone does not finish the session, as the peer's records are still to come.
        harness.deliver(SyncMessage{SyncMessage::Done{0}});
        harness.clock().advance(SyncSession::exchangeTimeoutSeconds - 1);
        EXPECT_EQ(harness.session().state().kind, Kind::syncing);
        harness.clock().advance(1);
        EXPECT_EQ(harness.session().state(), SyncSessionState::failed(SyncSession::connectionLostMessage));
        ASSERT_TRUE(test::spinUntil([&] { return harness.peerLog().closes.size() == 1; }));
        EXPECT_EQ(harness.sent().size(), sentBefore);
    }
}

// The hello timeout is for receivers and the exchange timeout for syncing, so neither runs here:
// the other user may take as long as needed to answer.
TEST(SyncSessionTest, TheInitiatorWaitsWithoutTimeLimit) {
    SessionHarness harness(true);
    harness.clock().advance(3600);
    EXPECT_EQ(harness.session().state(), SyncSessionState::waitingForApproval(SessionHarness::ownCode));
}

}  // namespace
}  // namespace ventaro
