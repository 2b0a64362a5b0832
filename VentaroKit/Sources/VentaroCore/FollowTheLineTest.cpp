/*
 * Checks the target line from its default levels through its knots to the interpolated values,
 * then the scaling of pressures and the on-line test. Small helpers build exercises with one
 * pattern, so each test states only the segments it needs. Expected knots are written out by hand
 * for ordinary segments, while extreme times and ordinals are checked mainly for a bounded or
 * empty result.
 */
#include "VentaroCore/FollowTheLine.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace follow_the_line_test {

using Knot = FollowTheLine::Knot;
using Knots = std::vector<Knot>;
using V = Exercise::Ventilation;
using D = Exercise::Direction;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One length and one intensity serve all levels, so the level chosen matters only where a test
// passes different values per level or no intensity.
Exercise::Segment segment(std::int64_t ms, D direction, V ventilation = V::normal,
                          std::optional<PerLevel<double>> intensity = PerLevel<double>(0.6)) {
    return {.ventilation = ventilation, .direction = direction, .text = "BREATHE",
            .durationMs = PerLevel<std::int64_t>(ms), .intensity = intensity};
}

// Leaving out `repeat` and `rounds` gives a pattern without end, which the tests of bounded lines
// rely on.
Exercise exercise(std::vector<Exercise::Segment> segments, std::optional<std::int64_t> repeat = std::nullopt,
                  std::optional<std::int64_t> rounds = std::nullopt) {
    return {.key = "custom_9000001", .patterns = {{.repeat = repeat, .segments = std::move(segments)}}, .rounds = rounds};
}

TEST(FollowTheLine, DefaultScaleByKey) {
    EXPECT_EQ(FollowTheLine::defaultScale("warm_up"), PerLevel<double>(0.3, 0.35, 0.4));
    EXPECT_EQ(FollowTheLine::defaultScale("power_endurance"), PerLevel<double>(0.3, 0.4, 0.5));
    EXPECT_EQ(FollowTheLine::defaultScale("custom_9000001"), PerLevel<double>(0.5, 0.7, 0.9));
    Exercise warmUp = exercise({});
    warmUp.key = "warm_up";
    // The constructor picks by key and by level: the middle value of the warm-up row.
    EXPECT_EQ(FollowTheLine(warmUp, TrainingLevel::intermediate).scale, 0.35);
    EXPECT_EQ(FollowTheLine(exercise({}), TrainingLevel::expert).scale, 0.9);
}

TEST(FollowTheLine, SegmentLevels) {
    // At beginner level, a custom key falls back to 0.5, which the row without an intensity
    // expects. The row with 0.2, 0.3 and 0.4 must give the first, negated for breathing out.
    const FollowTheLine line(exercise({}), TrainingLevel::beginner);
    const struct {
        Exercise::Segment segment;
        double level;
    } cases[] = {
        {segment(1000, D::in), 0.6},
        {segment(1000, D::out), -0.6},
        {segment(1000, D::in, V::pressureLevel, std::nullopt), 0.5},
        {segment(1000, D::out, V::maximal, PerLevel<double>(0.2, 0.3, 0.4)), -0.2},
        {segment(1000, D::undefined), 0},
        {segment(1000, D::in, V::hold), 0},
        {segment(1000, D::in, V::hyper), 0},
        {segment(1000, D::out, V::free), 0},
    };
    // The pointer difference prints the index of the failing row.
    for (const auto& c : cases) EXPECT_EQ(line.level(c.segment), c.level) << &c - cases;
}

TEST(FollowTheLine, KnotsRampIntoAndOutOfEachSegment) {
    // A quarter of each length, capped at 700 ms, gives ramps of 700, 500 and 250 ms.
    const FollowTheLine line(exercise({segment(4000, D::in), segment(2000, D::out), segment(1000, D::in, V::hold)}),
                             TrainingLevel::beginner);
    // The second segment would start at 5000, which is not before the end of the window, so only
    // the first is drawn.
    EXPECT_EQ(line.knots(0, 1000, 1000, 5000), (Knots{{1000, 0}, {1700, 0.6}, {4300, 0.6}, {5000, 0}}));
    // Three segments give ten knots, not twelve, because the shared points at 4000 and 6000 merge.
    // The hold still adds its inner knots, at level 0.
    EXPECT_EQ(line.knots(0, 0, 0, 7000), (Knots{{0, 0},
                                                {700, 0.6},
                                                {3300, 0.6},
                                                {4000, 0},
                                                {4500, -0.6},
                                                {5500, -0.6},
                                                {6000, 0},
                                                {6250, 0},
                                                {6750, 0},
                                                {7000, 0}}));
    // From the third segment, the line reaches back to the segment that covers `from`.
    const Knots back = line.knots(2, 6000, 4100, 6500);
    // One step back over the 2000 ms exhale moves the start from 6000 to 4000, which is no longer
    // after 4100. The hold starts before 6500, so it is drawn whole, past the end of the window.
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.front(), (Knot{4000, 0}));
    EXPECT_EQ(back.back(), (Knot{7000, 0}));
    // Walking back stops at the first segment.
    EXPECT_EQ(line.knots(1, 4000, -10'000, 1000).front(), (Knot{0, 0}));
}

TEST(FollowTheLine, NoLineUnlessEverySegmentIsTimed) {
    // One counted segment is enough to leave the whole line empty, although the first segment is
    // timed.
    Exercise::Segment counted = segment(4000, D::in);
    counted.count = PerLevel<std::int64_t>(2);
    const FollowTheLine line(exercise({segment(4000, D::in), counted}), TrainingLevel::beginner);
    EXPECT_EQ(line.knots(0, 0, 0, 60'000), Knots{});
    EXPECT_EQ(FollowTheLine::value(0, {}), 0);
    EXPECT_EQ(FollowTheLine::value(5, {}), 0);
}

TEST(FollowTheLine, LineEndsWithTheExerciseOrASegmentTooShort) {
    // One repeat in each of two rounds makes four segments of 1000 ms, so an infinite window still
    // ends at 4000.
    const FollowTheLine rounds(exercise({segment(1000, D::in), segment(1000, D::out)}, 1, 2), TrainingLevel::beginner);
    const Knots line = rounds.knots(0, 0, 0, inf);
    // Four knots for the first segment and three for each of the other three.
    EXPECT_EQ(line.size(), 13u);
    EXPECT_EQ(line.back(), (Knot{4000, 0}));

    const FollowTheLine shortSegment(exercise({segment(1000, D::in), segment(0, D::out)}), TrainingLevel::beginner);
    // The zero-length second segment stops the line after the first segment's four knots.
    EXPECT_EQ(shortSegment.knots(0, 0, 0, 10'000).size(), 4u);
}

TEST(FollowTheLine, LinesWithoutEndStayShort) {
    const FollowTheLine line(exercise({segment(1, D::in)}), TrainingLevel::beginner);
    // Each segment adds three knots after the shared one at its start, so 10,000 segments give at
    // most 30,001.
    const std::size_t most = 3 * FollowTheLine::maximumSegments + 1;
    const Knots toInfinity = line.knots(0, 0, 0, inf);
    EXPECT_EQ(toInfinity.size(), most);
    EXPECT_LE(line.knots(0, 0, 0, 1e18).size(), most);
    // Walking back can never reach minus infinity, so the step limit has to end it.
    EXPECT_LE(line.knots(std::numeric_limits<std::int64_t>::max(), 0, -inf, inf).size(), most);
    // At 1e300 a step of 1 ms is lost to rounding and the start never moves, so only the segment
    // limits end both loops.
    EXPECT_LE(line.knots(std::numeric_limits<std::int64_t>::max() - 3, 1e300, -1e300, 2e300).size(), most);
    // A window end that is not a number, a start that is not finite and a negative ordinal each
    // give no knots.
    EXPECT_EQ(line.knots(0, 0, 0, nan), Knots{});
    EXPECT_EQ(line.knots(0, -inf, 0, 10), Knots{});
    EXPECT_EQ(line.knots(0, nan, 0, 10), Knots{});
    EXPECT_EQ(line.knots(-3, 0, 0, 10), Knots{});
}

TEST(FollowTheLine, ValueInterpolatesBetweenKnots) {
    // The jump at 4000 has two knots at one time, which the builder would merge but the lookup
    // must still handle. At 350 the line is halfway up to 0.6, and at 4500 halfway from -0.2 to
    // -0.4.
    const Knots knots = {{0, 0}, {700, 0.6}, {3300, 0.6}, {4000, 0}, {4000, -0.2}, {5000, -0.4}};
    const struct {
        double time;
        double value;
    } cases[] = {
        {-1, 0}, {0, 0}, {350, 0.3}, {1000, 0.6}, {3650, 0.3},
        {4000, -0.2},  // two knots at one time: the later one
        {4500, -0.3}, {5000, -0.4}, {5000.5, 0}, {nan, 0}, {inf, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(FollowTheLine::value(c.time, knots), c.value, 1e-12) << c.time;
    // With a single knot there is no neighbour to interpolate towards, so its own value is
    // returned.
    EXPECT_EQ(FollowTheLine::value(10, {{10, 0.7}}), 0.7);
}

TEST(FollowTheLine, NormalizeByTheStrengthInTheBreathsDirection) {
    // A pressure of -40 against 80 gives 0.5 whatever the sign of the strength. 200 against 100
    // would be -2 and is clamped to -1.5. A strength of 0 or one that is not a number gives 0.
    const struct {
        double pressure, inspiratory, expiratory, normalized;
    } cases[] = {
        {-40, 80, 100, 0.5},
        {-40, -80, 100, 0.5},
        {50, 80, 100, -0.5},
        {200, 80, 100, -1.5},
        {-500, 80, 100, 1.5},
        {0, 80, 100, 0},
        {-40, 0, 100, 0},
        {40, 80, 0, 0},
        {40, 80, nan, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FollowTheLine::normalize(c.pressure, c.inspiratory, c.expiratory), c.normalized) << c.pressure;
}

TEST(FollowTheLine, OnTheLine) {
    // For a target of 0.6 both ends of the band, 0.51 and 0.85, count as on the line. Targets
    // below 0.02 in size accept up to 0.1 in either direction.
    const struct {
        double user, target;
        bool on;
    } cases[] = {
        {0.05, 0.01, true}, {0.1, 0, true},     {0.11, 0, false},   {-0.1, -0.019, true},
        {0.5, 0.6, false},  {0.51, 0.6, true},  {0.8, 0.6, true},   {0.85, 0.6, true},
        {0.86, 0.6, false}, {-0.6, 0.6, false}, {-0.6, -0.6, true}, {nan, 0.6, false},
    };
    for (const auto& c : cases) EXPECT_EQ(FollowTheLine::isOnLine(c.user, c.target), c.on) << c.user << " " << c.target;
}

}  // namespace
}  // namespace ventaro
