/*
 * Builds a line of target levels from a timed breathing plan and judges a user's effort against
 * it. Building finds the segment covering the start of the requested window, then walks forward
 * through the plan, adding points that the lookup later interpolates between. A measured pressure
 * is scaled to a signed share of strength, which puts it in the same units as the line before the
 * two are compared. Only the plan and the fallback level are kept between calls, so the caller
 * supplies the current segment's ordinal and start.
 */
#include "VentaroCore/FollowTheLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace ventaro {

namespace {

constexpr double longestRampMs = 700;
constexpr double shortestSegmentMs = 1;
constexpr double maximumStrengthShare = 1.5;

void appendMerging(std::vector<FollowTheLine::Knot>& knots, FollowTheLine::Knot knot) {
    // One segment's end and the next one's start are the same point.
    if (!knots.empty() && knots.back().time == knot.time) {
        knots.back() = knot;
    } else {
        knots.push_back(knot);
    }
}

}  // namespace

// The key is read from the plan because the parameter has already been moved from; this needs
// `plan` to be declared before `scale`.
FollowTheLine::FollowTheLine(Exercise exercise, TrainingLevel level)
    : plan{std::move(exercise), level}, scale(defaultScale(plan.exercise.key)[level]) {}

PerLevel<double> FollowTheLine::defaultScale(std::string_view key) {
    if (key == "warm_up") return {0.3, 0.35, 0.4};
    if (key == "power_endurance") return {0.3, 0.4, 0.5};
    return {0.5, 0.7, 0.9};
}

double FollowTheLine::level(const Exercise::Segment& segment) const {
    using V = Exercise::Ventilation;
    // These kinds ask for no directed effort, so they give 0 even when the segment has an
    // intensity.
    if (segment.ventilation == V::hyper || segment.ventilation == V::hold || segment.ventilation == V::free)
        return 0;
    const double target = segment.intensity ? (*segment.intensity)[plan.level] : scale;
    switch (segment.direction) {
        case Exercise::Direction::in: return target;
        case Exercise::Direction::out: return -target;
        case Exercise::Direction::undefined: break;
    }
    return 0;
}

std::vector<FollowTheLine::Knot> FollowTheLine::knots(std::int64_t segmentsDone, double segmentStart, double from,
                                                      double to) const {
    std::vector<Knot> line;
    if (!plan.isTimedOnly()) return line;

    // Walk back to the segment that covers `from`, as far as the plan reaches.
    std::int64_t ordinal = segmentsDone;
    double start = segmentStart;
    for (std::int64_t steps = 0; start > from && ordinal > 0 && steps < maximumSegments; ++steps) {
        const Exercise::Segment* previous = plan.segment(ordinal - 1);
        if (previous == nullptr) break;
        const std::optional<double> length = plan.duration(*previous);
        if (!length) break;
        start -= *length;
        --ordinal;
    }

    // The finite check and the comparison also end the loop for a start or end that is not a
    // number.
    for (std::int64_t drawn = 0; std::isfinite(start) && start < to && drawn < maximumSegments; ++drawn) {
        const Exercise::Segment* segment = plan.segment(ordinal);
        if (segment == nullptr) break;
        const std::optional<double> length = plan.duration(*segment);
        // A segment of length 0 would not advance `start`, so the line ends before it.
        if (!length || *length < shortestSegmentMs) break;
        // A 4000 ms segment ramps for 700 ms, a 2000 ms one for 500. At a quarter or less per
        // ramp, at least half of the length stays level.
        const double ramp = std::min(0.25 * *length, longestRampMs);
        const double target = level(*segment);
        appendMerging(line, {start, 0});
        appendMerging(line, {start + ramp, target});
        appendMerging(line, {start + *length - ramp, target});
        appendMerging(line, {start + *length, 0});
        start += *length;
        // Incrementing the largest ordinal would overflow a signed integer.
        if (ordinal == std::numeric_limits<std::int64_t>::max()) break;
        ++ordinal;
    }
    return line;
}

double FollowTheLine::value(double time, const std::vector<Knot>& knots) {
    // Written as a negated range so that a time that is not a number fails it and gives 0.
    if (knots.empty() || !(knots.front().time <= time && time <= knots.back().time)) return 0;
    if (time == knots.back().time) return knots.back().value;
    std::size_t k = 0;
    // Keeps the last knot at or before the time, so of two knots at one time the later wins.
    for (std::size_t i = 0; i < knots.size(); ++i)
        if (knots[i].time <= time) k = i;
    if (k + 1 == knots.size()) return knots[k].value;
    const Knot& a = knots[k];
    const Knot& b = knots[k + 1];
    if (b.time == a.time) return b.value;
    return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

double FollowTheLine::normalize(double pressure, double maxInspiratory, double maxExpiratory) {
    const double strength = std::fabs(pressure < 0 ? maxInspiratory : maxExpiratory);
    // Also catches a strength that is not a number, and avoids dividing by 0.
    if (!(strength > 0)) return 0;
    return std::clamp(-pressure / strength, -maximumStrengthShare, maximumStrengthShare);
}

bool FollowTheLine::isOnLine(double user, double target) {
    // Below this the line asks for nothing, and the user should be at rest.
    if (std::fabs(target) < 0.02) return std::fabs(user) <= 0.1;
    // The product requires equal signs. For a target of 0.6 the user may be between 0.51 and 0.85.
    return user * target > 0 && 0.85 * std::fabs(target) <= std::fabs(user) &&
           std::fabs(user) <= std::fabs(target) + 0.25;
}

}  // namespace ventaro
