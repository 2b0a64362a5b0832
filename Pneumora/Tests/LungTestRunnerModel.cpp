/*
 * Turns the signals of the test controller into property updates for QML and into side effects.
 * Each signal first emits changed(), after which the getters read straight from the controller,
 * and then runs react(), which compares a snapshot of phase, breath and pause with the last one
 * and acts on the differences. The result model is an object of its own that followResult() makes
 * and retires. The controller and the services are held by reference and have to outlive the
 * runner.
 */
#include "Pneumora/Tests/LungTestRunnerModel.h"

#include "Pneumora/Tests/LungTestText.h"
#include "VentaroUI/DialInstruction.h"
#include "VentaroUI/SpokenValue.h"

namespace ventaro {
namespace {

using Kind = LungTestController::Phase::Kind;

// The size is passed along because a string_view need not end in a null character.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// seen_ is filled by now(), which reads controller_, so controller_ has to stay declared before
// seen_ in the class.
LungTestRunnerModel::LungTestRunnerModel(const ScreenServices& services, LungTestController& controller,
                                         QObject* parent)
    : QObject(parent), services_(services), controller_(controller), seen_(now()) {
    for (auto signal : {&LungTestController::phaseChanged, &LungTestController::runChanged,
                        &LungTestController::traceChanged, &LungTestController::resultChanged,
                        &LungTestController::zeroWasUnstableChanged, &LungTestController::pauseReasonChanged,
                        &LungTestController::finishedAtChanged}) {
        // Connected before react, so bindings are told of a change before its haptic and activity
        // update go out.
        connect(&controller_, signal, this, &LungTestRunnerModel::changed);
        connect(&controller_, signal, this, &LungTestRunnerModel::react);
    }
    // A controller that has already finished gets its result model here, without a haptic, since
    // seen_ already holds the finished phase.
    followResult();
}

LungTestRunnerModel::Seen LungTestRunnerModel::now() const {
    const std::optional<LungTestStepRun>& run = controller_.run();
    return {controller_.phase(), run ? std::optional(run->breathIndex()) : std::nullopt, controller_.pauseReason()};
}

void LungTestRunnerModel::react() {
    // Runs even while reactions are held, so a restart removes the old result at once.
    followResult();
    // Leaving before the exchange keeps seen_ as it was, so the next react() compares with the
    // state before the hold.
    if (holdsReactions_) return;
    const Seen current = now();
    // Stored before acting, so several signals for one change cause one reaction: the later ones
    // find no difference.
    const Seen before = std::exchange(seen_, current);
    const bool finished = current.phase.kind == Kind::finished;
    if (!(current.phase == before.phase)) {
        if (finished) {
            services_.play(Haptic::successNotification);
            services_.liveActivities().endAll();
        } else {
            services_.play(Haptic::mediumImpact);
            updateActivity();
        }
    }
    // A breath index of 2 ends the step: the phase change that follows tells it.
    if (current.breathIndex != before.breathIndex && current.phase.kind == Kind::running && current.breathIndex &&
        *current.breathIndex <= 1) {
        // Going from index 0 to 1 is the turn to the measured breath; the phase stays running, so
        // the check above does not see it.
        services_.play(Haptic::mediumImpact);
        updateActivity();
    }
    // A pause gives no haptic. After the finish there is no activity left to update.
    if (current.pauseReason != before.pauseReason && !finished) updateActivity();
}

void LungTestRunnerModel::followResult() {
    // Phase and result arrive with separate signals; the model is made on whichever completes the
    // pair.
    const bool shows = controller_.phase().kind == Kind::finished && controller_.result();
    // Further signals in the same state stop here, so a shown result keeps its saved state.
    if (shows == (result_ != nullptr)) return;
    std::unique_ptr<LungTestResultModel> previous = std::move(result_);
    if (shows)
        // A record saved now is dated after the finish, so the result is never compared with itself.
        result_ = std::make_unique<LungTestResultModel>(services_, *controller_.result(),
                                                        controller_.finishedAt().value_or(services_.clock().now()));
    emit resultChanged();
    // The view lets go of the old result only after it has seen the change; as a child it goes
    // with this runner at the latest.
    if (previous) {
        previous->setParent(this);
        // Without release() the unique_ptr would delete the object at the end of this block,
        // before the event loop gets to it.
        previous.release()->deleteLater();
    }
}

void LungTestRunnerModel::updateActivity() {
    services_.liveActivities().update(LungTestText::activityState(controller_, services_.clock().now()));
}

void LungTestRunnerModel::togglePause() {
    // With a lost trainer neither pausing nor resuming is possible, and the call does nothing.
    if (pauseEnabled()) controller_.togglePause();
}

void LungTestRunnerModel::repeatTest() {
    // The Live Activity starts before the reactions see the new test, so they update the new one.
    holdsReactions_ = true;
    // Signals sent during this call still reach react(), but seen_ stays at the finished phase.
    controller_.restart();
    services_.liveActivities().start("Lung test", LungTestText::activityState(controller_, services_.clock().now()));
    holdsReactions_ = false;
    // Compares the finished phase with the new first step: one haptic, and one update that goes to
    // the activity just started.
    react();
}

QString LungTestRunnerModel::phase() const {
    switch (controller_.phase().kind) {
        case Kind::setDial: return QStringLiteral("setDial");
        case Kind::zeroing: return QStringLiteral("zeroing");
        case Kind::running: return QStringLiteral("running");
        case Kind::finished: break;
    }
    return QStringLiteral("finished");
}

QString LungTestRunnerModel::header() const {
    const std::optional<LungTestStep> step = controller_.currentStep();
    return step ? qs(LungTestText::header(*step)) : QString();
}

PauseBanner LungTestRunnerModel::pauseBanner() const {
    const std::optional<SessionPause>& reason = controller_.pauseReason();
    return reason ? PauseBanner::make(*reason) : PauseBanner{};
}

QVariantList LungTestRunnerModel::dialBoxes() const {
    const std::optional<LungTestStep> step = controller_.currentStep();
    return step ? DialInstruction::boxes(dial(*step)) : QVariantList();
}

QString LungTestRunnerModel::instruction() const {
    return controller_.run() ? qs(controller_.run()->instruction()) : QString();
}

QString LungTestRunnerModel::timeLeft() const {
    const std::optional<LungTestStepRun>& run = controller_.run();
    // Strength steps and the filling breath of the capacity step have no countdown, which gives an
    // empty text.
    const std::optional<double> left = run ? LungTestText::capacitySecondsLeft(*run) : std::nullopt;
    return left ? qs(LungTestText::timeLeft(*left)) : QString();
}

QString LungTestRunnerModel::timeLeftSpoken() const {
    const std::optional<LungTestStepRun>& run = controller_.run();
    const std::optional<double> left = run ? LungTestText::capacitySecondsLeft(*run) : std::nullopt;
    return left ? qs(SpokenValue::duration(*left)) : QString();
}

QString LungTestRunnerModel::liveValue() const {
    return controller_.run() ? qs(controller_.run()->liveValue()) : QString();
}

bool LungTestRunnerModel::pauseEnabled() const {
    const std::optional<SessionPause>& reason = controller_.pauseReason();
    // One button pauses and resumes, so either possibility enables it.
    return controller_.canPause() || (reason && canResume(*reason));
}

QString LungTestRunnerModel::pauseLabel() const {
    return isPaused() ? QStringLiteral("Resume") : QStringLiteral("Pause");
}

QString LungTestRunnerModel::pauseSymbol() const {
    return isPaused() ? QStringLiteral("play.fill") : QStringLiteral("pause.fill");
}

bool LungTestRunnerModel::showsZeroNote() const {
    // The flag outlasts its step, so the finished phase has to be excluded here.
    return controller_.zeroWasUnstable() && controller_.phase().kind != Kind::finished;
}

}  // namespace ventaro
