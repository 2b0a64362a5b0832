/*
 * Drives one step from samples: update passes the flow to the tracker, records peaks while the
 * measured breath runs, then moves breathIndex_ from 0 to 1 to 2. After that the run is frozen, so
 * the getters keep the final values.
 */
#include "VentaroCore/LungTestStepRun.h"

#include <algorithm>
#include <cmath>

#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/Units.h"

namespace ventaro {

std::string_view LungTestStepRun::instruction() const {
    // A done run has index 2, past the end of the pair, so it keeps showing the measured breath's
    // instruction.
    return breaths(step_)[std::min(breathIndex_, 1)].instruction;
}

std::optional<double> LungTestStepRun::remaining() const {
    const std::optional<double> limit = measuredTimeLimit(step_);
    if (!limit) return std::nullopt;
    if (!measuredStart_) return *limit / 1000;
    // With a start at 700 and the last sample at 4200 ms, (700 - 4200 + 7000) / 1000 leaves 3.5 s.
    // A last sample beyond the limit gives 0, not a negative time.
    return std::max(0.0, (*measuredStart_ - lastTime_ + *limit) / 1000);
}

std::string LungTestStepRun::liveValue() const {
    switch (step_) {
        case LungTestStep::breathOutStrength:
            return "Peak " + numberFormat::fixed(Units::cmH2O(peakExpiratoryPressure()), 0) + " cmH₂O";
        case LungTestStep::breathInStrength:
            return "Peak " + numberFormat::fixed(Units::cmH2O(std::abs(peakInspiratoryPressure())), 0) +
                " cmH₂O";
        case LungTestStep::lungCapacity:
            break;
    }
    return numberFormat::fixed(std::abs(peakExpiratoryVolume()) / 1000, 2) + " L";
}

void LungTestStepRun::recordPeaks(const BreathSample& sample) {
    switch (breaths(step_)[1].direction) {
        case BreathTracker::Direction::inspiratory:
            peaks_.updateInspiratory(sample.flow, sample.pressure);
            break;
        case BreathTracker::Direction::expiratory:
            peaks_.updateExpiratory(sample.flow, sample.pressure);
            peakExpiratoryVolume_ = std::min(peakExpiratoryVolume_, tracker_.volume());
            break;
        case BreathTracker::Direction::hold:
            break;
    }
}

void LungTestStepRun::update(const BreathSample& sample, double time) {
    if (isDone()) return;
    if (!startTime_) startTime_ = time;
    lastTime_ = time;
    duration_ = time - *startTime_;

    const bool ended = tracker_.update(sample.flow, time);
    // Runs before the index moves, so the sample that ends the preparing breath is left out of the
    // peaks.
    if (breathIndex_ == 1) recordPeaks(sample);

    // A breath that ends in the other direction (a hold, say) does not advance the run.
    if (ended && tracker_.finished().back() == breaths(step_)[breathIndex_].direction) {
        ++breathIndex_;
        if (breathIndex_ > 1) return;
        measuredStart_ = time;
    }

    const std::optional<double> limit = measuredTimeLimit(step_);
    // The limit is checked only when a sample arrives, and it ends the step without waiting for
    // the breath to finish.
    if (breathIndex_ == 1 && limit && measuredStart_ && time - *measuredStart_ >= *limit) breathIndex_ = 2;
}

}  // namespace ventaro
