/*
 * Places wall-clock dates on the session's clock and keeps the phases gapless by ending the last
 * one where the next starts.
 */
#include "VentaroSessions/TrainingPhaseLog.h"

#include <algorithm>

namespace ventaro {

std::optional<double> TrainingPhaseLog::sessionSeconds(Date date) const {
    if (!anchor_) return std::nullopt;
    return std::max(0.0, anchor_->second + (date - anchor_->first));
}

void TrainingPhaseLog::open(std::int64_t index, SessionPhase phase) {
    // Must precede the push, while back() is still the previous phase.
    extend(phase.start);
    phases_.push_back(std::move(phase));
    seen_ = index;
}

void TrainingPhaseLog::extend(double seconds) {
    if (!phases_.empty()) phases_.back().end = seconds;
}

}  // namespace ventaro
