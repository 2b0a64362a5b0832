/*
 * Turns the flow's current controller into what the player screen shows, and the screen's actions
 * into calls on the controller or the flow. follow() is the centre: it moves the display model,
 * audio, signals and keep-awake state from one controller to the next, and runs again whenever the
 * flow swaps controllers. Controller signals are funnelled into changed(), after which the getters
 * are read afresh; they hold no copies of session values. Cue events come back through the audio
 * binding to handle(), which drives haptics and the Live Activity. The controller belongs to the
 * flow, and the getters return a neutral value while there is none.
 */
#include "Pneumora/Training/TrainingPlayerModel.h"

#include <cmath>

#include "Pneumora/Training/TrainingFlow.h"
#include "Pneumora/Training/TrainingPlayerDisplay.h"
#include "Pneumora/Training/TrainingPlayerText.h"
#include "Pneumora/App/Haptics.h"
#include "VentaroCore/CueLanguage.h"
#include "VentaroUI/BreathingCircle.h"
#include "VentaroUI/SpokenValue.h"

namespace ventaro {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Joins several lambdas into one visitor for std::visit. An event kind that no lambda accepts
// fails to compile, so a new kind cannot be forgotten silently.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

}  // namespace

// The flow sets its controller before it makes the player, so follow() finds it here. The
// controllerChanged the flow emits right after leads to a second call, which returns early.
TrainingPlayerModel::TrainingPlayerModel(TrainingFlow& flow, TrainingServices& services, QObject* parent)
    : QObject(parent), flow_(flow), services_(services), keepAwake_(services.idleTimer, true) {
    connect(&flow_, &TrainingFlow::controllerChanged, this, &TrainingPlayerModel::follow);
    follow();
}

// Runs inside the flow's controllerChanged, while present() still holds the old controller. That
// is why the old pointer can be used for disconnecting and why the audio binding can still move
// away from it.
void TrainingPlayerModel::follow() {
    TrainingController* next = flow_.controller();
    if (next == controller_) return;
    // Drops the connections to this object, including the lambda below, which has this object as
    // its context. Otherwise a late signal of the old controller would act on the new one's state.
    if (controller_) controller_->disconnect(this);
    controller_ = next;
    // The screen lets go of the old display only after it has seen the new one.
    std::unique_ptr<NewAppDisplayModel> previousDisplay = std::move(newAppDisplay_);
    if (controller_) {
        newAppDisplay_ = std::make_unique<NewAppDisplayModel>(*controller_);
        // A new controller object: the old driver falls silent before the new one starts.
        if (audio_)
            audio_->setController(*controller_);
        else
            audio_ = std::make_unique<TrainingAudioBinding>(services_.profile, services_.cues, *controller_,
                                                            [this](const SessionCueEvent& event) { handle(event); });
        // The listed signals have the same signature, so one loop can tie them to the single
        // changed() signal.
        for (auto signal : {&TrainingController::phaseChanged, &TrainingController::pacerChanged,
                            &TrainingController::traceChanged, &TrainingController::pauseReasonChanged,
                            &TrainingController::isTimerOnlyChanged, &TrainingController::resultChanged,
                            &TrainingController::currentHeartRateChanged, &TrainingController::currentOxygenChanged,
                            &TrainingController::isRecoveringChanged,
                            &TrainingController::recoverySecondsLeftChanged})
            connect(controller_, signal, this, &TrainingPlayerModel::changed);
        // A finished session no longer needs the screen kept awake, even while its result is still
        // shown.
        connect(controller_, &TrainingController::phaseChanged, this,
                [this] { keepAwake_.setActive(controller_->phase() != TrainingController::Phase::finished); });
        // The signal reports later changes only, so the phase the controller already has is
        // applied here.
        keepAwake_.setActive(controller_->phase() != TrainingController::Phase::finished);
    }
    // Emitted once everything above points at the new controller, so a listener that reads back at
    // once sees no mix of old and new.
    emit controllerChanged();
    emit changed();
    if (previousDisplay) previousDisplay.release()->deleteLater();
}

// The Live Activity is started here rather than in follow(), so a restart while the screen is up
// goes on with the same activity.
void TrainingPlayerModel::appear() {
    keepAwake_.appear();
    if (audio_) audio_->shown();
    if (controller_) services_.liveActivities.start(session().exercise().name, activityState());
}

// Leaves the Live Activity alone: ending it is the flow's part, in its close() and disappear().
void TrainingPlayerModel::disappear() {
    keepAwake_.disappear();
    if (audio_) audio_->hidden();
}

// Checked here as well as in the screen's button, so a call from elsewhere cannot resume a session
// whose trainer is lost.
void TrainingPlayerModel::togglePause() {
    if (controller_ && pauseEnabled()) controller_->togglePause();
}

// Asks first when the session says so; otherwise it goes through confirmRestart() directly, so
// both ways share one path.
void TrainingPlayerModel::restart() {
    if (!controller_) return;
    if (session().restartNeedsConfirmation())
        setConfirmsRestart(true);
    else
        confirmRestart();
}

void TrainingPlayerModel::confirmRestart() {
    setConfirmsRestart(false);
    // The new controller is derived from the old one, which must therefore still exist. present()
    // comes back to follow() through the flow's signal, so controller_ is already the new one when
    // this returns.
    if (controller_) flow_.present(controller_->restarted());
}

void TrainingPlayerModel::cancelRestart() { setConfirmsRestart(false); }

void TrainingPlayerModel::setConfirmsRestart(bool confirms) {
    // Keeps confirmRestart() from emitting a change when no question was open.
    if (confirms == confirmsRestart_) return;
    confirmsRestart_ = confirms;
    emit confirmsRestartChanged();
}

// A stop that ends in the finished phase keeps the player open for the result. When the controller
// does not get there, there is nothing to show and the flow closes.
void TrainingPlayerModel::endSession() {
    if (!controller_) return;
    controller_->stop();
    if (controller_->phase() != TrainingController::Phase::finished) close();
}

void TrainingPlayerModel::close() { flow_.close(); }

// This and the following size functions forward to TrainingPlayerDisplay, where the arithmetic
// stays free of Qt and can be tested alone.
bool TrainingPlayerModel::sideways(double width, double height) { return TrainingPlayerDisplay::sideways(width, height); }
double TrainingPlayerModel::sidewaysColumnWidth(double width, double leastColumnWidth) {
    return TrainingPlayerDisplay::sidewaysColumnWidth(width, leastColumnWidth);
}
double TrainingPlayerModel::circleChartHeight(double height, double chartLeastHeight) {
    return TrainingPlayerDisplay::circleChartHeight(height, chartLeastHeight);
}
double TrainingPlayerModel::circleSize(double width, double height, double chartHeight) {
    return TrainingPlayerDisplay::circleSize(width, height, chartHeight);
}
double TrainingPlayerModel::leastCircleHeight(double chartLeastHeight) {
    return TrainingPlayerDisplay::leastCircleHeight(chartLeastHeight);
}
double TrainingPlayerModel::barWidth(double width) { return TrainingPlayerDisplay::barWidth(width); }
double TrainingPlayerModel::leastRepetitionSize() { return TrainingPlayerDisplay::leastRepetitionSize; }
double TrainingPlayerModel::repetitionSize(double width, double height, double textHeight) {
    return TrainingPlayerDisplay::repetitionSize(width, height, textHeight);
}

// The setting is read at each call and not kept, so switching haptics off during a session takes
// effect with the next cue.
void TrainingPlayerModel::play(Haptic haptic) {
    if (Haptics::isEnabled()) services_.haptics.play(haptic);
}

// Receives the cue events of the current controller from the audio binding. Events that change
// what the Live Activity shows push a complete new state. A countdown tick gives just a light tap,
// because the state carries the time a phase ends, not the seconds left.
void TrainingPlayerModel::handle(const SessionCueEvent& event) {
    using E = SessionCueEvent;
    LiveActivityBridge& activity = services_.liveActivities;
    std::visit(Overloaded{
                   [&](const E::PhaseChanged&) {
                       play(Haptic::mediumImpact);
                       activity.update(activityState());
                   },
                   [&](const E::Countdown&) { play(Haptic::lightImpact); },
                   [&](const E::Paused&) { activity.update(activityState()); },
                   [&](const E::TrainerConnection& connection) {
                       // Losing the trainer and getting it back feel different, and both change
                       // the activity's state.
                       play(connection.lost ? Haptic::warningNotification : Haptic::successNotification);
                       activity.update(activityState());
                   },
                   [&](const E::Ended&) {
                       play(Haptic::successNotification);
                       activity.endAll();
                   },
               },
               event.value);
}

// Builds the state from scratch, so fields that do not apply stay at their defaults rather than
// keeping an earlier value.
SessionActivityAttributes::ContentState TrainingPlayerModel::activityState() const {
    SessionActivityAttributes::ContentState state;
    if (!controller_) return state;
    const bool zeroing = session().phase() == TrainingController::Phase::zeroing;
    state.phase = zeroing ? std::string("Zeroing") : CueLanguage::spoken(session().instruction());
    // The end is an absolute time: with 4 seconds left at second 1000 it is 1004. It is left out
    // during zeroing, while paused, since a fixed end would run on during the pause, and when the
    // time left is missing or not finite.
    const std::optional<double> left = session().instructionSecondsLeft();
    if (!zeroing && !session().isPaused() && left && std::isfinite(*left))
        state.phaseEnd = Date{services_.clock.now().secondsSinceReference + *left};
    state.round = round();
    state.isPaused = session().isPaused();
    return state;
}

// Exercises made of rounds count up, the others count down. timeLabel() makes the same choice and
// must stay in step. Needs a controller, which the callers check.
double TrainingPlayerModel::shownSeconds() const {
    return session().exercise().rounds ? session().elapsedSeconds() : session().remainingSeconds();
}

// Needs a controller too. Empty when the text function has nothing to say about rounds for this
// exercise.
std::optional<std::string> TrainingPlayerModel::round() const {
    return TrainingPlayerText::roundText(session().exercise(), session().pacer().patternIndex());
}

// No controller reads as "finished". The switch has no default, so the compiler can warn about a
// new phase, and the return after it covers the remaining path.
QString TrainingPlayerModel::phase() const {
    if (!controller_) return {};
    switch (session().phase()) {
        case TrainingController::Phase::zeroing: return QStringLiteral("zeroing");
        case TrainingController::Phase::running: return QStringLiteral("running");
        case TrainingController::Phase::finished: break;
    }
    return QStringLiteral("finished");
}

QString TrainingPlayerModel::title() const { return controller_ ? qs(session().exercise().name) : QString(); }

QString TrainingPlayerModel::timeText() const {
    return controller_ ? qs(TrainingPlayerText::clock(shownSeconds())) : QString();
}

QString TrainingPlayerModel::timeLabel() const {
    return controller_ && session().exercise().rounds ? QStringLiteral("Time") : QStringLiteral("Time left");
}

QString TrainingPlayerModel::timeSpoken() const {
    return controller_ ? qs(SpokenValue::duration(shownSeconds())) : QString();
}

bool TrainingPlayerModel::isTimerOnly() const { return controller_ && session().isTimerOnly(); }

// The percentage comes from the pacer's counts of good and bad, as in patternSpokenLabel(), so the
// shown and the spoken figure agree.
QString TrainingPlayerModel::patternText() const {
    if (!controller_) return {};
    const BreathPacer& pacer = session().pacer();
    return qs(TrainingPlayerText::patternText(TrainingPlayerText::patternPercent(pacer.countGood(), pacer.countBad())));
}

QString TrainingPlayerModel::patternSpokenLabel() const {
    if (!controller_) return {};
    const BreathPacer& pacer = session().pacer();
    return qs(TrainingPlayerText::patternSpokenLabel(
        TrainingPlayerText::patternPercent(pacer.countGood(), pacer.countBad())));
}

QString TrainingPlayerModel::patternSpokenValue() const {
    return controller_ ? qs(TrainingPlayerText::patternSpokenValue(session().pacer().compliance())) : QString();
}

// "neutral" stands both for the pacer's own neutral verdict and for having no controller.
QString TrainingPlayerModel::compliance() const {
    if (!controller_) return QStringLiteral("neutral");
    switch (session().pacer().compliance()) {
        case BreathPacer::Compliance::bad: return QStringLiteral("bad");
        case BreathPacer::Compliance::good: return QStringLiteral("good");
        case BreathPacer::Compliance::neutral: break;
    }
    return QStringLiteral("neutral");
}

double TrainingPlayerModel::progress() const { return controller_ ? session().pacer().progress() : 0; }

QString TrainingPlayerModel::instruction() const { return controller_ ? qs(session().instruction()) : QString(); }

// Empty for an instruction without a time limit.
QString TrainingPlayerModel::instructionTime() const {
    if (!controller_) return {};
    const std::optional<double> left = session().instructionSecondsLeft();
    return left ? qs(TrainingPlayerText::countdown(*left)) : QString();
}

QString TrainingPlayerModel::roundText() const { return controller_ ? qs(round().value_or("")) : QString(); }

// One sentence for a screen reader: the instruction, the time left, the round and "paused", in
// this order, with parts that do not apply left out. The time is rounded up to whole seconds
// first, and skipped when the rounding gives no value.
QString TrainingPlayerModel::spokenPhase() const {
    if (!controller_) return {};
    std::vector<std::string> parts{CueLanguage::spoken(session().instruction())};
    if (const std::optional<double> left = session().instructionSecondsLeft())
        if (const std::optional<double> whole = TrainingPlayerText::roundedUp(*left))
            parts.push_back(SpokenValue::duration(*whole) + " left");
    if (auto text = round()) parts.push_back(std::move(*text));
    if (session().isPaused()) parts.emplace_back("paused");
    std::string joined;
    // The comma depends on the text joined so far, not on the position, so an empty instruction
    // leaves no comma at the start.
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return qs(joined);
}

bool TrainingPlayerModel::isPaused() const { return controller_ && session().isPaused(); }

// Empty while the session is not paused for a reason; otherwise the name of the reason.
QString TrainingPlayerModel::pauseReason() const {
    if (!controller_ || !session().pauseReason()) return {};
    switch (*session().pauseReason()) {
        case SessionPause::byUser: return QStringLiteral("byUser");
        case SessionPause::trainerLost: return QStringLiteral("trainerLost");
        case SessionPause::trainerBack: break;
    }
    return QStringLiteral("trainerBack");
}

// The button serves for pausing and resuming, so it is enabled when either is possible. With the
// reason byUser or trainerBack the session can be resumed; with trainerLost it has to wait for the
// trainer.
bool TrainingPlayerModel::pauseEnabled() const {
    if (!controller_) return false;
    if (session().canPause()) return true;
    const std::optional<SessionPause>& reason = session().pauseReason();
    return reason && *reason != SessionPause::trainerLost;
}

QString TrainingPlayerModel::pauseLabel() const { return isPaused() ? QStringLiteral("Resume") : QStringLiteral("Pause"); }

QString TrainingPlayerModel::pauseSymbol() const {
    return isPaused() ? QStringLiteral("play.fill") : QStringLiteral("pause.fill");
}

QString TrainingPlayerModel::pauseHint() const {
    return isPaused() ? QStringLiteral("Continues the session.") : QStringLiteral("Paused time does not count.");
}

// A timer-only session has no pressure display, whatever the exercise asks for, so this is checked
// before its kind. The three newer kinds share one name here; newAppDisplay_ is the model made for
// them.
QString TrainingPlayerModel::display() const {
    if (!controller_ || session().isTimerOnly()) return QStringLiteral("none");
    switch (session().exercise().display) {
        case Exercise::Display::graph: return QStringLiteral("graph");
        case Exercise::Display::circle: return QStringLiteral("circle");
        case Exercise::Display::spirometer: return QStringLiteral("spirometer");
        case Exercise::Display::followTheLine:
        case Exercise::Display::bar:
        case Exercise::Display::circularRepetition: break;
    }
    return QStringLiteral("newApp");
}

// Converted to the unit of the trace, so that target and curve share one scale. Needs a
// controller: chart() and gauge() check for it before they call.
std::optional<double> TrainingPlayerModel::target() const {
    return TrainingPlayerDisplay::targetCmH2O(session().pacer().targetPressure());
}

LiveVitalsLine TrainingPlayerModel::vitals() const {
    if (!controller_) return {};
    return LiveVitalsLine::make(session().currentHeartRate(), session().currentOxygen(), std::nullopt);
}

// An empty banner while there is no pause reason.
PauseBanner TrainingPlayerModel::pauseBanner() const {
    if (!controller_ || !session().pauseReason()) return {};
    return PauseBanner::make(*session().pauseReason());
}

PressureChart TrainingPlayerModel::chart() const {
    if (!controller_) return {};
    // The circle's small chart draws no target.
    const bool withTarget = session().exercise().display != Exercise::Display::circle;
    return PressureChart::make(session().trace(), withTarget ? target() : std::nullopt);
}

// Value and target are magnitudes, so breathing in and breathing out both fill the gauge upwards.
PressureGauge TrainingPlayerModel::gauge() const {
    if (!controller_) return {};
    const TrainingPlayerDisplay::Gauge g = TrainingPlayerDisplay::gauge(session().trace(), target());
    return PressureGauge::make(g.value, g.target, g.maxValue);
}

// Without a controller or a current segment the circle gets the scale of an undefined direction.
// Otherwise it follows the time remaining in the segment, and pacerChanged, passed on as
// changed(), makes it move.
double TrainingPlayerModel::circleScale() const {
    if (!controller_) return BreathingCircle::scale(Exercise::Direction::undefined, Exercise::Ventilation::normal, 1);
    const Exercise::Segment* segment = session().pacer().segment();
    if (!segment) return BreathingCircle::scale(Exercise::Direction::undefined, Exercise::Ventilation::normal, 1);
    return BreathingCircle::scale(segment->direction, segment->ventilation, session().pacer().segmentRemaining());
}

}  // namespace ventaro
