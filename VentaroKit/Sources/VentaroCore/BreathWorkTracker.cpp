/*
 * Integrates flow and pressure samples into breaths with volume, work, duration and peak pressure,
 * and derives averages and a score from them. A breath is stored only when the next one begins, so
 * the averages leave out the one in progress.
 */
#include "VentaroCore/BreathWorkTracker.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/Units.h"

namespace ventaro {

// A hold ends with any flow, whatever its volume; a breath in or out must first exceed the minimum
// volume.
bool BreathWorkTracker::startsNewBreath(Direction direction) const {
    if (direction_ == Direction::hold) return direction != Direction::hold;
    // A breath still too small is not split by a change of direction.
    return direction != direction_ && minimumVolume_ < std::fabs(volume_);
}

void BreathWorkTracker::update(double flow, double pressure, double timeStep) {
    if (!previous_) {
        previous_ = Sample{flow, pressure};
        return;
    }
    const Direction direction = BreathTracker::directionOf(flow);
    const bool newBreath = startsNewBreath(direction);

    // A new breath is integrated as if flow and pressure rose from zero over the step.
    const double meanFlow = newBreath ? flow / 2 : (previous_->flow + flow) / 2;
    const double meanPressure = newBreath ? pressure / 2 : (previous_->pressure + pressure) / 2;
    const double volumeStep = meanFlow * timeStep;
    // The flow and time units give mL, so dividing by 1000 yields litres. Taking the magnitude
    // makes work add up in both directions.
    const double workStep = joules(std::fabs(meanPressure * volumeStep / 1000));

    if (newBreath) {
        // Must come before the resets below, while the fields still describe the finished breath.
        breaths_.push_back({direction_, volume_, work_, time_, maxPressure_});
        volume_ = volumeStep;
        work_ = workStep;
        time_ = timeStep;
        maxPressure_ = pressure;
    } else {
        volume_ += volumeStep;
        work_ += workStep;
        time_ += timeStep;
        // Breaths in keep their lowest pressure, all others (holds too) their highest.
        if (flow > 0 ? pressure < maxPressure_ : !(pressure < maxPressure_)) maxPressure_ = pressure;
    }
    direction_ = direction;
    previous_ = Sample{flow, pressure};
}

std::vector<BreathWorkTracker::Breath> BreathWorkTracker::inhales() const {
    std::vector<Breath> out;
    std::copy_if(breaths_.begin(), breaths_.end(), std::back_inserter(out), [this](const Breath& breath) {
        return breath.direction == Direction::inspiratory && std::fabs(breath.volume) > minimumVolume_;
    });
    return out;
}

std::optional<double> BreathWorkTracker::averageInhaleWork() const {
    const std::vector<Breath> counted = inhales();
    if (counted.empty()) return std::nullopt;
    double sum = 0;
    for (const Breath& breath : counted) sum += breath.work;
    return sum / static_cast<double>(counted.size());
}

std::optional<double> BreathWorkTracker::averageInhalePower() const {
    double work = 0;
    double time = 0;
    for (const Breath& breath : inhales()) {
        work += breath.work;
        time += breath.time;
    }
    if (!(time > 0)) return std::nullopt;
    return work / (time / 1000);
}

double BreathWorkTracker::joules(double litresTimesPressure) {
    return litresTimesPressure * Units::joulesPerCmH2OLitre;
}

double BreathWorkTracker::targetWork(double fraction, double pressure, double vitalCapacity) {
    // Returns an exact zero, which the score takes as a target already met.
    if (fraction == 0) return 0;
    const double strength = std::fabs(pressure) + std::fabs(pressure) / 99.1 * 17.5;
    return joules(std::fabs(strength * 21.4 / 38.9 * vitalCapacity)) * fraction;
}

// A zero target is handled before the division. Otherwise 3 J of 4 J scores 75, and 5 J of 4 J is
// capped at 100.
int BreathWorkTracker::score(double averageWork, double targetWork) {
    if (!std::isfinite(averageWork) || !std::isfinite(targetWork)) return 0;
    if (targetWork == 0) return 100;
    const double percent = std::min(std::fabs(averageWork / targetWork) * 100, 100.0);
    return checkedRound<int>(percent).value_or(0);
}

}  // namespace ventaro
