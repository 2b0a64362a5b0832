#include "VentaroCore/LungState.h"

#include <cmath>

namespace ventaro {
namespace {

constexpr double defaultVitalCapacity = 4000;  // mL
constexpr double defaultStrength = 75;

double finiteOr(std::optional<double> value, double fallback) {
    return value && std::isfinite(*value) ? *value : fallback;
}

// A flow that is not a finite number adds no volume, so one bad sample cannot poison the running
// breath volume for the rest of the session.
double integrable(double flow) {
    return std::isfinite(flow) ? flow : 0;
}

}  // namespace

LungState::LungState(std::optional<double> vitalCapacity, std::optional<double> maxInspiratoryPressure,
                     std::optional<double> maxExpiratoryPressure)
    : vitalCapacity_(finiteOr(vitalCapacity, defaultVitalCapacity)),
      maxInspiratoryPressure_(finiteOr(maxInspiratoryPressure, defaultStrength)),
      maxExpiratoryPressure_(finiteOr(maxExpiratoryPressure, defaultStrength)),
      minimumBreathVolume_(vitalCapacity_ * 0.05),
      volumeOffset_(vitalCapacity_ * 0.5) {}

void LungState::update(double flow, double pressure, double timestamp) {
    if (!startTime_) startTime_ = timestamp;
    const double elapsed = timestamp - *startTime_;
    const bool directionChanged =
        (flow > 0 && !(volumePerturbation_ > 0)) || (flow < 0 && !(volumePerturbation_ < 0));
    const double dt = elapsed - time_;

    std::optional<double> holdTime;  // only while a hold that began earlier goes on
    if (flow > 0) {
        hasInhaledBeforeHold_ = true;
        inhaleSegmentValues_.add(pressure);
    } else if (flow < 0) {
        exhaleSegmentValues_.add(pressure);
        hasExhaledBeforeHold_ = true;
    } else if (flow_ == 0 || std::isnan(flow_)) {
        holdTime = timestamp - pauseTime_;
    } else {
        pauseTime_ = timestamp;
    }
    const bool holdDone = holdTime && minimumHoldTimeToFinishBreath_ <= *holdTime;
    const bool ends =
        (directionChanged || holdDone) && std::fabs(volumePerturbation_) >= minimumBreathVolume_;

    // A breath that ends hands over to a new one starting at this sample; otherwise trapezoid rule.
    const double volume = ends ? dt * integrable(flow) * 0.5
                               : volumePerturbation_ + dt * (integrable(flow_) + integrable(flow)) * 0.5;
    if (ends) recordBreath(volumePerturbation_);
    if (holdDone) countHold();

    time_ = elapsed;
    pressure_ = pressure;
    flow_ = flow;
    volumePerturbation_ = volume;
    isInflection_ = ends;
    peaks_.update(flow, pressure);
}

void LungState::recordBreath(double volume) {
    if (volume > 0) {
        totalInhaleVolume_ += volume;
        ++numInhale_;
        inhaleVolumes_.push_back(volume);
    } else {
        totalExhaleVolume_ -= volume;
        if (volume < 0) {
            ++numExhale_;
            exhaleVolumes_.push_back(volume);
        }
    }
    volumeOffset_ += volume;
}

// A finished hold counts each direction breathed before it once.
void LungState::countHold() {
    if (hasInhaledBeforeHold_) {
        ++numMinorInhale_;
        hasInhaledBeforeHold_ = false;
    }
    if (hasExhaledBeforeHold_) {
        ++numMinorExhale_;
        hasExhaledBeforeHold_ = false;
    }
}

void LungState::resetSegmentPressureValues() {
    inhaleSegmentValues_ = {};
    exhaleSegmentValues_ = {};
}

bool LungState::isInspiratoryPressureAboveTarget(double fraction, double value) const {
    return std::fabs(maxInspiratoryPressure_ * fraction) < value;
}

bool LungState::isExpiratoryPressureAboveTarget(double fraction, double value) const {
    return maxExpiratoryPressure_ * fraction < value;
}

bool LungState::isOpenBreathProper() const {
    return minimumBreathVolume_ <= std::fabs(volumePerturbation_);
}

}  // namespace ventaro
