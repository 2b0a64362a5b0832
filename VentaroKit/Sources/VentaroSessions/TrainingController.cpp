#include "VentaroSessions/TrainingController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "VentaroCore/BreathSample.h"
#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {
namespace {

std::optional<double> targetWorkOf(const Exercise& exercise, TrainingLevel level,
                                   const TrainingController::LungTest& lungTest) {
    if (!exercise.workTarget || !lungTest.vitalCapacity || !lungTest.maxInspiratoryPressure)
        return std::nullopt;
    return BreathWorkTracker::targetWork((*exercise.workTarget)[level], *lungTest.maxInspiratoryPressure,
                                         *lungTest.vitalCapacity);
}

LungState lungStateOf(const TrainingController::LungTest& lungTest) {
    std::optional<double> millilitres;
    if (lungTest.vitalCapacity) millilitres = *lungTest.vitalCapacity * 1000;
    return LungState(millilitres, lungTest.maxInspiratoryPressure, lungTest.maxExpiratoryPressure);
}

double unixMilliseconds(Date date) {
    return date.unixSeconds() * 1000;
}

}  // namespace

TrainingController::TrainingController(Clock& clock, VentaroDevice& device, Exercise exercise,
                                       TrainingLevel level, std::int64_t durationSec, LungTest lungTest,
                                       QObject* parent)
    : QObject(parent),
      mainClock_(clock),
      device_(device),
      level_(level),
      durationSec_(durationSec),
      dial_(exercise.dials[level]),
      lungTest_(lungTest),
      targetWork_(targetWorkOf(exercise, level, lungTest)),
      pacer_(std::move(exercise), level, static_cast<double>(durationSec) * 1000, lungStateOf(lungTest)) {}

TrainingController::~TrainingController() {
    detach();
}

// Starting and ending

void TrainingController::start() {
    // An exercise with nothing to play would otherwise wait for readings that can change nothing.
    if (!pacer_.segment()) {
        finish();
        return;
    }
    subscribed_ = true;
    if (OximeterDevice* oximeter = oximeter_.data())
        oximeter->setOnReading(weakCallback(this, &TrainingController::record));
    if (!device_.isStreaming()) {
        if (canRunWithoutTrainer()) startTimer();
        return;
    }
    device_.resetBaseline();
    device_.setOnReading(weakCallback(this, &TrainingController::handle));
    watch_ = std::make_unique<TrainerWatch>(mainClock_, device_,
                                            weakCallback(this, &TrainingController::trainerLost),
                                            weakCallback(this, &TrainingController::trainerBack));
}

void TrainingController::stop() {
    if (phase_ == Phase::running || isRezeroing_) {
        finish();
        return;
    }
    detach();
}

void TrainingController::detach() {
    if (std::exchange(subscribed_, false)) {
        device_.setOnReading({});
        if (OximeterDevice* oximeter = oximeter_.data()) oximeter->setOnReading({});
    }
    timer_.cancel();
    if (watch_) watch_->stop();
}

void TrainingController::finish() {
    detach();
    clock_.pause();
    result_ = makeResult();
    emit resultChanged();
    setPhase(Phase::finished);
}

std::unique_ptr<TrainingController> TrainingController::restarted() {
    detach();
    clock_.pause();
    auto next = std::make_unique<TrainingController>(mainClock_, device_, exercise(), level_, durationSec_,
                                                     lungTest_);
    next->setPersonalBest(personalBest_);
    next->setOximeter(oximeter_);
    next->start();
    return next;
}

TrainingResult TrainingController::makeResult() const {
    const LungState& lung = pacer_.lung();
    TrainingResult result{
        .exercise = exercise(),
        .level = level_,
        .dial = dial_,
        .totalTime = pacer_.chapterTime() / 1000,
        .personalBest = personalBest_,
        .breathCount = lung.numInhale() + lung.numExhale(),
        .maxInhalePressure = std::fabs(lung.peakPressureInspiratory()),
        .averageWork = work_.averageInhaleWork(),
        .targetWork = targetWork_,
        .date = mainClock_.now(),
        .phases = phaseLog_.phases(),
    };
    if (!isTimerOnly_) {
        result.compliance = pacer_.averageCompliance();
        result.breaths = breathLog_.entries();
        result.sessionTrace = sessionTrace_;
    }
    if (powerCount_ > 0) result.averagePower = powerSum_ / static_cast<double>(powerCount_);
    if (result.averageWork && result.targetWork)
        result.score = BreathWorkTracker::score(*result.averageWork, *result.targetWork);
    if (!heartRate_.isEmpty()) result.heartRate = heartRate_;
    if (!oxygen_.isEmpty()) result.oxygen = oxygen_;
    if (!perfusion_.isEmpty()) result.perfusion = perfusion_;
    return result;
}

// Trainer readings

void TrainingController::handle(const PressureReading& reading) {
    lastReadingDate_ = reading.received;
    const double raw = unixMilliseconds(reading.timestamp);
    if (phase_ == Phase::zeroing) {
        if (!pauseReason_) zero(reading, raw);
        return;
    }
    if (phase_ != Phase::running || !flow_) return;
    const std::optional<double> time = clock_.time(raw);
    if (!time) return;
    if (isRecovering_) {
        logPhase();
        pacerDone();
        return;
    }
    pace(reading, *time);
}

void TrainingController::zero(const PressureReading& reading, double raw) {
    const std::optional<Zeroing::Result> found = zeroing_.push(reading.pressure);
    if (!found) return;
    setZeroWasUnstable(!found->isStable());
    flow_.emplace(device_.protocolVersion(), device_.deviceName(), found->zero, dial_);
    if (std::exchange(isRezeroing_, false))
        clock_.resume();
    else
        clock_.start(raw);
    setPhase(Phase::running);
}

void TrainingController::pace(const PressureReading& reading, double time) {
    const double flow = flow_->flow(reading.pressure);
    const double pressure = reading.pressure - flow_->zero().pressureOffset;
    pacer_.update(flow, pressure, time);
    emit pacerChanged();
    logPhase();
    breathLog_.update(pacer_.lung(), flow, pressure, time);
    const BreathSample sample = BreathSample::make(time / 1000, pressure, flow);
    sessionTrace_.append(sample);
    trace_.append(sample);
    emit traceChanged();
    work_.update(flow, pressure, lastSampleTime_ ? time - *lastSampleTime_ : 0);
    lastSampleTime_ = time;
    if (flow != 0) {
        powerSum_ += sample.power;
        ++powerCount_;
    }
    if (pacer_.isDone()) pacerDone();
}

// Timer-only sessions

void TrainingController::startTimer() {
    setIsTimerOnly(true);
    setPhase(Phase::running);
    timerStart_ = mainClock_.now();
    clock_.start(0);
    timer_ = mainClock_.scheduleRepeating(timerInterval, weakCallback(this, &TrainingController::tick));
}

void TrainingController::tick() {
    if (phase_ != Phase::running || !timerStart_) return;
    const std::optional<double> time = clock_.time((mainClock_.now() - *timerStart_) * 1000);
    if (!time) return;
    if (!isRecovering_) {
        pacer_.update(0, 0, *time);
        emit pacerChanged();
    }
    logPhase();
    if (pacer_.isDone()) pacerDone();
}

// The end of the exercise and the recovery

void TrainingController::pacerDone() {
    const std::optional<double> elapsed = clock_.elapsed();
    if (!elapsed) {
        finish();
    } else if (isRecovering_) {
        if (recoveryEnd_ && *elapsed >= *recoveryEnd_) finish();
    } else if (wantsRecovery()) {
        setIsRecovering(true);
        recoveryEnd_ = *elapsed + recoverySeconds * 1000;
        logPhase();
    } else {
        finish();
    }
}

bool TrainingController::wantsRecovery() const {
    const OximeterDevice* oximeter = oximeter_.data();
    if (!oximeter || !oximeter->isConnected()) return false;
    return std::ranges::any_of(exercise().patterns, [](const Exercise::Pattern& pattern) {
        return std::ranges::any_of(pattern.segments, [](const Exercise::Segment& segment) {
            return segment.ventilation == Exercise::Ventilation::hold;
        });
    });
}

// Phases

void TrainingController::logPhase() {
    const double seconds = clock_.elapsed().value_or(pacer_.chapterTime()) / 1000;
    phaseLog_.anchor(mainClock_.now(), seconds);
    if (pacer_.isDone() && !isRecovering_ && !phaseLog_.isEmpty()) {
        phaseLog_.extend(seconds);
        return;
    }
    const std::int64_t index = instructionIndex();
    if (!phaseLog_.startsPhase(index)) {
        phaseLog_.extend(seconds);
        return;
    }
    const auto round = static_cast<std::int64_t>(pacer_.patternIndex()) + 1;
    if (isRecovering_) {
        phaseLog_.open(index, {seconds, seconds, recoveryText, Exercise::Ventilation::free,
                               Exercise::Direction::undefined, round});
    } else if (const Exercise::Segment* segment = pacer_.segment()) {
        phaseLog_.open(index,
                       {seconds, seconds, segment->text, segment->ventilation, segment->direction, round});
    }
}

// What the player shows

std::int64_t TrainingController::instructionIndex() const {
    return pacer_.segmentsDone() + (isRecovering_ ? 1 : 0);
}

std::string TrainingController::instruction() const {
    if (isRecovering_) return recoveryText;
    const Exercise::Segment* segment = pacer_.segment();
    return segment ? segment->text : std::string();
}

std::optional<double> TrainingController::instructionLength() const {
    if (isRecovering_) return recoverySeconds;
    const Exercise::Segment* segment = pacer_.segment();
    if (!segment || !segment->durationMs) return std::nullopt;
    return static_cast<double>((*segment->durationMs)[level_]) / 1000;
}

std::optional<double> TrainingController::instructionSecondsLeft() const {
    return isRecovering_ ? recoverySecondsLeft() : pacer_.segmentSecondsLeft();
}

std::optional<double> TrainingController::recoverySecondsLeft() const {
    const std::optional<double> elapsed = clock_.elapsed();
    if (!isRecovering_ || !recoveryEnd_ || !elapsed) return std::nullopt;
    return std::max(0.0, (*recoveryEnd_ - *elapsed) / 1000);
}

double TrainingController::remainingSeconds() const {
    return std::max(0.0, static_cast<double>(durationSec_) - elapsedSeconds());
}

// Single-value observable state notifies only on a change.

template <class T>
void TrainingController::assign(T& field, T value, void (TrainingController::*changed)()) {
    if (field == value) return;
    field = std::move(value);
    (this->*changed)();
}

void TrainingController::setPhase(Phase phase) {
    assign(phase_, phase, &TrainingController::phaseChanged);
}

void TrainingController::setZeroWasUnstable(bool unstable) {
    assign(zeroWasUnstable_, unstable, &TrainingController::zeroWasUnstableChanged);
}

void TrainingController::setPauseReason(std::optional<SessionPause> reason) {
    assign(pauseReason_, reason, &TrainingController::pauseReasonChanged);
}

void TrainingController::setIsRecovering(bool recovering) {
    assign(isRecovering_, recovering, &TrainingController::isRecoveringChanged);
}

void TrainingController::setIsTimerOnly(bool timerOnly) {
    assign(isTimerOnly_, timerOnly, &TrainingController::isTimerOnlyChanged);
}

void TrainingController::setPersonalBest(std::optional<double> seconds) {
    assign(personalBest_, seconds, &TrainingController::personalBestChanged);
}

void TrainingController::setCurrent(std::optional<double>& field, double value,
                                    void (TrainingController::*changed)()) {
    assign(field, std::optional(value), changed);
}

}  // namespace ventaro
