#pragma once

// A training session's phases on its own clock, one per instruction, and the wall-clock anchor
// that places the oximeter's readings on that clock.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "VentaroCore/Date.h"
#include "VentaroCore/SessionPhase.h"

namespace ventaro {

class TrainingPhaseLog {
public:
    // The session stood at `seconds` at the wall-clock moment `now`.
    void anchor(Date now, double seconds) { anchor_ = {now, seconds}; }
    // The session time of a wall-clock date, by its distance from the anchor and never below 0;
    // absent before the first anchor.
    std::optional<double> sessionSeconds(Date date) const;

    // Whether the instruction `index` starts a new phase: nothing logged yet, or a new index.
    bool startsPhase(std::int64_t index) const { return phases_.empty() || index != seen_; }
    // Ends the last phase where the new one starts and appends the new one.
    void open(std::int64_t index, SessionPhase phase);
    // The last phase, if any, lasts until `seconds`.
    void extend(double seconds);

    const std::vector<SessionPhase>& phases() const { return phases_; }
    bool isEmpty() const { return phases_.empty(); }

private:
    std::vector<SessionPhase> phases_;
    std::int64_t seen_ = -1;  // instruction index of the last phase opened
    std::optional<std::pair<Date, double>> anchor_;
};

}  // namespace ventaro
