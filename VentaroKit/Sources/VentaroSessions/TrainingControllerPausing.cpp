// Pausing and resuming a training session, and the trainer's loss and return.

#include "VentaroSessions/TrainingController.h"

namespace ventaro {

void TrainingController::enterPause(SessionPause reason) {
    // A trainer lost during a pause by the user keeps the time the first pause began.
    timeline_.pause(mainClock_.now());
    setPauseReason(reason);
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
    const bool wasLong = timeline_.endPause(mainClock_.now());
    const bool trainerReturned = *pauseReason_ == SessionPause::trainerBack;
    setPauseReason(std::nullopt);
    if (isTimerOnly()) {
        timeline_.resume();
    } else if (phase_ == Phase::zeroing) {
        startZeroing();
    } else if (trainerReturned || wasLong) {
        // The pacer, the traces and the session time are kept; the session goes on where it
        // stopped once the new zero is found.
        timeline_.rezero();
        setPhase(Phase::zeroing);
        sources_.trainer().resetBaseline();
    } else {
        timeline_.resume();
    }
}

void TrainingController::startZeroing() {
    timeline_.restartZeroing();
    sources_.trainer().resetBaseline();
}

void TrainingController::trainerLost() {
    if (!isDone()) enterPause(SessionPause::trainerLost);
}

void TrainingController::trainerBack() {
    if (pauseReason_ != SessionPause::trainerLost) return;
    if (phase_ == Phase::zeroing && !timeline_.isRezeroing()) {
        // The first zeroing simply starts over.
        timeline_.endPause(mainClock_.now());
        setPauseReason(std::nullopt);
        startZeroing();
        return;
    }
    setPauseReason(SessionPause::trainerBack);
}

}  // namespace ventaro
