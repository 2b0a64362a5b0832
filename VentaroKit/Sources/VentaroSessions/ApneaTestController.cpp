/*
 * Runs a breath-hold test as a state machine that a repeating tick moves from the breathe-up
 * through the final breath to the hold, which lasts until stop is called. Times are taken as the
 * distance from the phase's start on the clock, so late ticks add no error. Oximeter readings are
 * collected with their dates alongside, and after the hold a second timer lets them go on for the
 * recovery. cancel leads back to ready and clears the results. Traces, phases and recovery length
 * are worked out on request, measured from the start of the hold.
 */
#include "VentaroSessions/ApneaTestController.h"

#include <algorithm>
#include <cmath>

#include "VentaroCore/ApneaCuePlanner.h"
#include "VentaroPlatform/AssignIfChanged.h"
#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {
namespace {

// Each cycle of the breathing guide is 4 s in and the remaining 8 s out.
constexpr double breatheInSeconds = 4;
constexpr double breathCycleSeconds = 12;

}  // namespace

ApneaTestController::ApneaTestController(Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock), phaseStart_(clock.now()) {}

ApneaTestController::~ApneaTestController() = default;

// May be called during the breathe-up, as tick compares with the current value: cutting 60 s to 20
// s when 30 s have passed ends the phase at the next tick.
void ApneaTestController::setBreatheUpSeconds(double seconds) {
    assignIfChanged(breatheUpSeconds_, seconds, this, &ApneaTestController::breatheUpSecondsChanged);
}

// Running the test

void ApneaTestController::start() {
    // qOverload picks the record that takes a whole reading, since the bare name would be
    // ambiguous. The weak callback lets the device outlive this controller.
    if (OximeterDevice* oximeter = oximeter_.data())
        oximeter->setOnReading(weakCallback(this, qOverload<const OximeterReading&, Date>(
                                                      &ApneaTestController::record)));
    enter(breatheUpSeconds_ > 0 ? Phase::breatheUp : Phase::finalBreath);
    // Assigning to the handle cancels the timer it held, so calling start twice does not leave two
    // timers ticking.
    timer_ = clock_.scheduleRepeating(tickInterval, weakCallback(this, &ApneaTestController::tick));
}

void ApneaTestController::skipToFinalBreath() {
    if (phase_ == Phase::breatheUp) enter(Phase::finalBreath);
}

void ApneaTestController::markContraction() {
    // Only the first contraction of a hold is kept, with the phase time of the latest tick.
    if (phase_ == Phase::hold && !firstContraction_) setFirstContraction(phaseTime_);
}

void ApneaTestController::enter(Phase phase) {
    // The new phase's start and time are in place before anyone hears of the change, so that a
    // listener reads the time left of the new phase, not of the old one.
    const bool changed = phase_ != phase;
    phase_ = phase;
    phaseStart_ = clock_.now();
    // Kept after the hold is over, because traces, recovery and lowest heart rate are all measured
    // from it.
    if (phase == Phase::hold) holdStart_ = phaseStart_;
    setPhaseTime(0);
    if (changed) emit phaseChanged();
}

void ApneaTestController::tick() {
    setPhaseTime(clock_.now() - phaseStart_);
    switch (phase_) {
        case Phase::hold:
            setHoldTime(phaseTime_);
            break;
        case Phase::finalBreath:
            // The next phase starts at the moment of this tick, and the overshoot is not carried
            // over: if the tick comes at 5.05 s, the hold counts from there.
            if (phaseTime_ >= finalBreathSeconds) enter(Phase::hold);
            break;
        case Phase::breatheUp:
            if (phaseTime_ >= breatheUpSeconds_) enter(Phase::finalBreath);
            break;
        case Phase::ready:
        case Phase::finished:
            break;
    }
}

void ApneaTestController::stop() {
    // Outside a hold there is no result to keep, so stopping during the breathe-up or the final
    // breath drops the test.
    if (phase_ != Phase::hold) {
        cancel();
        return;
    }
    // The hold's length at this moment, not at the last tick.
    setHoldTime(clock_.now() - phaseStart_);
    timer_.cancel();
    assignIfChanged(phase_, Phase::finished, this, &ApneaTestController::phaseChanged);
    OximeterDevice* oximeter = oximeter_.data();
    if (!oximeter) return;
    // Without a connected device no recovery can be recorded, so no recovery timer is started.
    if (!oximeter->isConnected()) {
        clearOximeterCallback();
        return;
    }
    // The oximeter's callback stays installed, so the recovery keeps being recorded.
    recoveryEnd_ = clock_.now() + recoverySeconds;
    setRecoverySecondsLeft(recoverySeconds);
    recoveryTimer_ =
        clock_.scheduleRepeating(recoveryTickInterval, weakCallback(this, &ApneaTestController::recoveryTick));
}

void ApneaTestController::recoveryTick() {
    if (phase_ != Phase::finished || !recoveryEnd_) {
        endRecovery();
        return;
    }
    const double left = *recoveryEnd_ - clock_.now();
    if (left <= 0)
        endRecovery();
    else
        setRecoverySecondsLeft(left);
}

// cancel also calls this when no recovery is running. The timer and the seconds left are then
// unchanged, but the oximeter callback that start installed is still removed.
void ApneaTestController::endRecovery() {
    recoveryTimer_.cancel();
    recoveryEnd_.reset();
    setRecoverySecondsLeft(std::nullopt);
    clearOximeterCallback();
}

void ApneaTestController::clearOximeterCallback() {
    if (OximeterDevice* oximeter = oximeter_.data()) oximeter->setOnReading({});
}

// The breathe-up length is left alone, being a setting of the test and not a result.
void ApneaTestController::cancel() {
    timer_.cancel();
    endRecovery();
    assignIfChanged(phase_, Phase::ready, this, &ApneaTestController::phaseChanged);
    assignIfChanged(readingCount_, 0, this, &ApneaTestController::readingCountChanged);
    setPhaseTime(0);
    setHoldTime(0);
    setFirstContraction(std::nullopt);
    holdStart_.reset();
    heartRateReadings_.clear();
    oxygenReadings_.clear();
    perfusionReadings_.clear();
    assignIfChanged(currentHeartRate_, std::nullopt, this, &ApneaTestController::currentHeartRateChanged);
    assignIfChanged(currentOxygen_, std::nullopt, this, &ApneaTestController::currentOxygenChanged);
    assignIfChanged(currentPerfusion_, std::nullopt, this, &ApneaTestController::currentPerfusionChanged);
}

// Oximeter readings

void ApneaTestController::record(const OximeterReading& reading, Date date) {
    record(reading.pulse, date, currentHeartRate_, heartRateReadings_,
           &ApneaTestController::currentHeartRateChanged);
    record(reading.oxygen, date, currentOxygen_, oxygenReadings_, &ApneaTestController::currentOxygenChanged);
    record(reading.perfusion, date, currentPerfusion_, perfusionReadings_,
           &ApneaTestController::currentPerfusionChanged);
    // Counts each reading delivered, even one in which all three values are absent.
    ++readingCount_;
    emit readingCountChanged();
}

void ApneaTestController::record(std::optional<double> value, Date date, std::optional<double>& current,
                                 std::vector<DatedValue>& readings, void (ApneaTestController::*changed)()) {
    // An absent value leaves the current one standing and adds nothing to the list, so a gap in
    // one measurement does not disturb the others.
    if (!value) return;
    assignIfChanged(current, value, this, changed);
    // In ready a value is only shown as current; the list is for readings taken during a test.
    if (phase_ != Phase::ready) readings.push_back({date, *value});
}

// What the screen and the cue driver read

std::string ApneaTestController::breatheUpInstruction() const {
    // The remainder gives the place within the cycle: at 13 s it is 1, below 4, so breathe in; at
    // 6 s it is 6, so breathe out.
    const bool breathingIn = std::fmod(phaseTime_, breathCycleSeconds) < breatheInSeconds;
    return std::string(breathingIn ? ApneaCuePlanner::breatheInLine : ApneaCuePlanner::breatheOutLine);
}

double ApneaTestController::secondsLeft() const {
    switch (phase_) {
        case Phase::breatheUp:
            // The tick that ends a phase sets a time at or past its length before the phase
            // changes; the clamp keeps listeners from seeing a negative value.
            return std::max(0.0, breatheUpSeconds_ - phaseTime_);
        case Phase::finalBreath:
            return std::max(0.0, finalBreathSeconds - phaseTime_);
        case Phase::ready:
        case Phase::hold:
        case Phase::finished:
            break;
    }
    return 0;
}

// The recovery reaches from the end of the hold to the last reading. With a hold of 60 s and a
// last reading 75 s after its start, 15 s are recorded; a last reading from before the hold's end
// gives 0.
std::optional<double> ApneaTestController::recoverySecondsRecorded() const {
    if (phase_ != Phase::finished || !holdStart_) return std::nullopt;
    // Perfusion alone does not count as a recording.
    const std::vector<DatedValue>& reference = heartRateReadings_.empty() ? oxygenReadings_ : heartRateReadings_;
    if (reference.empty()) return std::nullopt;
    return std::max(0.0, (reference.back().date - *holdStart_) - holdTime_);
}

// Times are relative to the start of the hold, so a reading taken 10 s before it gets -10 and the
// hold begins at 0.
std::optional<VitalTrace> ApneaTestController::trace(const std::vector<DatedValue>& readings) const {
    if (!holdStart_ || readings.empty()) return std::nullopt;
    VitalTrace trace;
    for (const DatedValue& reading : readings) trace.append(reading.value, reading.date - *holdStart_);
    if (trace.isEmpty()) return std::nullopt;
    return trace;
}

std::vector<SessionPhase> ApneaTestController::phases() const {
    std::optional<double> recoveryEnd;
    // Turned back into a time since the start of the hold: 60 s held and 15 s recorded end at 75.
    // It stays empty before the test is finished or without heart rate and oxygen readings.
    if (const std::optional<double> recorded = recoverySecondsRecorded()) recoveryEnd = holdTime_ + *recorded;
    return SessionPhase::apnea(holdTime_, breatheUpSeconds_, finalBreathSeconds, recoveryEnd);
}

// Readings from before the hold are left out by their date. The result is empty when no hold has
// begun or no heart rate has arrived since.
std::optional<double> ApneaTestController::lowestHoldHeartRate() const {
    if (!holdStart_) return std::nullopt;
    std::optional<double> lowest;
    for (const DatedValue& reading : heartRateReadings_)
        if (reading.date >= *holdStart_ && (!lowest || reading.value < *lowest)) lowest = reading.value;
    return lowest;
}

// Single-value observable state notifies only on a change.

void ApneaTestController::setPhaseTime(double seconds) {
    assignIfChanged(phaseTime_, seconds, this, &ApneaTestController::phaseTimeChanged);
}

void ApneaTestController::setHoldTime(double seconds) {
    assignIfChanged(holdTime_, seconds, this, &ApneaTestController::holdTimeChanged);
}

void ApneaTestController::setRecoverySecondsLeft(std::optional<double> seconds) {
    assignIfChanged(recoverySecondsLeft_, seconds, this, &ApneaTestController::recoverySecondsLeftChanged);
}

void ApneaTestController::setFirstContraction(std::optional<double> seconds) {
    assignIfChanged(firstContraction_, seconds, this, &ApneaTestController::firstContractionChanged);
}

}  // namespace ventaro
