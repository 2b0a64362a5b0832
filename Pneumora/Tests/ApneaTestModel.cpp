/*
 * Stands between the controller that runs a live apnea test and the screen that shows it. The
 * screen's calls go to the controller, and the controller's signals come back here, where a phase
 * change also drives haptics, the live activity and the timeline. Texts and figures are worked out
 * from the controller's present state on each call, apart from the timeline, which is kept until
 * the number of readings changes. A finished test becomes a record only through save. The screen
 * has to call appear and disappear, since the oximeter, audio and keep-awake handling hang on
 * them.
 */
#include "Pneumora/Tests/ApneaTestModel.h"

#include <algorithm>
#include <iterator>

#include "Pneumora/App/HistoryWrites.h"
#include "Pneumora/Training/TrainingPlayerDisplay.h"
#include "VentaroCore/FreedivingTables.h"
#include "VentaroCore/HeartRateInsights.h"
#include "VentaroUI/HeartRateHoldsView.h"
#include "VentaroUI/SpokenValue.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro {
namespace {

using Phase = ApneaTestController::Phase;

QString qs(const std::string& text) { return QString::fromStdString(text); }
// The written form of a time; spoken below gives the same seconds for a screen reader, so texts
// come in pairs that must be fed the same value.
QString clock(double seconds) { return qs(FreedivingTables::format(seconds)); }
QString spoken(double seconds) { return qs(SpokenValue::duration(seconds)); }

}  // namespace

ApneaTestModel::ApneaTestModel(ScreenServices& services, std::optional<double> best, QObject* parent)
    : QObject(parent), services_(services), best_(best),
      controller_(std::make_unique<ApneaTestController>(services.clock())),
      audio_(services.profile(), services.cues(), *controller_, {}), keepAwake_(services.idleTimer(), true) {
    ApneaTestController& test = *controller_;
    connect(&test, &ApneaTestController::phaseChanged, this, &ApneaTestModel::phaseChanged);
    // All of these end in the one changed signal; phase and reading count have their own slots
    // because they may also rebuild the timeline.
    for (auto signal : {&ApneaTestController::phaseTimeChanged, &ApneaTestController::holdTimeChanged,
                        &ApneaTestController::breatheUpSecondsChanged, &ApneaTestController::firstContractionChanged,
                        &ApneaTestController::currentHeartRateChanged, &ApneaTestController::currentOxygenChanged,
                        &ApneaTestController::recoverySecondsLeftChanged})
        connect(&test, signal, this, &ApneaTestModel::changed);
    connect(&test, &ApneaTestController::readingCountChanged, this, &ApneaTestModel::readingsChanged);
    // holdCallouts is read from the profile, so a change made elsewhere has to be announced here
    // as well.
    connect(&services_.profile(), &ProfileStore::audioChanged, this, &ApneaTestModel::changed);
}

ApneaTestModel::~ApneaTestModel() = default;

void ApneaTestModel::appear() {
    controller_->setOximeter(&services_.oximeter());
    keepAwake_.appear();
    audio_.shown();
}

// Cancelling comes first, so no test runs on once the screen is gone. The live activities are
// ended here in any case, without relying on the cancel to bring a phase change.
void ApneaTestModel::disappear() {
    controller_->cancel();
    services_.liveActivities().endAll();
    audio_.hidden();
    keepAwake_.disappear();
}

void ApneaTestModel::start() { controller_->start(); }

void ApneaTestModel::close() { emit dismissRequested(); }

// Unlike close, this stops the controller at once instead of leaving that to disappear.
void ApneaTestModel::cancelCountdown() {
    controller_->cancel();
    emit dismissRequested();
}

void ApneaTestModel::skipToFinalBreath() { controller_->skipToFinalBreath(); }
void ApneaTestModel::markContraction() { controller_->markContraction(); }

void ApneaTestModel::stop() {
    // Only the hold ends here; in another phase the controller would cancel.
    if (controller_->phase() == Phase::hold) controller_->stop();
}

bool ApneaTestModel::sideways(double width, double height) { return TrainingPlayerDisplay::sideways(width, height); }

// The previous phase is kept because the three running phases look alike otherwise: only the step
// out of ready starts a live activity, later ones update it. The timeline is rebuilt before
// changed goes out, so listeners find it matching the new phase.
void ApneaTestModel::phaseChanged() {
    const Phase old = std::exchange(phase_, controller_->phase());
    switch (phase_) {
    case Phase::finished:
        services_.liveActivities().endAll();
        // The success feedback needs an earlier best that was beaten; a first result or an equal
        // one gets the plain impact.
        services_.play(pastBest() ? Haptic::successNotification : Haptic::mediumImpact);
        break;
    case Phase::ready:
        services_.liveActivities().endAll();
        break;
    case Phase::breatheUp:
    case Phase::finalBreath:
    case Phase::hold:
        services_.play(Haptic::mediumImpact);
        // Whichever running phase follows ready starts the activity, so it need not be the
        // breathe-up.
        if (old == Phase::ready)
            services_.liveActivities().start("Static apnea test", activityState(phase_));
        else
            services_.liveActivities().update(activityState(phase_));
        break;
    }
    rebuildTimeline();
    emit changed();
}

SessionActivityAttributes::ContentState ApneaTestModel::activityState(Phase phase) const {
    // A fixed end time lets the activity count down without further updates: 10 s left at 12:00:00
    // gives 12:00:10. A hold has no planned end and passes none.
    const Date end = services_.clock().now() + controller_->secondsLeft();
    switch (phase) {
    case Phase::breatheUp: return {"Breathe-up", end, std::nullopt, false};
    case Phase::finalBreath: return {"Final breath", end, std::nullopt, false};
    default: return {"Hold", std::nullopt, std::nullopt, false};
    }
}

void ApneaTestModel::readingsChanged() {
    // The vitals block grows while the recovery is recorded.
    if (controller_->phase() == Phase::finished) rebuildTimeline();
    emit changed();
}

// timelineReadings_ remembers the reading count the timeline was built from, with -1 for no
// timeline. An equal count returns early and keeps the object; going from 40 to 41 builds a new
// one, and leaving finished drops it. A heart-rate trace is required, so oxygen alone shows no
// timeline.
void ApneaTestModel::rebuildTimeline() {
    const bool shows = controller_->phase() == Phase::finished && controller_->heartRateTrace().has_value();
    const int readings = shows ? controller_->readingCount() : -1;
    if (readings == timelineReadings_) return;
    timelineReadings_ = readings;
    // Later: the screen lets go of the old one only after it has seen the new one.
    if (timeline_) std::exchange(timeline_, nullptr)->deleteLater();
    if (shows)
        timeline_ = new VitalsTimelineModel({.heartRate = controller_->heartRateTrace(),
                                             .oxygen = controller_->oxygenTrace(),
                                             .perfusion = controller_->perfusionTrace(),
                                             .phases = controller_->phases(),
                                             .contraction = controller_->firstContraction(),
                                             .oxygenShift = oxygenShift()},
                                            this);
    emit timelineChanged();
}

// Worked out anew from the current traces on each call, so the figures follow the readings of the
// recovery. Without a heart rate the list is empty, and the lag switch, the shift and the hold
// rows all start from that.
std::vector<HeartRateInsights::Hold> ApneaTestModel::holds() const {
    const auto heartRate = controller_->heartRateTrace();
    if (!heartRate) return {};
    return HeartRateInsights::holds(*heartRate, controller_->oxygenTrace(), controller_->perfusionTrace(),
                                    controller_->phases());
}

double ApneaTestModel::oxygenShift() const {
    // 0 stands both for the switch being off and for no lag found.
    return shiftsOxygen_ ? HeartRateInsights::oxygenLag(holds()).value_or(0) : 0;
}

void ApneaTestModel::setShiftsOxygen(bool shifts) {
    if (shiftsOxygen_ == shifts) return;
    // The flag has to be set before oxygenShift is asked, since that reads it. Without a timeline
    // the choice is only remembered, and the next rebuild takes it up.
    shiftsOxygen_ = shifts;
    if (timeline_) timeline_->setOxygenShift(oxygenShift());
    emit shiftsOxygenChanged();
}

// Copies the controller's results into a new record that is not yet in any context; save does the
// inserting. Traces that were not recorded are passed on as absent.
std::shared_ptr<ApneaRecord> ApneaTestModel::record(Date date) const {
    auto record = std::make_shared<ApneaRecord>(date, controller_->holdTime(), controller_->breatheUpSeconds());
    record->setFirstContraction(controller_->firstContraction());
    record->setHeartRate(controller_->heartRateTrace());
    record->setOxygen(controller_->oxygenTrace());
    record->setPerfusion(controller_->perfusionTrace());
    return record;
}

void ApneaTestModel::save() {
    // Before the end the hold time is not final, so a call in any other phase does nothing.
    if (controller_->phase() != Phase::finished) return;
    // The record is dated with the moment of saving, not the end of the hold.
    saveError_ = HistoryWrites::insert(services_.history().context(), record(services_.clock().now()));
    // Sent after a success too, so that an earlier error disappears. After a failure the phase is
    // still finished, and save can be called again.
    emit saveErrorChanged();
    if (saveError_.isEmpty()) emit dismissRequested();
}

QString ApneaTestModel::phase() const {
    switch (controller_->phase()) {
    case Phase::ready: return QStringLiteral("ready");
    case Phase::breatheUp: return QStringLiteral("breatheUp");
    case Phase::finalBreath: return QStringLiteral("finalBreath");
    case Phase::hold: return QStringLiteral("hold");
    case Phase::finished: return QStringLiteral("finished");
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new phase is not handled.
    return {};
}

QStringList ApneaTestModel::breatheUpOptions() {
    // The order must match breatheUpChoices, because breatheUpIndex and setBreatheUpIndex use
    // positions in that array for these labels.
    return {QStringLiteral("None"), QStringLiteral("1 min"), QStringLiteral("2 min"), QStringLiteral("3 min")};
}

int ApneaTestModel::breatheUpIndex() const {
    const auto* found = std::find(std::begin(breatheUpChoices), std::end(breatheUpChoices),
                                  controller_->breatheUpSeconds());
    // -1 when the controller's breathe-up is none of the offered times, so no option is selected.
    return found == std::end(breatheUpChoices) ? -1 : int(found - std::begin(breatheUpChoices));
}

void ApneaTestModel::setBreatheUpIndex(int index) {
    // Also turns away the -1 that breatheUpIndex gives for no selection; the controller then keeps
    // its time.
    if (index < 0 || index >= int(std::size(breatheUpChoices))) return;
    controller_->setBreatheUpSeconds(breatheUpChoices[index]);
}

bool ApneaTestModel::holdCallouts() const { return services_.profile().audio().holdCallouts; }

void ApneaTestModel::setHoldCallouts(bool on) {
    ProfileStore& store = services_.profile();
    // Setting the value it already has must not cause another write of the profile.
    if (store.audio().holdCallouts == on) return;
    holdCalloutsFailure_.takeWrite(
        store, [&] { store.editAudioForThisRun([on](AudioSettings& audio) { audio.holdCallouts = on; }); });
}

QString ApneaTestModel::countdownTitle() const {
    switch (controller_->phase()) {
    case Phase::breatheUp: return qs(controller_->breatheUpInstruction());
    case Phase::finalBreath: return QStringLiteral("Take a full, relaxed breath");
    // Only the two countdown phases have a title; in the others the text is empty.
    default: return {};
    }
}

QString ApneaTestModel::countdownNote() const {
    return controller_->phase() == Phase::breatheUp
               ? QStringLiteral("Breathe-up: slow, relaxed breaths. Long breaths out.")
               : QString();
}

QString ApneaTestModel::clockText() const { return clock(controller_->secondsLeft()); }
QString ApneaTestModel::clockSpoken() const { return spoken(controller_->secondsLeft()); }

LiveVitalsLine ApneaTestModel::vitals() const {
    const bool holding = controller_->phase() == Phase::hold;
    // The lowest pulse belongs to the running hold and is passed only then, so none shows during
    // the countdown or the recovery.
    return LiveVitalsLine::make(controller_->currentHeartRate(), controller_->currentOxygen(),
                                holding ? controller_->lowestHoldHeartRate() : std::nullopt);
}

QString ApneaTestModel::holdText() const { return clock(controller_->holdTime()); }
QString ApneaTestModel::holdSpoken() const { return spoken(controller_->holdTime()); }

QString ApneaTestModel::contractionText() const {
    const auto& at = controller_->firstContraction();
    // The same line is the prompt before the mark and the confirmation after it.
    return at ? QStringLiteral("Contraction at ") + clock(*at) : QStringLiteral("Tap here to mark the first contraction");
}

QString ApneaTestModel::contractionGlyph() const {
    return SymbolFont::glyph(contractionMarked() ? "checkmark.circle" : "hand.tap");
}

QString ApneaTestModel::contractionAccessibleName() const {
    return contractionMarked() ? QStringLiteral("First contraction marked") : QStringLiteral("Mark first contraction");
}

QString ApneaTestModel::contractionAccessibleValue() const {
    const auto& at = controller_->firstContraction();
    return at ? QStringLiteral("at ") + spoken(*at) : QString();
}

QString ApneaTestModel::contractionHint() const {
    // The hint goes once the contraction is marked, as there is nothing left to tap for.
    return contractionMarked() ? QString()
                               : QStringLiteral("Double-tap at your first contraction. This is the upper half of the "
                                                "screen.");
}

// Strictly longer: with a best of 120 s, a hold of 120 s is not past it and 120.5 s is. Without an
// earlier best this is false, so bestLine treats the first result on its own. It can turn true in
// the middle of a hold, as the hold time grows.
bool ApneaTestModel::pastBest() const { return best_ && controller_->holdTime() > *best_; }

QString ApneaTestModel::panelSpokenValue() const {
    return holdSpoken() + (pastBest() ? QStringLiteral(", past your personal best") : QString());
}

QString ApneaTestModel::bestLine() const {
    // Asked first, because pastBest alone cannot tell a first result from one that fell short; the
    // latter gets an empty line.
    if (!best_) return QStringLiteral("Your first result. Your tables will be built from it.");
    return pastBest() ? QStringLiteral("New personal best") : QString();
}

QString ApneaTestModel::resultContraction() const {
    const auto& at = controller_->firstContraction();
    return at ? QStringLiteral("First contraction at ") + clock(*at) : QString();
}

QString ApneaTestModel::resultContractionSpoken() const {
    const auto& at = controller_->firstContraction();
    return at ? QStringLiteral("First contraction at ") + spoken(*at) : QString();
}

RecoveryRecordingView ApneaTestModel::recovery() const {
    // The fixed length of the recovery goes along with the seconds left and recorded, so the view
    // can set them against the whole.
    return RecoveryRecordingView::make(controller_->recoverySecondsLeft(), controller_->recoverySecondsRecorded(),
                                       ApneaTestController::recoverySeconds);
}

OxygenLagToggle ApneaTestModel::lagToggle() const { return OxygenLagToggle::make(holds()); }

// Takes the same list as lagToggle, so the rows and the switch describe the same holds.
QVariantList ApneaTestModel::holdRows() const { return HeartRateHoldsView::rows(holds()); }

}  // namespace ventaro
