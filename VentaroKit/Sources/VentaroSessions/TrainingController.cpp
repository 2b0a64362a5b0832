#include "VentaroSessions/TrainingController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "VentaroPlatform/AssignIfChanged.h"
#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {
namespace {

LungState lungStateOf(const TrainingController::LungTest& lungTest) {
    std::optional<double> millilitres;
    if (lungTest.vitalCapacity) millilitres = *lungTest.vitalCapacity * 1000;
    return LungState(millilitres, lungTest.maxInspiratoryPressure, lungTest.maxExpiratoryPressure);
}

}  // namespace

TrainingController::TrainingController(Clock& clock, VentaroDevice& device, Exercise exercise,
                                       TrainingLevel level, std::int64_t durationSec, LungTest lungTest,
                                       QObject* parent)
    : QObject(parent),
      mainClock_(clock),
      sources_(clock, device),
      setup_{level, durationSec, lungTest},
      pacer_(std::move(exercise), level, static_cast<double>(durationSec) * 1000, lungStateOf(lungTest)),
      recording_(static_cast<double>(durationSec) + recoverySeconds) {
    connect(&vitals_, &VitalSigns::heartRateChanged, this, &TrainingController::heartRateChanged);
    connect(&vitals_, &VitalSigns::oxygenChanged, this, &TrainingController::oxygenChanged);
    connect(&vitals_, &VitalSigns::perfusionChanged, this, &TrainingController::perfusionChanged);
    connect(&vitals_, &VitalSigns::currentHeartRateChanged, this,
            &TrainingController::currentHeartRateChanged);
    connect(&vitals_, &VitalSigns::currentOxygenChanged, this, &TrainingController::currentOxygenChanged);
    connect(&vitals_, &VitalSigns::currentPerfusionChanged, this,
            &TrainingController::currentPerfusionChanged);
}

TrainingController::~TrainingController() {
    detach();
}

std::optional<double> TrainingController::targetWork() const {
    const LungTest& lungTest = setup_.lungTest;
    if (!exercise().workTarget || !lungTest.vitalCapacity || !lungTest.maxInspiratoryPressure)
        return std::nullopt;
    return BreathWorkTracker::targetWork((*exercise().workTarget)[setup_.level],
                                         *lungTest.maxInspiratoryPressure, *lungTest.vitalCapacity);
}

// Starting and ending

void TrainingController::start() {
    // An exercise with nothing to play would otherwise wait for readings that can change nothing.
    if (!pacer_.segment()) {
        finish();
        return;
    }
    sources_.listenToOximeter(weakCallback(this, &TrainingController::record));
    VentaroDevice& trainer = sources_.trainer();
    if (!trainer.isStreaming()) {
        if (canRunWithoutTrainer()) startTimer();
        return;
    }
    trainer.resetBaseline();
    sources_.listenToTrainer(weakCallback(this, &TrainingController::handle),
                             weakCallback(this, &TrainingController::trainerLost),
                             weakCallback(this, &TrainingController::trainerBack));
}

void TrainingController::stop() {
    // A re-zeroing session stays one after it finished: only the phase tells it has a result.
    if (phase_ == Phase::running || (phase_ == Phase::zeroing && timeline_.isRezeroing())) {
        finish();
        return;
    }
    detach();
}

void TrainingController::detach() {
    sources_.detach();
    timer_.cancel();
}

void TrainingController::finish() {
    detach();
    timeline_.stop();
    result_ = makeResult();
    emit resultChanged();
    setPhase(Phase::finished);
}

std::unique_ptr<TrainingController> TrainingController::restarted() {
    detach();
    timeline_.stop();
    auto next = std::make_unique<TrainingController>(mainClock_, sources_.trainer(), exercise(), setup_.level,
                                                     setup_.durationSec, setup_.lungTest);
    next->setPersonalBest(personalBest_);
    next->setOximeter(sources_.oximeter());
    next->start();
    return next;
}

TrainingResult TrainingController::makeResult() {
    const LungState& lung = pacer_.lung();
    TrainingResult result{
        .exercise = exercise(),
        .level = setup_.level,
        .dial = dial(),
        .totalTime = elapsedSeconds(),
        .personalBest = personalBest_,
        .breathCount = lung.numInhale() + lung.numExhale(),
        .maxInhalePressure = std::fabs(lung.peakPressureInspiratory()),
        .averageWork = recording_.work().averageInhaleWork(),
        .targetWork = targetWork(),
        .date = mainClock_.now(),
        .phases = phaseLog_.phases(),
    };
    if (!isTimerOnly()) {
        result.compliance = pacer_.averageCompliance();
        result.breaths = recording_.breathLog().entries();
        result.sessionTrace = recording_.takeSessionTrace();
    }
    result.averagePower = recording_.averagePower();
    if (result.averageWork && result.targetWork)
        result.score = BreathWorkTracker::score(*result.averageWork, *result.targetWork);
    if (!heartRate().isEmpty()) result.heartRate = heartRate();
    if (!oxygen().isEmpty()) result.oxygen = oxygen();
    if (!perfusion().isEmpty()) result.perfusion = perfusion();
    return result;
}

// Trainer readings

void TrainingController::handle(const PressureReading& reading) {
    lastReadingDate_ = reading.received;
    if (phase_ == Phase::zeroing) {
        if (!pauseReason_) zero(reading);
        return;
    }
    if (phase_ != Phase::running || !timeline_.flow()) return;
    const std::optional<Milliseconds> time = timeline_.time(reading);
    if (!time) return;
    if (isRecovering()) {
        updateRecoverySecondsLeft();
        logPhase();
        pacerDone();
        return;
    }
    pace(reading, *time);
}

void TrainingController::zero(const PressureReading& reading) {
    const VentaroDevice& trainer = sources_.trainer();
    const std::optional<Zeroing::Result> found =
        timeline_.zero(reading, trainer.protocolVersion(), trainer.deviceName(), dial());
    if (!found) return;
    setZeroWasUnstable(!found->isStable());
    setPhase(Phase::running);
}

void TrainingController::pace(const PressureReading& reading, Milliseconds time) {
    const FlowModel& model = *timeline_.flow();
    const double flow = model.flow(reading.pressure);
    const double pressure = reading.pressure - model.zero().pressureOffset;
    pacer_.update(flow, pressure, time.count());
    emit pacerChanged();
    logPhase(time);
    recording_.record(pacer_.lung(), flow, pressure, time);
    emit traceChanged();
    if (pacer_.isDone()) pacerDone();
}

// Timer-only sessions

void TrainingController::startTimer() {
    timeline_.startOnWallClock(mainClock_.now());
    emit isTimerOnlyChanged();
    setPhase(Phase::running);
    timer_ =
        mainClock_.scheduleRepeating(timerInterval.count(), weakCallback(this, &TrainingController::tick));
}

void TrainingController::tick() {
    if (phase_ != Phase::running) return;
    const std::optional<Milliseconds> time = timeline_.time(mainClock_.now());
    if (!time) return;
    if (isRecovering()) {
        updateRecoverySecondsLeft();
    } else {
        pacer_.update(0, 0, time->count());
        emit pacerChanged();
    }
    logPhase();
    if (pacer_.isDone()) pacerDone();
}

// The end of the exercise and the recovery

void TrainingController::pacerDone() {
    const std::optional<Milliseconds> elapsed = timeline_.elapsed();
    if (!elapsed) {
        finish();
    } else if (isRecovering()) {
        if (*elapsed >= *recoveryEnd_) finish();
    } else if (wantsRecovery()) {
        recoveryEnd_ = *elapsed + Seconds(recoverySeconds);
        updateRecoverySecondsLeft();
        emit isRecoveringChanged();
        logPhase();
    } else {
        finish();
    }
}

bool TrainingController::wantsRecovery() const {
    const OximeterDevice* oximeter = sources_.oximeter();
    if (!oximeter || !oximeter->isConnected()) return false;
    return std::ranges::any_of(exercise().patterns, [](const Exercise::Pattern& pattern) {
        return std::ranges::any_of(pattern.segments, [](const Exercise::Segment& segment) {
            return segment.ventilation == Exercise::Ventilation::hold;
        });
    });
}

// Phases

void TrainingController::logPhase() {
    logPhase(timeline_.elapsed().value_or(pacedTime()));
}

void TrainingController::logPhase(Milliseconds time) {
    const double seconds = Seconds(time).count();
    phaseLog_.anchor(mainClock_.now(), seconds);
    if (pacer_.isDone() && !isRecovering() && !phaseLog_.isEmpty()) {
        phaseLog_.extend(seconds);
        return;
    }
    const std::int64_t index = instructionIndex();
    if (!phaseLog_.startsPhase(index)) {
        phaseLog_.extend(seconds);
        return;
    }
    const auto round = static_cast<std::int64_t>(pacer_.patternIndex()) + 1;
    if (isRecovering()) {
        phaseLog_.open(index, {seconds, seconds, recoveryText, Exercise::Ventilation::free,
                               Exercise::Direction::undefined, round});
    } else if (const Exercise::Segment* segment = pacer_.segment()) {
        phaseLog_.open(index,
                       {seconds, seconds, segment->text, segment->ventilation, segment->direction, round});
    }
}

// The oximeter's vital signs: the latest values always, the traces only while the session runs.

void TrainingController::record(const OximeterReading& reading, Date date) {
    vitals_.record(reading, sessionTime(date));
}

// Placed on the session's time line by their wall-clock distance from the latest phase update;
// nothing has a place there while zeroing, paused or after the end.
std::optional<Seconds> TrainingController::sessionTime(Date date) const {
    if (phase_ != Phase::running || pauseReason_) return std::nullopt;
    const std::optional<double> seconds = phaseLog_.sessionSeconds(date);
    if (!seconds) return std::nullopt;
    return Seconds(*seconds);
}

// What the player shows

std::int64_t TrainingController::instructionIndex() const {
    return pacer_.segmentsDone() + (isRecovering() ? 1 : 0);
}

std::string TrainingController::instruction() const {
    if (isRecovering()) return recoveryText;
    const Exercise::Segment* segment = pacer_.segment();
    return segment ? segment->text : std::string();
}

std::optional<double> TrainingController::instructionLength() const {
    if (isRecovering()) return recoverySeconds;
    const Exercise::Segment* segment = pacer_.segment();
    if (!segment || !segment->durationMs) return std::nullopt;
    return static_cast<double>((*segment->durationMs)[setup_.level]) / 1000;
}

std::optional<double> TrainingController::instructionSecondsLeft() const {
    return isRecovering() ? recoverySecondsLeft() : pacer_.segmentSecondsLeft();
}

double TrainingController::remainingSeconds() const {
    return std::max(0.0, static_cast<double>(setup_.durationSec) - elapsedSeconds());
}

// Single-value observable state notifies only on a change.

void TrainingController::setPhase(Phase phase) {
    assignIfChanged(phase_, phase, this, &TrainingController::phaseChanged);
}

void TrainingController::setZeroWasUnstable(bool unstable) {
    assignIfChanged(zeroWasUnstable_, unstable, this, &TrainingController::zeroWasUnstableChanged);
}

void TrainingController::setPauseReason(std::optional<SessionPause> reason) {
    assignIfChanged(pauseReason_, reason, this, &TrainingController::pauseReasonChanged);
}

// The recovery's time left moves with the session time, so it is worked out again wherever that
// time moves while recovering (each reading or tick), not on every read.
void TrainingController::updateRecoverySecondsLeft() {
    const std::optional<Milliseconds> elapsed = timeline_.elapsed();
    std::optional<double> left;
    if (recoveryEnd_ && elapsed) left = std::max(0.0, Seconds(*recoveryEnd_ - *elapsed).count());
    assignIfChanged(recoverySecondsLeft_, left, this, &TrainingController::recoverySecondsLeftChanged);
}

void TrainingController::setPersonalBest(std::optional<double> seconds) {
    assignIfChanged(personalBest_, seconds, this, &TrainingController::personalBestChanged);
}

}  // namespace ventaro
