/*
 * Runs a SyncSession on one end of an in-memory channel pair while the test speaks for the other
 * end. A delivered message goes out through the peer, then the event loop turns until the session
 * reports no work. What the session sends back collects in the peer's log, from which it is
 * decoded and described for comparison. The reach methods chain such steps to bring the session
 * into a given state, and assert that it got there.
 */
#include "VentaroSync/SyncSessionTestSupport.h"

#include <gtest/gtest.h>

#include "VentaroStorage/ModelContext.h"

namespace ventaro {

void PrintTo(const SyncSessionState& state, std::ostream* out) {
    // The kind's number is the index, so the names must stand in the enum's order, and a new kind
    // needs its name here too.
    static constexpr const char* names[] = {"waitingForApproval", "approvalNeeded", "finished", "failed",
                                            "connecting",         "syncing",        "declined"};
    *out << names[int(state.kind)] << "(code " << state.code << ", peer \"" << state.peerName << "\", added "
         << state.addedHere << "/" << state.addedThere << ", \"" << state.message << "\")";
}

}  // namespace ventaro

namespace ventaro::test {

std::string describe(const SyncMessage& message) {
    struct Describe {
        std::string operator()(const SyncMessage::Hello&) const { return "hello"; }
        std::string operator()(const SyncMessage::Accept&) const { return "accept"; }
        std::string operator()(const SyncMessage::Decline&) const { return "decline"; }
        std::string operator()(const HistoryManifest&) const { return "manifest"; }
        std::string operator()(const SyncMessage::Records&) const { return "records"; }
        std::string operator()(const SyncMessage::Done& done) const {
            return "done " + std::to_string(done.added);
        }
        std::string operator()(const SyncMessage::Failed& failed) const { return "failed: " + failed.reason; }
    };
    // std::visit needs an overload for each alternative, so a new kind of message does not compile
    // until it is described here.
    return std::visit(Describe{}, message.value);
}

SyncMessage hello(std::string deviceName, std::int64_t code, std::int64_t version) {
    return SyncMessage{SyncMessage::Hello{version, std::move(deviceName), code}};
}

SyncMessage recordsOf(const HistoryArchive& archive) {
    const std::string file = archive.encoded();
    return SyncMessage{SyncMessage::Records{Bytes(file.begin(), file.end())}};
}

std::size_t recordCount(ModelContainer& store) {
    auto context = store.mainContext().freshContext();
    return HistoryArchive::snapshot(*context, Date{}).recordCount();
}

SessionHarness::SessionHarness(bool startsSync, std::string deviceName)
    : store_(openStore(folder_.path() / "history.store")), startsSync_(startsSync) {
    auto [mine, theirs] = InMemorySyncChannel::pair();
    // Taken now because mine is moved into the session below; the pointer owns nothing.
    line_ = mine.get();
    peer_ = std::move(theirs);
    // The log is attached and the peer started before the session exists, so that messages sent
    // from the session's start on are recorded.
    peerLog_.attach(*peer_);
    peer_->start();
    session_ = std::make_unique<SyncSession>(std::move(mine), store_.mainContext(), std::move(deviceName),
                                             startsSync, ownCode, clock_);
    session_->start();
    spinBriefly();
}

void SessionHarness::deliver(const SyncMessage& message) {
    peer_->send(message.encode());
    settle();
}

void SessionHarness::deliverRaw(const std::string& payload) {
    peer_->send(bytesOf(payload));
    settle();
}

void SessionHarness::settle() {
    // The worker's part may take longer than a few turns on a busy machine.
    spinBriefly();
    // The turns before this let a delivered message arrive: a session that has not seen it yet may
    // report no work and end the wait at once. The turns after it let the outcome travel on.
    spinUntil([this] { return !session_->isWorking(); });
    spinBriefly();
}

// With hello and manifest logged, sent(1) gives only the manifest; an index at or past the log's
// end gives an empty list.
std::vector<std::string> SessionHarness::sent(std::size_t from) const {
    std::vector<std::string> described;
    for (std::size_t i = from; i < peerLog_.messages.size(); ++i)
        described.push_back(describe(SyncMessage::decode(bytesOf(peerLog_.messages[i]))));
    return described;
}

void SessionHarness::reachApprovalNeeded() {
    ASSERT_FALSE(startsSync_);
    deliver(hello());
    ASSERT_EQ(session_->state().kind, SyncSessionState::Kind::approvalNeeded);
}

void SessionHarness::reachSyncing() {
    if (startsSync_) {
        // An initiator waits for the peer's accept, while a receiver first needs a hello and then
        // its own user's side to accept.
        deliver(SyncMessage{SyncMessage::Accept{}});
    } else {
        reachApprovalNeeded();
        session_->accept();
        settle();
    }
    ASSERT_EQ(session_->state().kind, SyncSessionState::Kind::syncing);
}

}  // namespace ventaro::test
