#pragma once

// A session under test on one end of an in-memory line, with the test playing the other device
// on the other end, and helpers to build and read the messages that cross.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/ModelContainer.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroSync/InMemorySyncChannel.h"
#include "VentaroSync/SyncChannelTestSupport.h"
#include "VentaroSync/SyncMessage.h"
#include "VentaroSync/SyncSession.h"

namespace ventaro {

// Readable states in test failures.
void PrintTo(const SyncSessionState& state, std::ostream* out);

}  // namespace ventaro

namespace ventaro::test {

// "hello", "accept", …; a failed message also carries its text: "failed: <text>".
std::string describe(const SyncMessage& message);

SyncMessage hello(std::string deviceName = "Phone", std::int64_t code = 5678, std::int64_t version = 1);
SyncMessage recordsOf(const HistoryArchive& archive);

// How many records of the four dated kinds and custom exercises a store holds.
std::size_t recordCount(ModelContainer& store);

class SessionHarness {
public:
    static constexpr std::int64_t ownCode = 4321;

    explicit SessionHarness(bool startsSync, std::string deviceName = "This Mac");

    SyncSession& session() { return *session_; }
    ModelContainer& store() { return store_; }
    ManualClock& clock() { return clock_; }
    InMemorySyncChannel& peer() { return *peer_; }
    // The session's own end, while the session holds it.
    InMemorySyncChannel& line() { return *line_; }
    const ChannelLog& peerLog() const { return peerLog_; }

    // The other device sends; waits until the session could have handled it.
    void deliver(const SyncMessage& message);
    void deliverRaw(const std::string& payload);
    // What the session sent so far, described, starting at the given index.
    std::vector<std::string> sent(std::size_t from = 0) const;

    // A receiver that got hello; a receiver that also accepted; an initiator that was accepted.
    void reachApprovalNeeded();
    void reachSyncing();
    // Turns the event loop until the session's messages and its work off the main thread ran out.
    void settle();

private:
    ManualClock clock_{Date{800'000'000}};
    TemporaryFolder folder_;
    ModelContainer store_;
    std::unique_ptr<InMemorySyncChannel> peer_;
    InMemorySyncChannel* line_ = nullptr;
    ChannelLog peerLog_;
    bool startsSync_;
    std::unique_ptr<SyncSession> session_;
};

}  // namespace ventaro::test
