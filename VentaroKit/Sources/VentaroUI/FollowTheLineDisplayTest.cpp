/*
 * Tests the display's helpers with plain numbers first, then whole frames built by make() from an
 * exercise, a pacer and a trace. The frames cover a user who breathes harder than the range can
 * show, and an exercise that gives no line to follow.
 */
#include "VentaroUI/FollowTheLineDisplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroUI/ColorRoles.h"
#include "VentaroUI/LiveDisplayTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;
using D = Exercise::Direction;

TEST(FollowTheLineDisplay, TheRangeIsOneAndAHalfScalesButAtLeastPointFour) {
    // 1.5 × 0.2 is 0.3, which the floor lifts to 0.4; 0.9 gives 1.35 and stays.
    EXPECT_DOUBLE_EQ(FollowTheLineDisplay::range(0.2), 0.4);
    EXPECT_DOUBLE_EQ(FollowTheLineDisplay::range(0.9), 1.35);
    EXPECT_DOUBLE_EQ(FollowTheLineDisplay::range(0), 0.4);
}

TEST(FollowTheLineDisplay, SampleTimesAreTheKnotsInsideTheWindowWithItsEndsAndNow) {
    const std::vector<FollowTheLine::Knot> knots = {{-2000, 0}, {1000, 0.5}, {3000, 0.5}, {6000, 0}, {9000, 0}};
    // The window runs from −2000 to 8000. The knot at −2000 falls on its start and the one at 3000
    // on now, so each appears once; the knot at 9000 lies outside, and the end at 8000 stands
    // last.
    EXPECT_THAT(FollowTheLineDisplay::sampleTimes(knots, 3000, 5000), ElementsAre(-2000, 1000, 3000, 6000, 8000));
}

TEST(FollowTheLineDisplay, SpokenTargetAsAShareOfTheStrength) {
    // 0.4 percent rounds to 0, so the target is spoken as no pressure.
    EXPECT_EQ(FollowTheLineDisplay::spokenValueOf(0, 0.004, true), "No pressure, target no pressure, on the line");
    EXPECT_EQ(FollowTheLineDisplay::spokenValueOf(12.4, -0.5, false),
              "12 centimeters of water, breath-out, target 50 percent of your breath-out strength, off the line");
    EXPECT_EQ(FollowTheLineDisplay::spokenValueOf(-30, 0.805, false),
              "30 centimeters of water, breath-in, target 81 percent of your breath-in strength, off the line");
    // A target that is not a number drops its whole part of the sentence, and the comma with it.
    EXPECT_EQ(FollowTheLineDisplay::spokenValueOf(0, std::numeric_limits<double>::quiet_NaN(), false),
              "No pressure, off the line");
}

TEST(FollowTheLineDisplay, TheUserLineIsNormalisedAndHeldInsideTheRange) {
    // Without a lung test the strengths are 75 hPa: −75 hPa breathes in at full strength.
    const Exercise exercise = exerciseOf({{std::nullopt, {timedSegment(D::in, 4000, 0.5), timedSegment(D::out, 4000, 0.5)}}},
                                         Exercise::Display::followTheLine);
    const FollowTheLine line(exercise, TrainingLevel::beginner);
    BreathPacer pacer = pacerFor(exercise);
    // The factor turns hPa into the cmH₂O that make() expects of a trace. The two points are
    // breaths in at the full strength and at twice the strength.
    const LiveTrace trace = traceOf({{0.5, -75 * 1.01974428892}, {1, -150 * 1.01974428892}});
    const FollowTheLineDisplay display = FollowTheLineDisplay::make(line, pacer, trace);
    const double limit = FollowTheLineDisplay::range(line.scale);
    ASSERT_EQ(display.userPath.size(), 2);
    // The range depends on the line's scale, so full strength is expected at 1 or at the edge,
    // whichever is lower.
    EXPECT_NEAR(display.userPath[0].y(), std::min(1.0, limit), 1e-9);
    EXPECT_NEAR(display.userPath[1].y(), limit, 1e-9);  // 1.5 drawn at the edge
    EXPECT_TRUE(display.hasUser);
    EXPECT_EQ(display.yDomain, (ChartDomain{-limit, limit}));
    EXPECT_FALSE(display.comingPath.isEmpty());
}

TEST(FollowTheLineDisplay, AnEmptyTraceHasNoUserAndAnUntimedPhaseNoLine) {
    Exercise exercise = exerciseOf({{std::nullopt, {timedSegment(D::in, 4000)}}}, Exercise::Display::followTheLine);
    // Taking away the duration and setting a count makes the phase end by count and not by time,
    // so there are no knots to draw.
    exercise.patterns[0].segments[0].durationMs.reset();
    exercise.patterns[0].segments[0].count = PerLevel<std::int64_t>(3);
    const FollowTheLine line(exercise, TrainingLevel::beginner);
    const FollowTheLineDisplay display = FollowTheLineDisplay::make(line, pacerFor(exercise), LiveTrace(10));
    EXPECT_FALSE(display.hasUser);
    EXPECT_TRUE(display.pastPath.isEmpty());
    EXPECT_TRUE(display.comingPath.isEmpty());
    // With no trace the user counts as 0, and with no knots the target is 0 too. The two agree,
    // which is why the display says "on the line" and is green although nobody is breathing.
    EXPECT_EQ(display.spokenValue, "No pressure, target no pressure, on the line");
    EXPECT_EQ(display.userColor, ColorRoles::color("green"));
}

}  // namespace
}  // namespace ventaro
