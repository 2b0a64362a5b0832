/*
 * Maps an ordinal to its pattern, pass and segment by arithmetic, without stepping through the
 * segments already played. position takes the round length from segmentsPerRound to strip whole
 * rounds, then walks the patterns and subtracts what each one plays; segment turns the result into
 * a pointer. Where the round has no length, the walk starts from the ordinal itself and the limit
 * on rounds is not applied.
 */
#include "VentaroCore/ExercisePlan.h"

#include <algorithm>

namespace ventaro {

namespace {

// Dereferences repeat, so callers must first rule out a pattern without one.
std::int64_t plays(const Exercise::Pattern& pattern) {
    return std::max<std::int64_t>(*pattern.repeat, 0);
}

}  // namespace

std::optional<std::int64_t> ExercisePlan::segmentsPerRound() const {
    std::int64_t total = 0;
    for (const Exercise::Pattern& pattern : exercise.patterns) {
        if (!pattern.repeat) return std::nullopt;
        std::int64_t segments = 0;
        if (__builtin_mul_overflow(plays(pattern), static_cast<std::int64_t>(pattern.segments.size()), &segments) ||
            __builtin_add_overflow(total, segments, &total))
            return std::nullopt;
    }
    return total;
}

std::optional<ExercisePlan::Position> ExercisePlan::position(std::int64_t ordinal) const {
    if (ordinal < 0 || exercise.patterns.empty()) return std::nullopt;
    std::int64_t n = ordinal;
    // A length of 0 must stay out, as it would be a divisor. With 8 segments per round and 3
    // rounds, ordinal 23 is in round 2 and leaves 7, while 24 / 8 = 3 is past the end.
    if (const std::optional<std::int64_t> perRound = segmentsPerRound(); perRound && *perRound >= 1) {
        if (exercise.rounds && n / *perRound >= *exercise.rounds) return std::nullopt;
        n %= *perRound;
    }
    for (std::size_t p = 0; p < exercise.patterns.size(); ++p) {
        const Exercise::Pattern& pattern = exercise.patterns[p];
        const auto k = static_cast<std::int64_t>(pattern.segments.size());
        // Skipped before the divisions by k below.
        if (k == 0) continue;
        // n < k × repeat, compared by division so that a huge repeat cannot overflow.
        if (!pattern.repeat || n / k < plays(pattern))
            return Position{static_cast<std::int64_t>(p), n / k, n % k};
        n -= k * plays(pattern);  // at most n here, so it fits
    }
    return std::nullopt;
}

const Exercise::Segment* ExercisePlan::segment(std::int64_t ordinal) const {
    const std::optional<Position> at = position(ordinal);
    if (!at) return nullptr;
    const auto pattern = static_cast<std::size_t>(at->patternIndex);
    const auto index = static_cast<std::size_t>(at->segmentIndex);
    return &exercise.patterns[pattern].segments[index];
}

std::optional<double> ExercisePlan::duration(const Exercise::Segment& segment) const {
    if (!segment.durationMs) return std::nullopt;
    return static_cast<double>((*segment.durationMs)[level]);
}

bool ExercisePlan::isTimedOnly() const {
    return std::ranges::all_of(exercise.patterns, [](const Exercise::Pattern& pattern) {
        return std::ranges::all_of(pattern.segments, [](const Exercise::Segment& segment) {
            return segment.durationMs.has_value() && !segment.count.has_value();
        });
    });
}

}  // namespace ventaro
