/*
 * Rebuilds breath-hold tables from a personal best by turning shares of it into whole seconds and
 * those into rows of rest, final breath and hold. Holds are worked out for every level before a
 * table is touched, and a single one that cannot be represented makes the builder return the base
 * as it was. Otherwise a copy of the base gets new rows and a new note, and keeps everything else.
 * One table keeps the hold and shortens the rests, the other keeps the rest and lengthens the
 * holds.
 */
#include "VentaroCore/FreedivingTables.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "VentaroCore/NumberConversion.h"

namespace ventaro::FreedivingTables {

namespace {

using V = Exercise::Ventilation;
using D = Exercise::Direction;

// A best of 150 s gives 60, 75 and 82.5 s before rounding.
double co2Factor(TrainingLevel level) {
    return PerLevel<double>(0.40, 0.50, 0.55)[level];
}
// The share held in the first row; the rows then climb evenly to the last row's share.
double o2FirstFactor(TrainingLevel level) {
    return PerLevel<double>(0.40, 0.45, 0.50)[level];
}
double o2LastFactor(TrainingLevel level) {
    return PerLevel<double>(0.70, 0.80, 0.85)[level];
}

// Rounded seconds whose milliseconds still fit a segment length.
std::optional<std::int64_t> holdSeconds(double seconds) {
    const std::optional<std::int64_t> rounded = checkedRound<std::int64_t>(seconds);
    // Rows multiply the seconds by 1000, so anything above about 9.2e15 would overflow there.
    if (!rounded || std::abs(*rounded) > std::numeric_limits<std::int64_t>::max() / 1000) return std::nullopt;
    return rounded;
}

// The same length for every level.
PerLevel<std::int64_t> milliseconds(std::int64_t seconds) {
    return PerLevel<std::int64_t>(seconds * 1000);
}

// Only the hold differs between levels. Its multiplication by 1000 relies on the limit already
// applied by `holdSeconds`.
Exercise::Pattern row(std::int64_t restSeconds, const PerLevel<std::int64_t>& holds) {
    return {.repeat = 1,
            .segments = {
                {.ventilation = V::free,
                 .direction = D::undefined,
                 .text = "BREATHE CALMLY",
                 .durationMs = milliseconds(restSeconds)},
                {.ventilation = V::normal,
                 .direction = D::in,
                 .text = "TAKE A FULL, RELAXED BREATH",
                 .durationMs = milliseconds(finalBreathSeconds)},
                {.ventilation = V::hold,
                 .direction = D::undefined,
                 .text = "HOLD YOUR BREATH",
                 .durationMs = PerLevel<std::int64_t>(holds.beginner * 1000, holds.intermediate * 1000,
                                                      holds.expert * 1000)},
            }};
}

// The holds of every level, or absent when one of them cannot be computed.
template <class Hold, class Compute>
std::optional<PerLevel<Hold>> holdsPerLevel(Compute compute) {
    // All levels share one table, so one missing hold discards the holds of the others too.
    PerLevel<Hold> holds;
    for (TrainingLevel level : allCases<TrainingLevel>()) {
        std::optional<Hold> hold = compute(level);
        if (!hold) return std::nullopt;
        holds[level] = *hold;
    }
    return holds;
}

}  // namespace

Exercise personalized(const Exercise& exercise, std::optional<double> personalBest) {
    // A NaN best compares false with everything, so it is rejected explicitly.
    if (!personalBest || std::isnan(*personalBest) || *personalBest < smallestPersonalBest) return exercise;
    // An infinite or huge best passes the check above; the builder then finds no usable hold and
    // returns the exercise unchanged.
    if (exercise.key == "co2Table") return co2Table(*personalBest, exercise);
    if (exercise.key == "o2Table") return o2Table(*personalBest, exercise);
    return exercise;
}

std::optional<std::int64_t> co2Hold(double personalBest, TrainingLevel level) {
    return holdSeconds(personalBest * co2Factor(level));
}

// The unrounded endpoints are interpolated and each row is rounded on its own, so rounding errors
// do not add up from row to row.
std::optional<Holds> o2Holds(double personalBest, TrainingLevel level) {
    const double first = personalBest * o2FirstFactor(level);
    const double last = personalBest * o2LastFactor(level);
    Holds holds{};
    // Dividing by one less than the row count puts the last row exactly on the last share. For a
    // best of 150 at beginner level the holds run from 60 to 105, and the second is 60 + 45/7,
    // rounded to 66.
    for (std::size_t i = 0; i < rowCount; ++i) {
        const std::optional<std::int64_t> hold =
            holdSeconds(first + (last - first) * static_cast<double>(i) / static_cast<double>(rowCount - 1));
        if (!hold) return std::nullopt;
        holds[i] = *hold;
    }
    return holds;
}

Exercise co2Table(double personalBest, const Exercise& base) {
    const auto holds =
        holdsPerLevel<std::int64_t>([&](TrainingLevel level) { return co2Hold(personalBest, level); });
    if (!holds) return base;
    Exercise table = base;
    table.patterns.clear();
    // Every row has the same holds, so the shrinking rest alone makes the table harder.
    for (std::int64_t rest : co2Rests) table.patterns.push_back(row(rest, *holds));
    table.originNote = "Built from your personal best of " + format(personalBest) +
                       ": holds of 40, 50, or 55% of it, rests from 2:00 down to 0:15. "
                       "Sit or lie down, never practice in or near water.";
    return table;
}

Exercise o2Table(double personalBest, const Exercise& base) {
    const auto holds =
        holdsPerLevel<Holds>([&](TrainingLevel level) { return o2Holds(personalBest, level); });
    if (!holds) return base;
    Exercise table = base;
    table.patterns.clear();
    // Picks the same row from each level's list, since one row carries the holds of all three.
    for (std::size_t i = 0; i < rowCount; ++i)
        table.patterns.push_back(row(o2Rest, {holds->beginner[i], holds->intermediate[i], holds->expert[i]}));
    table.originNote = "Built from your personal best of " + format(personalBest) +
                       ": holds grow from about 40 to 70, 80, or 85% of it, with 2-minute rests. "
                       "Do at most 2 or 3 a week, never on back-to-back days. "
                       "Sit or lie down, never practice in or near water.";
    return table;
}

std::string format(double seconds) {
    // Rounding before the split makes 59.5 read 1:00 and not 0:60.
    const std::optional<std::int64_t> whole = checkedRound<std::int64_t>(seconds);
    if (!whole) return "–:––";
    // The magnitude is split so that a negative time reads -1:30, not -1:-30.
    const std::uint64_t magnitude =
        *whole < 0 ? 0 - static_cast<std::uint64_t>(*whole) : static_cast<std::uint64_t>(*whole);
    // Minutes are not carried into hours, so 3725 reads 62:05. The sign comes from the rounded
    // value, so -0.4 reads 0:00 without a minus.
    return fmt::format("{}{}:{:02}", *whole < 0 ? "-" : "", magnitude / 60, magnitude % 60);
}

}  // namespace ventaro::FreedivingTables
