#pragma once

// Where a TIRE test or a breath game stands, for its screen.

namespace ventaro {

enum class GamePhase {
    idle,      // not started, or stopped before anything was recorded
    zeroing,   // the trainer is being zeroed; no sample has been delivered yet
    running,   // samples flow into the test or game
    finished,  // over, or stopped after something was recorded
};

// The phase after the user stops: a session that recorded something keeps it as finished; one
// that did not goes back to idle. Idle and finished stay as they are.
constexpr GamePhase stoppedPhase(GamePhase phase, bool recorded) {
    if (phase != GamePhase::zeroing && phase != GamePhase::running) return phase;
    return recorded ? GamePhase::finished : GamePhase::idle;
}

}  // namespace ventaro
