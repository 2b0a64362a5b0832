#pragma once

// Where one exchange of history with another device stands, as its screen shows it. A failure
// carries the text the user sees.

#include <cstdint>
#include <string>
#include <utility>

namespace ventaro {

struct SyncSessionState {
    enum class Kind {
        waitingForApproval,  // this device asked; the other user has to answer
        approvalNeeded,      // the other device asked; this user has to answer
        finished,
        failed,
        connecting,  // the other device connected; its hello has not arrived yet
        syncing,
        declined
    };

    static SyncSessionState waitingForApproval(std::int64_t code) {
        SyncSessionState state(Kind::waitingForApproval);
        state.code = code;
        return state;
    }
    static SyncSessionState approvalNeeded(std::string peerName, std::int64_t code) {
        SyncSessionState state(Kind::approvalNeeded);
        state.peerName = std::move(peerName);
        state.code = code;
        return state;
    }
    static SyncSessionState finished(std::int64_t addedHere, std::int64_t addedThere) {
        SyncSessionState state(Kind::finished);
        state.addedHere = addedHere;
        state.addedThere = addedThere;
        return state;
    }
    static SyncSessionState failed(std::string message) {
        SyncSessionState state(Kind::failed);
        state.message = std::move(message);
        return state;
    }

    SyncSessionState(Kind state = Kind::connecting) : kind(state) {}  // NOLINT: a state is its kind

    // Finished, failed and declined never change again.
    bool isOver() const { return kind == Kind::finished || kind == Kind::failed || kind == Kind::declined; }

    Kind kind;
    std::int64_t code = 0;        // waitingForApproval, approvalNeeded
    std::string peerName;         // approvalNeeded
    std::int64_t addedHere = 0;   // finished
    std::int64_t addedThere = 0;  // finished
    std::string message;          // failed

    friend bool operator==(const SyncSessionState&, const SyncSessionState&) = default;
};

}  // namespace ventaro
