/*
 * Turns a count of finished segments into a place within the repeats: ExercisePlan finds the
 * position, and the pattern there supplies the total.
 */
#include "VentaroCore/RepetitionProgress.h"

#include "VentaroCore/ExercisePlan.h"

namespace ventaro {

std::optional<RepetitionProgress> RepetitionProgress::at(const Exercise& exercise, TrainingLevel level,
                                                         std::int64_t segmentsDone) {
    // The fallback below takes patterns.back(), which needs at least one pattern.
    if (exercise.patterns.empty()) return std::nullopt;
    const ExercisePlan plan{exercise, level};
    if (const std::optional<ExercisePlan::Position> position = plan.position(segmentsDone)) {
        return RepetitionProgress{
            .done = position->repeatIndex,
            .total = exercise.patterns[static_cast<std::size_t>(position->patternIndex)].repeat,
            .patternIndex = position->patternIndex,
            .segmentIndex = position->segmentIndex,
        };
    }
    // Past the last round or the patterns' end: the last pattern is complete.
    const Exercise::Pattern& last = exercise.patterns.back();
    // A last pattern with repeat 4 reports 4 of 4; one without a repeat count reports 0 done and
    // no total.
    return RepetitionProgress{
        .done = last.repeat.value_or(0),
        .total = last.repeat,
        .patternIndex = static_cast<std::int64_t>(exercise.patterns.size()) - 1,
        .segmentIndex = 0,
    };
}

}  // namespace ventaro
