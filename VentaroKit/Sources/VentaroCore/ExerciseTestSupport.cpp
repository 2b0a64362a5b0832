/*
 * Builds the two exercises that tests start from, a new value on each call, so a test may change
 * its own freely. Their texts, pattern order and unset fields are part of what tests expect.
 */
#include "VentaroCore/ExerciseTestSupport.h"

namespace ventaro::testing {

Exercise fullExercise() {
    using E = Exercise;
    // The first pattern has different values per level; the second leaves repeat, count and
    // intensity unset, so both forms occur. As the second repeats without limit, a plan of this
    // exercise has no round length despite its 3 rounds.
    return {
        .id = 9000001,
        .key = "custom_9000001",
        .name = "Box Breathing",
        .description = "Four even sides",
        .chapterTitle = "Calm Down",
        .display = E::Display::circularRepetition,
        .dials = {{"A", "1"}, {"C", "4"}, {"F", "6"}},
        .durationsSec = {60, 300},
        .defaultDurationSec = 300,
        .legacyPacer = true,
        .patterns = {{.repeat = 2,
                      .segments = {{.ventilation = E::Ventilation::pressureLevel,
                                    .direction = E::Direction::in,
                                    .text = "Breathe in",
                                    .prepare = true,
                                    .durationMs = PerLevel<std::int64_t>(4000, 5000, 6000),
                                    .count = PerLevel<std::int64_t>(3, 4, 5),
                                    .intensity = PerLevel<double>(0.3, 0.45, 0.6)}}},
                     {.repeat = std::nullopt,
                      .segments = {{.ventilation = E::Ventilation::hold,
                                    .direction = E::Direction::undefined,
                                    .text = "Hold",
                                    .prepare = false,
                                    .durationMs = PerLevel<std::int64_t>(2000)}}}},
        .rounds = 3,
        .workTarget = PerLevel<double>(0.5, 0.75, 1.0),
        .origin = ExerciseOrigin::thisApp,
        .originNote = "From a study",
    };
}

// Fields not named keep their defaults; tests count on the absent origin and chapter title and the
// empty patterns.
Exercise bareExercise() {
    return {.id = 7, .key = "bare", .name = "Bare", .description = "Nothing optional"};
}

}  // namespace ventaro::testing
