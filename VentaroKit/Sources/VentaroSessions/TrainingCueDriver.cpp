/*
 * Follows one training controller and turns its changes into sounds and callback events. start
 * judges the current state once and then watches the controller's signals; each burst of changes
 * leads to update, which handles a pause first, then the connection, then the instruction. For the
 * instruction it compares a snapshot with the previous one and lets the planner name the cues,
 * which are played and then reported. The event callback may stop or delete the driver, so after
 * each send that is followed by more work the result decides whether members may still be touched.
 */
#include "VentaroSessions/TrainingCueDriver.h"

#include <cmath>
#include <utility>
#include <variant>

#include "VentaroCore/CueLanguage.h"
#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {

// The controller is held in a QPointer, which turns null when the controller is destroyed; that is
// why the methods below test it before use.
TrainingCueDriver::TrainingCueDriver(TrainingController& controller, CueDriverContext context,
                                     AudioSettings settings, SessionCueCallback onEvent, QObject* parent)
    : CueDriver(std::move(context), std::move(settings), std::move(onEvent), parent), controller_(&controller) {}

TrainingCueDriver::~TrainingCueDriver() = default;

TrainingCuePlanner::Snapshot TrainingCueDriver::snapshot(const TrainingController& controller) {
    const std::optional<double> secondsLeft = controller.instructionSecondsLeft();
    // Rounding up makes 4.51 s and 4.2 s both 5, so changes within one second give equal snapshots
    // and update can drop them. A finished session still counts as running, since only zeroing
    // does not.
    return {
        .running = controller.phase() != TrainingController::Phase::zeroing,
        .isDone = controller.isDone(),
        .segmentsDone = controller.instructionIndex(),
        .text = controller.instruction(),
        .segmentLength = controller.instructionLength(),
        .secondsLeft = secondsLeft ? std::optional(std::ceil(*secondsLeft)) : std::nullopt,
    };
}

void TrainingCueDriver::start() {
    TrainingController* controller = controller_.data();
    if (active_ || !controller) return;
    active_ = true;
    system_ = std::make_unique<TrainingSystemEvents>(*controller, context_.clock, context_.audio.session(),
                                                     context_.lifecycle);
    // alive has to be tested before active_: if the callback deleted the driver, reading active_
    // would touch freed memory.
    const QPointer<TrainingCueDriver> alive(this);
    update();
    if (!alive || !active_) return;  // stopped or released by the event callback
    observer_ = std::make_unique<ChangeObserver>(context_.clock, [this] {
        if (active_) update();
    });
    observer_->watch(controller, &TrainingController::phaseChanged);
    observer_->watch(controller, &TrainingController::pauseReasonChanged);
    observer_->watch(controller, &TrainingController::pacerChanged);
    observer_->watch(controller, &TrainingController::isRecoveringChanged);
    observer_->watch(controller, &TrainingController::recoverySecondsLeftChanged);
}

void TrainingCueDriver::stop() {
    active_ = false;
    observer_.reset();
    lostAlert_.cancel();
    if (audio_) audio_->stop();
    if (system_) system_->stop();
    system_.reset();
}

void TrainingCueDriver::update() {
    const TrainingController* controller = controller_.data();
    if (!controller) return;
    const bool paused = controller->isPaused();
    if (paused != wasPaused_) {
        wasPaused_ = paused;
        if (!send(SessionCueEvent::paused(paused))) return;
    }
    // This comes before the zeroing check below, so a trainer lost while zeroing is announced too.
    if (!updateConnection()) return;

    TrainingCuePlanner::Snapshot now = snapshot(*controller);
    if (now == last_) return;
    // Read before last_ is overwritten; it is false on the first update and after a zeroing.
    const bool wasRunning = last_ && last_->running;
    last_ = now;
    if (!now.running) return;  // no sound while zeroing
    if (!audio_) {
        // A session already done still gets its audio, unstarted, so the end chord plays.
        SessionAudio& audio = makeAudio();
        if (!now.isDone) audio.start();
    }

    bool spoke = false;
    for (const SessionCue& cue : planner_.cues(now)) {
        // The sound goes first, because the callback behind send may release the driver and its
        // audio.
        audio_->play(cue);
        // A cue that is neither speech nor countdown is reported as the end.
        SessionCueEvent event = SessionCueEvent::ended();
        if (const auto* line = std::get_if<SessionCue::Speak>(&cue.value)) {
            spoke = true;
            event = SessionCueEvent::phaseChanged(line->text);
        } else if (const auto* tick = std::get_if<SessionCue::Countdown>(&cue.value)) {
            event = SessionCueEvent::countdown(tick->secondsLeft);
        }
        if (!send(event)) return;
    }
    // Back from a zeroing within the same step: reported again, not spoken again.
    if (!wasRunning && !now.isDone && !spoke) send(SessionCueEvent::phaseChanged(CueLanguage::spoken(now.text)));
}

bool TrainingCueDriver::updateConnection() {
    const TrainingController* controller = controller_.data();
    if (!controller) return true;
    const bool lost = controller->pauseReason() == SessionPause::trainerLost;
    // Only a change of the lost state acts, so repeated updates neither repeat the alert nor
    // restart its timer.
    if (lost == wasLost_) return true;
    wasLost_ = lost;
    lostAlert_.cancel();
    // A loss can also end without the trainer being back, for example by a stop; then nothing is
    // announced.
    if (!lost) return controller->pauseReason() != SessionPause::trainerBack || alertConnection(false);
    if (!alertConnection(true)) return false;
    // Scheduled only after the first alert has returned true, so a driver stopped by its callback
    // gets no timer.
    lostAlert_ = context_.clock.scheduleRepeating(
        lostAlertInterval, weakCallback(this, [](TrainingCueDriver& self) { self.alertConnection(true); }));
    return true;
}

bool TrainingCueDriver::alertConnection(bool lost) {
    const TrainingController* controller = controller_.data();
    // Having nothing to announce returns true, which lets the caller carry on.
    if (!active_ || !controller || controller->isDone()) return true;
    if (!audio_) makeAudio().start();
    audio_->playConnection(lost);
    return send(SessionCueEvent::trainerConnection(lost));
}

}  // namespace ventaro
