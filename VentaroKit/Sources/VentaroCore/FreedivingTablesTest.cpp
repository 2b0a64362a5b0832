/*
 * Checks the rebuilt breath-hold tables against hand-worked seconds, and the time text against
 * fixed strings. Two helpers reduce a table to its holds and its rests, so a whole table can be
 * compared as a short list. The remaining tests cover which bests and exercises are left alone,
 * and that a rebuilt table differs from its base only in rows and note.
 */
#include "VentaroCore/FreedivingTables.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "VentaroCore/ExerciseCatalog.h"

namespace ventaro {
namespace freediving_tables_test {

using FreedivingTables::Holds;
constexpr TrainingLevel beginner = TrainingLevel::beginner;
constexpr TrainingLevel intermediate = TrainingLevel::intermediate;
constexpr TrainingLevel expert = TrainingLevel::expert;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The hold of every row at one level, in seconds.
std::vector<std::int64_t> holds(const Exercise& table, TrainingLevel level) {
    // The hold is the third segment of a row; `at` throws if a row is shorter, and the
    // milliseconds are turned back into seconds.
    std::vector<std::int64_t> out;
    for (const Exercise::Pattern& row : table.patterns)
        out.push_back((*row.segments.at(2).durationMs)[level] / 1000);
    return out;
}

std::vector<std::int64_t> rests(const Exercise& table) {
    std::vector<std::int64_t> out;
    // Rests are the same at every level, so reading the beginner's is enough.
    for (const Exercise::Pattern& row : table.patterns)
        out.push_back(row.segments.at(0).durationMs->beginner / 1000);
    return out;
}

TEST(FreedivingTables, PersonalBestOfTwoAndAHalfMinutes) {
    EXPECT_EQ(FreedivingTables::co2Hold(150, beginner), 60);
    EXPECT_EQ(FreedivingTables::co2Hold(150, intermediate), 75);
    EXPECT_EQ(FreedivingTables::co2Hold(150, expert), 83);  // 82.5 rounds up
    // Steps of 45/7, about 6.43 s, give 66.43, 72.86, 79.29 and so on, each rounded on its own,
    // which is why the gaps alternate between 6 and 7.
    EXPECT_EQ(FreedivingTables::o2Holds(150, beginner), (Holds{60, 66, 73, 79, 86, 92, 99, 105}));
    // Runs from 67.5 to 120 in steps of 7.5, so every second value is a half and rounds up.
    EXPECT_EQ(FreedivingTables::o2Holds(150, intermediate), (Holds{68, 75, 83, 90, 98, 105, 113, 120}));
    EXPECT_EQ(FreedivingTables::o2Holds(150, expert), (Holds{75, 83, 90, 98, 105, 113, 120, 128}));

    const Exercise co2 = FreedivingTables::personalized(ExerciseCatalog::co2Table(), 150);
    EXPECT_EQ(rests(co2), (std::vector<std::int64_t>{120, 105, 90, 75, 60, 45, 30, 15}));
    // All eight rows share the one hold of 83 s.
    EXPECT_EQ(holds(co2, expert), std::vector<std::int64_t>(8, 83));
    EXPECT_EQ(co2.originNote,
              "Built from your personal best of 2:30: holds of 40, 50, or 55% of it, rests from 2:00 "
              "down to 0:15. Sit or lie down, never practice in or near water.");

    const Exercise o2 = FreedivingTables::personalized(ExerciseCatalog::o2Table(), 150);
    // Here the rests stay at 120 s and the holds grow.
    EXPECT_EQ(rests(o2), std::vector<std::int64_t>(8, 120));
    EXPECT_EQ(holds(o2, intermediate), (std::vector<std::int64_t>{68, 75, 83, 90, 98, 105, 113, 120}));
    EXPECT_EQ(o2.originNote,
              "Built from your personal best of 2:30: holds grow from about 40 to 70, 80, or 85% of "
              "it, with 2-minute rests. Do at most 2 or 3 a week, never on back-to-back days. Sit or "
              "lie down, never practice in or near water.");
}

TEST(FreedivingTables, ThirtySecondsIsTheSmallestBestThatPersonalises) {
    // The limit itself is accepted: 30 gives 12, 15 and 16.5, the last rounded to 17.
    const Exercise co2 = FreedivingTables::personalized(ExerciseCatalog::co2Table(), 30);
    EXPECT_EQ(holds(co2, beginner).front(), 12);
    EXPECT_EQ(holds(co2, intermediate).front(), 15);
    EXPECT_EQ(holds(co2, expert).front(), 17);
    const Exercise o2 = FreedivingTables::personalized(ExerciseCatalog::o2Table(), 30);
    // Steps of only 9/7 s still never repeat a hold after rounding.
    EXPECT_EQ(holds(o2, beginner), (std::vector<std::int64_t>{12, 13, 15, 16, 17, 18, 20, 21}));
}

TEST(FreedivingTables, BestsThatAreMissingTooShortOrNoNumberLeaveTheTablesAsBuilt) {
    // Most of these are stopped by the check for a missing, short or not-a-number best. Positive
    // infinity and 1e300 pass it and are stopped only when their holds cannot be represented.
    const std::optional<double> bests[] = {std::nullopt, 29.9, 0, -150, nan, infinity, -infinity, 1e300};
    for (const std::optional<double>& best : bests) {
        SCOPED_TRACE(best ? std::to_string(*best) : "none");
        EXPECT_EQ(FreedivingTables::personalized(ExerciseCatalog::co2Table(), best),
                  ExerciseCatalog::co2Table());
        EXPECT_EQ(FreedivingTables::personalized(ExerciseCatalog::o2Table(), best),
                  ExerciseCatalog::o2Table());
    }
    // Called directly, without the check in `personalized`, so the rounding itself has to reject
    // these.
    EXPECT_EQ(FreedivingTables::co2Hold(nan, expert), std::nullopt);
    EXPECT_EQ(FreedivingTables::o2Holds(1e300, beginner), std::nullopt);
    // The largest hold whose milliseconds still fit is kept.
    EXPECT_EQ(FreedivingTables::co2Hold(2e16, beginner), 8'000'000'000'000'000);
}

TEST(FreedivingTables, OtherExercisesAreNeverPersonalised) {
    for (const Exercise& exercise : ExerciseCatalog::all()) {
        // The two tables that do change are skipped; all other catalog entries must come back
        // equal with a best that would otherwise count.
        if (exercise.key == "co2Table" || exercise.key == "o2Table") continue;
        EXPECT_EQ(FreedivingTables::personalized(exercise, 150), exercise) << exercise.name;
    }
}

TEST(FreedivingTables, RowsReplaceOnlyThePatternsAndTheNote) {
    for (const Exercise& base : {ExerciseCatalog::co2Table(), ExerciseCatalog::o2Table()}) {
        Exercise table = FreedivingTables::personalized(base, 200);
        // Asserted, not just expected, because the loop below indexes into the rows' segments.
        ASSERT_EQ(table.patterns.size(), 8u);
        for (const Exercise::Pattern& row : table.patterns) {
            EXPECT_EQ(row.repeat, 1);
            ASSERT_EQ(row.segments.size(), 3u);
            const Exercise::Segment& rest = row.segments[0];
            const Exercise::Segment& breath = row.segments[1];
            const Exercise::Segment& hold = row.segments[2];
            EXPECT_EQ(rest.ventilation, Exercise::Ventilation::free);
            EXPECT_EQ(rest.text, "BREATHE CALMLY");
            EXPECT_EQ(breath.ventilation, Exercise::Ventilation::normal);
            EXPECT_EQ(breath.direction, Exercise::Direction::in);
            EXPECT_EQ(breath.text, "TAKE A FULL, RELAXED BREATH");
            // The final breath lasts 3 s at every level, whatever the best.
            EXPECT_EQ(breath.durationMs, PerLevel<std::int64_t>(3000));
            EXPECT_EQ(hold.ventilation, Exercise::Ventilation::hold);
            EXPECT_EQ(hold.text, "HOLD YOUR BREATH");
            for (const Exercise::Segment* segment : {&rest, &breath, &hold}) {
                // Comparing the two conditions checks both ways at once: the breath is directed
                // in, and the rest and hold are not.
                EXPECT_EQ(segment->direction == Exercise::Direction::in, segment == &breath);
                // The rows leave these fields unset, so the segments are purely timed.
                EXPECT_FALSE(segment->prepare);
                EXPECT_FALSE(segment->count);
                EXPECT_FALSE(segment->intensity);
            }
        }
        EXPECT_NE(table.originNote, base.originNote);
        // With the two replaced fields put back, full equality shows that every other field was
        // carried over from the base.
        table.patterns = base.patterns;
        table.originNote = base.originNote;
        EXPECT_EQ(table, base);
    }
}

TEST(FreedivingTables, FormatsMinutesAndSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 9.2e18 still fits a signed 64-bit integer and is split into minutes and seconds; 1e19 does
    // not and gives the dashes.
    const Case cases[] = {
        {150, "2:30"},
        {59.5, "1:00"},
        {0, "0:00"},
        {3725, "62:05"},
        {61, "1:01"},
        {600, "10:00"},
        {9.4, "0:09"},
        {-90, "-1:30"},
        {nan, "–:––"},
        {infinity, "–:––"},
        {-infinity, "–:––"},
        {1e19, "–:––"},
        {9.2e18, "153333333333333333:20"},
    };
    for (const Case& c : cases) EXPECT_EQ(FreedivingTables::format(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace ventaro
