/*
 * Turns audio interruptions and app lifecycle changes into pauses and resumes of the controller. A
 * flag set when an interruption pauses the session is needed for its end to resume it. The
 * repeating background check and the return to the foreground share one test of the last reading's
 * age. Each handler looks the controller up anew and does nothing once it is gone.
 */
#include "VentaroSessions/TrainingSystemEvents.h"

#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {

TrainingSystemEvents::TrainingSystemEvents(TrainingController& controller, Clock& clock, AudioSession& session,
                                           AppLifecycle& lifecycle, QObject* parent)
    : QObject(parent), controller_(&controller), clock_(clock), observers_(std::make_unique<QObject>()) {
    // As the context of all four connections, this object ends them together when it is destroyed.
    QObject* context = observers_.get();
    connect(&session, &AudioSession::interruptionBegan, context, [this] { interruptionBegan(); });
    connect(&session, &AudioSession::interruptionEnded, context,
            [this](bool shouldResume) { interruptionEnded(shouldResume); });
    connect(&lifecycle, &AppLifecycle::didEnterBackground, context, [this] { enteredBackground(); });
    connect(&lifecycle, &AppLifecycle::willEnterForeground, context, [this] { enteringForeground(); });
}

TrainingSystemEvents::~TrainingSystemEvents() = default;

void TrainingSystemEvents::stop() {
    // The repeating check is no connection of the context, so it has to be cancelled separately.
    observers_.reset();
    backgroundCheck_.cancel();
}

void TrainingSystemEvents::interruptionBegan() {
    TrainingController* controller = controller_.data();
    // Returning here leaves the flag unset, so the end of the interruption does not lift a pause
    // that was there before it.
    if (!controller || controller->phase() != TrainingController::Phase::running || controller->isPaused()) return;
    controller->pause();
    pausedForInterruption_ = true;
}

void TrainingSystemEvents::interruptionEnded(bool shouldResume) {
    TrainingController* controller = controller_.data();
    // Only a pause of our own: the user may have resumed, or the trainer been lost, meanwhile.
    if (controller && shouldResume && pausedForInterruption_ && controller->pauseReason() == SessionPause::byUser)
        controller->resume();
    // Cleared whatever the outcome, so a second end without a new beginning resumes nothing.
    pausedForInterruption_ = false;
}

void TrainingSystemEvents::enteredBackground() {
    backgroundCheck_ = clock_.scheduleRepeating(backgroundCheckInterval,
                                                weakCallback(this, &TrainingSystemEvents::pauseIfReadingsStopped));
}

void TrainingSystemEvents::enteringForeground() {
    backgroundCheck_.cancel();
    pauseIfReadingsStopped();
}

void TrainingSystemEvents::pauseIfReadingsStopped() {
    TrainingController* controller = controller_.data();
    if (!controller || controller->isTimerOnly() || controller->phase() != TrainingController::Phase::running ||
        controller->isPaused())
        return;
    const std::optional<Date>& last = controller->lastReadingDate();
    // Without any reading the readings count as stopped long ago.
    if (!last || clock_.now() - *last > readingsTimeout) controller->pause();
}

}  // namespace ventaro
