/*
 * Follows a breath-hold test and turns its changes into audio and events. start takes a first look
 * at the controller and then watches its signals; each burst of changes leads to update, which
 * compares a rounded snapshot with the last one, starts or stops the audio as the phase requires,
 * and plays the cues the planner returns. Events go to an outside callback that may stop or
 * destroy the driver, so members are touched after one only once the driver is known to be still
 * there.
 */
#include "VentaroSessions/ApneaCueDriver.h"

#include <cmath>
#include <utility>
#include <variant>

namespace ventaro {
namespace {

using Phase = ApneaCuePlanner::Phase;

Phase plannerPhase(ApneaTestController::Phase phase) {
    switch (phase) {
        case ApneaTestController::Phase::ready:
            return Phase::ready;
        case ApneaTestController::Phase::breatheUp:
            return Phase::breatheUp;
        case ApneaTestController::Phase::finalBreath:
            return Phase::finalBreath;
        case ApneaTestController::Phase::hold:
            return Phase::hold;
        case ApneaTestController::Phase::finished:
            return Phase::finished;
    }
    return Phase::ready;
}

const char* phaseName(Phase phase) {
    switch (phase) {
        case Phase::breatheUp:
            return "Breathe up";
        case Phase::finalBreath:
            return "Final breath";
        case Phase::hold:
            return "Hold";
        case Phase::ready:
        case Phase::finished:
            break;
    }
    return "";
}

// Zero stands for a phase without a set length, such as the hold, which lasts until the user ends
// it.
double phaseLength(const ApneaTestController& controller) {
    switch (controller.phase()) {
        case ApneaTestController::Phase::breatheUp:
            return controller.breatheUpSeconds();
        case ApneaTestController::Phase::finalBreath:
            return ApneaTestController::finalBreathSeconds;
        default:
            return 0;
    }
}

}  // namespace

ApneaCueDriver::ApneaCueDriver(ApneaTestController& controller, CueDriverContext context, AudioSettings settings,
                               SessionCueCallback onEvent, QObject* parent)
    : CueDriver(std::move(context), std::move(settings), std::move(onEvent), parent), controller_(&controller) {}

ApneaCueDriver::~ApneaCueDriver() = default;

// Rounding makes snapshots within one second equal, so update can skip them. At 11.2 s of a 15 s
// breathe-up the time is 11 and the seconds left are 4 (3.8 rounded up); both stay so until 12 s,
// when they become 12 and 3.
ApneaCuePlanner::Snapshot ApneaCueDriver::snapshot(const ApneaTestController& controller) {
    return {
        .phase = plannerPhase(controller.phase()),
        .phaseTime = std::floor(controller.phaseTime()),
        .secondsLeft = std::ceil(controller.secondsLeft()),
        .phaseLength = phaseLength(controller),
        .breatheUpInstruction = controller.breatheUpInstruction(),
    };
}

void ApneaCueDriver::start() {
    ApneaTestController* controller = controller_.data();
    if (active_ || !controller) return;
    active_ = true;
    // The first update may run the event callback, which may delete this driver. The pointer lives
    // on the stack, so it can still be asked afterwards.
    const QPointer<ApneaCueDriver> alive(this);
    update();
    if (!alive || !active_) return;  // stopped or released by the event callback
    observer_ = std::make_unique<ChangeObserver>(context_.clock, [this] {
        if (active_) update();
    });
    // These three signals cover the whole snapshot: the seconds left, the phase length and the
    // instruction are all worked out from the phase, its time and the breathe-up length.
    observer_->watch(controller, &ApneaTestController::phaseChanged);
    observer_->watch(controller, &ApneaTestController::phaseTimeChanged);
    observer_->watch(controller, &ApneaTestController::breatheUpSecondsChanged);
}

void ApneaCueDriver::stop() {
    active_ = false;
    observer_.reset();
    if (audio_) audio_->stop();
}

void ApneaCueDriver::update() {
    const ApneaTestController* controller = controller_.data();
    if (!controller) return;
    ApneaCuePlanner::Snapshot now = snapshot(*controller);
    if (now == last_) return;
    // On the first update the current phase also counts as the previous one, so a driver started
    // in the middle of a phase sends no phaseChanged for it.
    const Phase previous = last_ ? last_->phase : now.phase;
    // Stored before any event goes out, because after one the driver may no longer exist.
    last_ = now;

    switch (now.phase) {
        case Phase::finished:
            // The audio is not stopped here, as the end cue is still to be played through it
            // below.
            break;
        case Phase::ready:
            if (previous != Phase::ready && audio_) audio_->stop();
            break;
        case Phase::breatheUp:
        case Phase::finalBreath:
        case Phase::hold:
            // A new test, also one cancelled and started again after a finished test within one
            // burst of changes (never seen in ready).
            if (!audio_) {
                makeAudio().start();
            } else if (previous == Phase::ready || previous == Phase::finished) {
                audio_->start();
            }
            // A false from send ends the update at once, without touching another member.
            if (now.phase != previous && !send(SessionCueEvent::phaseChanged(phaseName(now.phase)))) return;
            break;
    }
    if (!audio_) return;

    for (const SessionCue& cue : planner_.cues(now, settings_.holdCallouts)) {
        // The cue is played before its event is sent, since the callback may take the driver and
        // its audio away.
        audio_->play(cue);
        if (const auto* tick = std::get_if<SessionCue::Countdown>(&cue.value)) {
            if (!send(SessionCueEvent::countdown(tick->secondsLeft))) return;
        } else if (std::holds_alternative<SessionCue::End>(cue.value)) {
            if (!send(SessionCueEvent::ended())) return;
        }
    }
}

}  // namespace ventaro
