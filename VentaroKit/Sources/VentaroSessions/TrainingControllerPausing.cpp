// Pausing and resuming a training session, and the trainer's loss and return.

#include "VentaroSessions/TrainingController.h"

namespace ventaro {

void TrainingController::enterPause(SessionPause reason) {
    clock_.pause();
    setPauseReason(reason);
    // A trainer lost during a pause by the user keeps the time the first pause began.
    if (!pausedAt_) pausedAt_ = mainClock_.now();
}

void TrainingController::pause() {
    if (canPause()) enterPause(SessionPause::byUser);
}

void TrainingController::togglePause() {
    if (isDone()) return;
    if (isPaused())
        resume();
    else
        pause();
}

void TrainingController::resume() {
    // A finished session has nothing left to resume; a lost trainer must stream again first.
    if (isDone() || !pauseReason_ || *pauseReason_ == SessionPause::trainerLost) return;
    const bool wasLong = pausedAt_ && SessionClock::needsRezero(mainClock_.now() - *pausedAt_, false);
    const bool trainerReturned = *pauseReason_ == SessionPause::trainerBack;
    setPauseReason(std::nullopt);
    pausedAt_.reset();
    if (isTimerOnly_) {
        clock_.resume();
    } else if (phase_ == Phase::zeroing) {
        startZeroing();
    } else if (trainerReturned || wasLong) {
        // The pacer, the traces and the session time are kept; the session goes on where it
        // stopped once the new zero is found.
        isRezeroing_ = true;
        setPhase(Phase::zeroing);
        startZeroing();
    } else {
        clock_.resume();
    }
}

void TrainingController::startZeroing() {
    zeroing_ = Zeroing::forSession();
    device_.resetBaseline();
}

void TrainingController::trainerLost() {
    if (!isDone()) enterPause(SessionPause::trainerLost);
}

void TrainingController::trainerBack() {
    if (pauseReason_ != SessionPause::trainerLost) return;
    if (phase_ == Phase::zeroing && !isRezeroing_) {
        // The first zeroing simply starts over.
        setPauseReason(std::nullopt);
        pausedAt_.reset();
        startZeroing();
        return;
    }
    setPauseReason(SessionPause::trainerBack);
}

}  // namespace ventaro
