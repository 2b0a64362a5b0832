/*
 * Summarises how heart rate, oxygen and perfusion behave around each breath hold of a session.
 * Session phases supply the time windows, and each trace is searched for a reading near a moment
 * or an extreme within a window. The resulting holds carry raw readings, from which drops and
 * delays are derived on request and are absent when a reading is missing. The typical oxygen delay
 * is then taken over those holds, while the resting heart rate comes straight from the trace.
 */
#include "VentaroCore/HeartRateInsights.h"

#include <algorithm>
#include <cmath>

namespace ventaro::HeartRateInsights {

namespace {

// A reading counts as taken at a moment when it lies this close to it, as far as a run reaches.
constexpr double readingTolerance = VitalTrace::gapSeconds;
// The rest before a hold is read this long before the hold starts.
constexpr double restLead = 1;

std::optional<double> valueNear(const VitalTrace& trace, double time) {
    if (auto sample = trace.nearest(time, readingTolerance)) return sample->value;
    return std::nullopt;
}

// A small dip could be noise, so its delay would say little. Passing also means that a lowest
// oxygen reading exists.
bool countsForLag(const Hold& hold) {
    const std::optional<double> drop = hold.oxygenDrop();
    return drop && *drop >= minimumOxygenDrop;
}

}  // namespace

// An end before the start counts as 0, not as a negative length.
double Hold::duration() const { return std::max(end - start, 0.0); }

// Positive when the rate fell: 80 at the start and 60 at the lowest give 20.
std::optional<double> Hold::drop() const {
    if (!atStart || !lowest) return std::nullopt;
    return *atStart - lowest->value;
}

std::optional<double> Hold::lowestAt() const {
    if (!lowest) return std::nullopt;
    return lowest->time - start;
}

std::optional<double> Hold::oxygenDrop() const {
    if (!oxygenAtStart || !lowestOxygen) return std::nullopt;
    return *oxygenAtStart - lowestOxygen->value;
}

// Measured from the end of the hold: an end at 100 and a low at 112 give 12, and a low before the
// end gives 0.
std::optional<double> Hold::oxygenLag() const {
    if (!lowestOxygen) return std::nullopt;
    return std::max(lowestOxygen->time - end, 0.0);
}

std::vector<Hold> holds(const VitalTrace& heartRate, const std::optional<VitalTrace>& oxygen,
                        const std::optional<VitalTrace>& perfusion, const std::vector<SessionPhase>& phases) {
    // Pointers into the caller's list, which stays unchanged during the call.
    std::vector<const SessionPhase*> holdPhases;
    for (const SessionPhase& phase : phases)
        if (phase.isHold() && phase.end > phase.start) holdPhases.push_back(&phase);

    std::vector<Hold> result;
    result.reserve(holdPhases.size());
    for (std::size_t k = 0; k < holdPhases.size(); ++k) {
        const double s = holdPhases[k]->start;
        const double e = holdPhases[k]->end;
        Hold hold;
        // Counts from 1 over the holds kept, so phases without a positive length take no number.
        hold.number = static_cast<std::int64_t>(k) + 1;
        hold.start = s;
        hold.end = e;
        hold.atStart = valueNear(heartRate, s);
        hold.lowest = heartRate.lowest(TimeRange{s, e});
        hold.rebound = heartRate.highest(TimeRange{e, e + reboundWindow});
        // The last hold has no following hold to read before, so its value stays unset.
        if (k + 1 < holdPhases.size()) hold.afterRest = valueNear(heartRate, holdPhases[k + 1]->start - restLead);
        if (oxygen) {
            hold.oxygenAtStart = valueNear(*oxygen, s);
            // The search runs on past the end of the hold because the oxygen low can arrive after
            // breathing resumes.
            hold.lowestOxygen = oxygen->lowest(TimeRange{s, e + oxygenWindow});
        }
        if (perfusion) {
            hold.perfusionAtStart = valueNear(*perfusion, s);
            hold.lowestPerfusion = perfusion->lowest(TimeRange{s, e});
        }
        result.push_back(hold);
    }
    return result;
}

// Lags of 10, 12, 15 and 20 give 15. Dereferencing each lag relies on `countsForLag` having found
// a lowest reading.
std::optional<double> oxygenLag(const std::vector<Hold>& holds) {
    std::vector<double> lags;
    for (const Hold& hold : holds)
        if (countsForLag(hold)) lags.push_back(*hold.oxygenLag());
    if (lags.empty()) return std::nullopt;
    // Not-a-number last, so a trace with broken times cannot upset the sort.
    std::sort(lags.begin(), lags.end(), [](double a, double b) { return a < b || (std::isnan(b) && !std::isnan(a)); });
    // The upper of the two middle lags for an even count: a lag that was measured, not a mean.
    return lags[lags.size() / 2];
}

// Uses the same test as `oxygenLag`, so the count matches the lags behind its result.
std::size_t oxygenLagHoldCount(const std::vector<Hold>& holds) {
    return static_cast<std::size_t>(std::count_if(holds.begin(), holds.end(), countsForLag));
}

std::optional<double> baseline(const VitalTrace& heartRate, const std::vector<SessionPhase>& phases) {
    const std::optional<VitalSample> first = heartRate.first();
    if (!first) return std::nullopt;
    const auto firstHold = std::find_if(phases.begin(), phases.end(), [](const SessionPhase& p) { return p.isHold(); });
    // Without a hold, the whole trace counts as rest.
    if (firstHold == phases.end()) return heartRate.median(TimeRange{first->time, heartRate.last()->time});
    // A trace that begins after the first hold started has no rest before it to measure.
    if (!(first->time <= firstHold->start)) return std::nullopt;
    return heartRate.median(TimeRange{first->time, firstHold->start});
}

}  // namespace ventaro::HeartRateInsights
