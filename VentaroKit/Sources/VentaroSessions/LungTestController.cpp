/*
 * Turns trainer readings into steps of the test through a switch on the phase: while zeroing they
 * settle the step's zero, while running they become samples for the run and the trace. When the
 * run has both breaths it is stored, and the phase moves to the next step's dials or, after the
 * third, to the result. A pause leaves the phase alone and is kept beside it, so resume() needs
 * both to choose between going on and zeroing again. The reading callback goes when a step ends,
 * the watch when the test finishes or is cancelled.
 */
#include "VentaroSessions/LungTestController.h"

#include <utility>

#include "VentaroPlatform/AssignIfChanged.h"
#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {
namespace {

std::optional<LungTestStep> nextStep(LungTestStep step) {
    switch (step) {
        case LungTestStep::breathOutStrength:
            return LungTestStep::breathInStrength;
        case LungTestStep::breathInStrength:
            return LungTestStep::lungCapacity;
        case LungTestStep::lungCapacity:
            break;
    }
    return std::nullopt;
}

}  // namespace

LungTestController::LungTestController(Clock& clock, VentaroDevice& device, QObject* parent)
    : QObject(parent), clock_(clock), device_(device) {}

LungTestController::~LungTestController() = default;

// Phase::finished() carries lungCapacity as a filler, so the step is hidden once the test is over.
std::optional<LungTestStep> LungTestController::currentStep() const {
    if (phase_.kind == Phase::Kind::finished) return std::nullopt;
    return phase_.step;
}

// Steps

void LungTestController::startStep() {
    if (phase_.kind != Phase::Kind::setDial || !device_.isStreaming()) return;
    const LungTestStep step = phase_.step;
    timeline_ = SessionTimeline();
    trace_.reset();
    emit traceChanged();
    // Replaced here and not when a step ends, so the last step's figures stay up while the user
    // sets the next dials.
    run_.emplace(step);
    emit runChanged();
    setPhase(Phase::zeroing(step));
    device_.resetBaseline();
    device_.setOnReading(weakCallback(this, &LungTestController::handle));
    if (!watch_)
        watch_ = std::make_unique<TrainerWatch>(clock_, device_, weakCallback(this, &LungTestController::trainerLost),
                                                weakCallback(this, &LungTestController::trainerBack));
}

void LungTestController::handle(const PressureReading& reading) {
    switch (phase_.kind) {
        case Phase::Kind::zeroing:
            // A paused zeroing takes nothing, so a lost trainer's last readings cannot settle it.
            if (!pauseReason_) zero(reading, phase_.step);
            break;
        case Phase::Kind::running:
            // No pause check is needed here: measure() drops a reading for which the time line
            // gives no time, as it does during a pause.
            measure(reading, phase_.step);
            break;
        case Phase::Kind::setDial:
        case Phase::Kind::finished:
            break;
    }
}

void LungTestController::zero(const PressureReading& reading, LungTestStep step) {
    // The step's own dials, whatever the user actually set.
    const std::optional<Zeroing::Result> found =
        timeline_.zero(reading, device_.protocolVersion(), device_.deviceName(), dial(step));
    if (!found) return;
    // An unstable zero still starts the step; the flag follows the latest zeroing.
    assignIfChanged(zeroWasUnstable_, !found->isStable(), this, &LungTestController::zeroWasUnstableChanged);
    setPhase(Phase::running(step));
}

void LungTestController::measure(const PressureReading& reading, LungTestStep step) {
    if (!timeline_.flow()) return;
    const std::optional<Milliseconds> time = timeline_.time(reading);
    if (!time || !run_) return;
    const BreathSample sample = timeline_.flow()->sample(reading.pressure, Seconds(*time).count());
    // The sample takes seconds and the run milliseconds: a reading 20 ms into the step is 0.02 in
    // one and 20 in the other.
    run_->update(sample, time->count());
    trace_.append(sample);
    emit traceChanged();
    emit runChanged();
    if (run_->breathIndex() >= 2) finish(step, *run_);
}

void LungTestController::finish(LungTestStep step, const LungTestStepRun& run) {
    clearReadingCallback();
    // run refers to run_, so the copy is made before any signal gives a slot the chance to clear
    // it through restart().
    completed_.insert_or_assign(step, run);
    if (const std::optional<LungTestStep> next = nextStep(step)) {
        setPhase(Phase::setDial(*next));
        return;
    }
    const auto breathOut = completed_.find(LungTestStep::breathOutStrength);
    const auto breathIn = completed_.find(LungTestStep::breathInStrength);
    const auto capacity = completed_.find(LungTestStep::lungCapacity);
    if (breathOut != completed_.end() && breathIn != completed_.end() && capacity != completed_.end()) {
        result_ = LungTestResult::fromRuns(breathOut->second, breathIn->second, capacity->second);
        emit resultChanged();
    }
    assignIfChanged(finishedAt_, std::optional(clock_.now()), this, &LungTestController::finishedAtChanged);
    stopWatch();
    // Last, so that a slot on phaseChanged finds the result and the finish time in place.
    setPhase(Phase::finished());
}

void LungTestController::retryStep() {
    if (phase_.kind == Phase::Kind::finished) return;
    clearReadingCallback();
    clearPause();
    setPhase(Phase::setDial(phase_.step));
}

void LungTestController::restart() {
    clearReadingCallback();
    clearPause();
    completed_.clear();
    assignIfChanged(result_, std::nullopt, this, &LungTestController::resultChanged);
    assignIfChanged(finishedAt_, std::nullopt, this, &LungTestController::finishedAtChanged);
    if (run_) {
        run_.reset();
        emit runChanged();
    }
    setPhase(Phase::setDial(LungTestStep::breathOutStrength));
}

// After a cancel in mid-step, startStep() does nothing until retryStep() or restart() brings the
// phase back to setDial.
void LungTestController::cancel() {
    clearReadingCallback();
    stopWatch();
}

void LungTestController::stopWatch() {
    if (!watch_) return;
    watch_->stop();
    watch_.reset();
}

// Pausing, and the trainer's loss and return

void LungTestController::enterPause(SessionPause reason) {
    // A trainer lost during a pause by the user keeps the time the first pause began.
    timeline_.pause(clock_.now());
    setPauseReason(reason);
}

void LungTestController::pause() {
    if (canPause()) enterPause(SessionPause::byUser);
}

void LungTestController::togglePause() {
    if (isPaused())
        resume();
    else
        pause();
}

void LungTestController::resume() {
    if (!pauseReason_ || *pauseReason_ == SessionPause::trainerLost) return;
    // Read before the reason is cleared below.
    const bool trainerReturned = *pauseReason_ == SessionPause::trainerBack;
    const bool wasLong = timeline_.endPause(clock_.now());
    setPauseReason(std::nullopt);
    switch (phase_.kind) {
        case Phase::Kind::setDial:
        case Phase::Kind::finished:
            break;
        case Phase::Kind::zeroing:
            restartZeroing();
            break;
        case Phase::Kind::running:
            // A pause of 29.9 s goes on with the old zero and one of 30 s does not; a trainer that
            // was away is zeroed again however short its absence.
            if (trainerReturned || wasLong) {
                // The run and the trace stay; the step goes on where it stopped once the new zero
                // is found.
                timeline_.rezero();
                setPhase(Phase::zeroing(phase_.step));
                device_.resetBaseline();
            } else {
                timeline_.resume();
            }
            break;
    }
}

void LungTestController::restartZeroing() {
    timeline_.restartZeroing();
    device_.resetBaseline();
}

void LungTestController::trainerLost() {
    if (phase_.kind != Phase::Kind::finished) enterPause(SessionPause::trainerLost);
}

void LungTestController::trainerBack() {
    if (pauseReason_ != SessionPause::trainerLost) return;
    // Nothing is measured before the first zero, so that zeroing can start over unasked. A later
    // one comes in the middle of a step, so the user must be ready and resume.
    const bool firstZeroing = phase_.kind == Phase::Kind::zeroing && !timeline_.isRezeroing();
    if (phase_.kind == Phase::Kind::setDial || firstZeroing) {
        timeline_.endPause(clock_.now());
        setPauseReason(std::nullopt);
        if (firstZeroing) restartZeroing();
        return;
    }
    // The time line is still paused, so resume() measures the pause from its beginning.
    setPauseReason(SessionPause::trainerBack);
}

void LungTestController::clearPause() {
    // The step's time line is replaced by the next step start; only the pause is forgotten here.
    timeline_.endPause(clock_.now());
    // A trainer that is still away keeps its pause, which trainerBack() lifts once it returns.
    setPauseReason(watch_ && watch_->isLost() ? std::optional(SessionPause::trainerLost) : std::nullopt);
}

// Single-value observable state notifies only on a change.

void LungTestController::setPhase(Phase phase) {
    assignIfChanged(phase_, phase, this, &LungTestController::phaseChanged);
}

void LungTestController::setPauseReason(std::optional<SessionPause> reason) {
    assignIfChanged(pauseReason_, reason, this, &LungTestController::pauseReasonChanged);
}

}  // namespace ventaro
