/*
 * Pins the fixed data of the three steps: their order and raw values, their texts, dial settings
 * and breaths, and the one time limit. The expected values are written out again here, so a change
 * to the step data has to be made in both places.
 */
#include "VentaroCore/LungTestStep.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Direction = BreathTracker::Direction;

TEST(LungTestStep, StepsInTestOrderWithTheirRawValues) {
    ASSERT_EQ(allLungTestSteps.size(), 3u);
    for (std::int64_t raw = 0; raw < 3; ++raw) {
        const auto step = allLungTestSteps[static_cast<std::size_t>(raw)];
        // Array position and raw value must agree, so reordering the steps without renumbering
        // them fails here.
        EXPECT_EQ(static_cast<std::int64_t>(step), raw);
        EXPECT_EQ(lungTestStepFromRaw(raw), step);
    }
    // Just below the range, just above it and far outside: none may turn into a step.
    for (std::int64_t raw : {-1, 3, 100}) EXPECT_EQ(lungTestStepFromRaw(raw), std::nullopt) << raw;
}

TEST(LungTestStep, TitlesDialsAndBreaths) {
    // One row for each step, with the preparing breath ahead of the measured one.
    const struct {
        LungTestStep step;
        std::string_view title;
        DialSetting dial;
        Direction preparing;
        std::string_view prepareText;
        Direction measured;
        std::string_view measureText;
    } cases[] = {
        {LungTestStep::breathOutStrength,
         "Breath-out strength",
         {"A", "6"},
         Direction::inspiratory,
         "Breathe in slowly to fill your lungs",
         Direction::expiratory,
         "Breathe out with full power"},
        {LungTestStep::breathInStrength,
         "Breath-in strength",
         {"F", "1"},
         Direction::expiratory,
         "Breathe out to empty your lungs",
         Direction::inspiratory,
         "Breathe in with full power"},
        {LungTestStep::lungCapacity,
         "Lung capacity",
         {"A", "1"},
         Direction::inspiratory,
         "Fill your lungs completely",
         Direction::expiratory,
         "Breathe out with full power until your lungs are empty"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since the checks below are shared by the three rows.
        SCOPED_TRACE(c.title);
        EXPECT_EQ(title(c.step), c.title);
        EXPECT_EQ(dial(c.step), c.dial);
        const auto& pair = breaths(c.step);
        // Position matters: a run reads index 0 while preparing and index 1 for the measured
        // breath.
        EXPECT_EQ(pair[0].direction, c.preparing);
        EXPECT_EQ(pair[0].instruction, c.prepareText);
        EXPECT_EQ(pair[1].direction, c.measured);
        EXPECT_EQ(pair[1].instruction, c.measureText);
    }
}

TEST(LungTestStep, OnlyTheCapacityBreathHasATimeLimit) {
    EXPECT_EQ(measuredTimeLimit(LungTestStep::breathOutStrength), std::nullopt);
    EXPECT_EQ(measuredTimeLimit(LungTestStep::breathInStrength), std::nullopt);
    // In ms, the unit of the sample times it is compared with.
    EXPECT_EQ(measuredTimeLimit(LungTestStep::lungCapacity), 7000.0);
}

}  // namespace
}  // namespace ventaro
