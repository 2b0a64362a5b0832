/*
 * Checks the ordinal arithmetic on small plans put together by timed, pattern and plan. Expected
 * positions read as pattern, pass, segment, each counted from 0. Repeats near the ends of the
 * 64-bit range test the switch from a counted round to one without a length, so their exact values
 * matter.
 */
#include "VentaroCore/ExercisePlan.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Position = ExercisePlan::Position;
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

// The three lengths differ by 1 ms, so a length read at the wrong level fails the test: plan uses
// the intermediate level, where timed(500) lasts 501 ms.
Exercise::Segment timed(std::int64_t ms) {
    return {.direction = Exercise::Direction::in, .text = "IN", .durationMs = PerLevel<std::int64_t>(ms, ms + 1, ms + 2)};
}

Exercise::Pattern pattern(std::optional<std::int64_t> repeat, std::size_t segments) {
    return {.repeat = repeat, .segments = std::vector<Exercise::Segment>(segments, timed(1000))};
}

// Without rounds, a plan whose round can be counted starts over for ever.
ExercisePlan plan(std::vector<Exercise::Pattern> patterns, std::optional<std::int64_t> rounds = std::nullopt) {
    return {Exercise{.patterns = std::move(patterns), .rounds = rounds}, TrainingLevel::intermediate};
}

// Ordinal 8'000'003 leaves 3 in a round of 8, which is pass 1, segment 1 of a two-segment pattern.
// In "huge repeat" the round overflows, so the 3 rounds set no limit, and the odd int64Max leaves
// segment 1. In "huge repeats in sum" the first pattern plays int64Max - 1 segments, so that
// ordinal is the first of the second pattern.
TEST(ExercisePlan, PositionsThroughRoundsRepeatsAndPatterns) {
    const struct {
        const char* what;
        ExercisePlan plan;
        std::int64_t ordinal;
        std::optional<Position> position;
    } cases[] = {
        {"second round", plan({pattern(4, 2)}, 3), 9, Position{0, 0, 1}},
        {"last of the rounds", plan({pattern(4, 2)}, 3), 23, Position{0, 3, 1}},
        {"past the rounds", plan({pattern(4, 2)}, 3), 24, std::nullopt},
        {"no rounds: cycles", plan({pattern(4, 2)}), 8'000'003, Position{0, 1, 1}},
        {"into the second pattern", plan({pattern(2, 1), pattern(3, 2)}, 1), 4, Position{1, 1, 0}},
        {"open first pattern takes all", plan({pattern(std::nullopt, 3), pattern(2, 1)}), 1000, Position{0, 333, 1}},
        {"empty patterns skipped", plan({pattern(5, 0), pattern(1, 2), pattern(std::nullopt, 0), pattern(std::nullopt, 1)}),
         5, Position{3, 3, 0}},
        {"negative ordinal", plan({pattern(4, 2)}), -1, std::nullopt},
        {"no patterns", plan({}), 0, std::nullopt},
        {"only empty patterns", plan({pattern(std::nullopt, 0)}), 0, std::nullopt},
        // Repeats from other sources may be anything: none or fewer plays nothing.
        {"repeat 0 and less skipped", plan({pattern(0, 2), pattern(-5, 3), pattern(int64Min, 1), pattern(2, 1)}, 1), 1,
         Position{3, 1, 0}},
        {"repeat 0 and less end the round", plan({pattern(-5, 3), pattern(2, 1)}, 1), 2, std::nullopt},
        {"nothing plays", plan({pattern(0, 2), pattern(-1, 1)}), 0, std::nullopt},
        {"negative rounds", plan({pattern(1, 1)}, -2), 0, std::nullopt},
        // A round too long to count plays like one without limit.
        {"huge repeat", plan({pattern(int64Max, 2)}, 3), int64Max, Position{0, int64Max / 2, 1}},
        {"huge repeats in sum", plan({pattern(int64Max / 2, 2), pattern(2, 1)}, 1), int64Max - 1, Position{1, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.plan.position(c.ordinal), c.position) << c.what;
}

TEST(ExercisePlan, SegmentsPerRound) {
    EXPECT_EQ(plan({pattern(2, 2), pattern(3, 1)}).segmentsPerRound(), 7);
    EXPECT_EQ(plan({pattern(2, 2), pattern(std::nullopt, 1)}).segmentsPerRound(), std::nullopt);
    // Zero is a count, not an absent value; position has to tell it apart before it divides.
    EXPECT_EQ(plan({pattern(-4, 2), pattern(0, 3), pattern(int64Min, 1)}).segmentsPerRound(), 0);
    EXPECT_EQ(plan({}).segmentsPerRound(), 0);
    // int64Max / 2 + 1 is 2^62, and twice that is one more than fits, so the product overflows.
    EXPECT_EQ(plan({pattern(int64Max / 2 + 1, 2)}).segmentsPerRound(), std::nullopt);
    // Here each product fits and only the sum, int64Max - 1 + 2, overflows; with one segment
    // fewer, below, it is exactly int64Max.
    EXPECT_EQ(plan({pattern(int64Max / 2, 2), pattern(2, 1)}).segmentsPerRound(), std::nullopt);
    EXPECT_EQ(plan({pattern(int64Max / 2, 2), pattern(1, 1)}).segmentsPerRound(), int64Max);
}

TEST(ExercisePlan, SegmentsAndTheirLengthsAtTheLevel) {
    ExercisePlan p = plan({pattern(1, 1), {.repeat = 1, .segments = {timed(500), {.text = "FREE"}}}}, 1);
    // Compares addresses, as the result must point into the plan's own exercise and not at a copy.
    // That is also why the plan is kept in a variable.
    EXPECT_EQ(p.segment(0), &p.exercise.patterns[0].segments[0]);
    EXPECT_EQ(p.segment(2), &p.exercise.patterns[1].segments[1]);
    // One round holds 1 + 2 segments, so ordinal 3 is the first past the end.
    EXPECT_EQ(p.segment(3), nullptr);
    EXPECT_EQ(p.duration(*p.segment(1)), 501);
    EXPECT_EQ(p.duration(*p.segment(2)), std::nullopt);
}

TEST(ExercisePlan, TimedOnlyNeedsALengthAndNoBreathCount) {
    EXPECT_TRUE(plan({}).isTimedOnly());
    // A pattern without segments has none that could break the rule, even when it repeats without
    // limit.
    EXPECT_TRUE(plan({pattern(1, 2), pattern(std::nullopt, 0)}).isTimedOnly());
    Exercise::Segment counted = timed(1000);
    counted.count = PerLevel<std::int64_t>(3);
    EXPECT_FALSE(plan({pattern(1, 2), {.repeat = 1, .segments = {counted}}}).isTimedOnly());
    // The exercise's own check accepts a breath count beside the length; the plan's check is the
    // stricter one.
    EXPECT_TRUE(plan({pattern(1, 2), {.repeat = 1, .segments = {counted}}}).exercise.isTimedOnly());
    EXPECT_FALSE(plan({{.repeat = 1, .segments = {{.text = "FREE"}}}}).isTimedOnly());
}

}  // namespace
}  // namespace ventaro
