/*
 * Checks the splitting of samples into breaths, the sums kept for each breath and the scoring
 * against hand-worked numbers. Each tracker is fresh, with a minimum of 200 mL, and its first
 * sample only sets a starting point. A later step counts the mean of its two end samples, except
 * that the step opening a new breath rises from zero. A breath reaches breaths() only once a
 * sample in another direction closes it, so the tests send one more sample before reading it.
 */
#include "VentaroCore/BreathWorkTracker.h"

#include <gtest/gtest.h>

#include <limits>

namespace ventaro {
namespace breath_work_tracker_test {

using Direction = BreathTracker::Direction;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

void feed(BreathWorkTracker& tracker, double flow, double pressure, int count, double step = 100) {
    for (int i = 0; i < count; ++i) tracker.update(flow, pressure, step);
}

TEST(BreathWorkTracker, Joules) {
    EXPECT_DOUBLE_EQ(BreathWorkTracker::joules(10), 0.980665);
}

TEST(BreathWorkTracker, TargetWork) {
    // The result takes the sign of the fraction alone, so a negative strength or capacity still
    // gives 10.7116. The last row expects 0 where a plain product with NaN would be NaN.
    const struct {
        double fraction, pressure, capacity, target;
    } cases[] = {
        {0.5, -75, 4.5, 10.7116},  // q = 75 + 75 / 99.1 × 17.5 ≈ 88.244
        {0.5, 75, 4.5, 10.7116},   // the sign of the strength plays no part
        {0.5, -75, -4.5, 10.7116}, {-0.5, -75, 4.5, -10.7116}, {1, -75, 4.5, 21.4232},
        {0, -75, 4.5, 0},          {0, nan, 4.5, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BreathWorkTracker::targetWork(c.fraction, c.pressure, c.capacity), c.target, 1e-3)
            << c.fraction << " " << c.pressure << " " << c.capacity;
}

TEST(BreathWorkTracker, ScoreIsTheRoundedCappedShareOfTheTarget) {
    // Signs drop out: -5 of 10 and 5 of -10 both score 50. A share of 199 in 200 is 99.5 and
    // rounds to 100, while 1.99 in 2.01 is about 99.005 and stays 99.
    const struct {
        double average, target;
        int score;
    } cases[] = {
        {5, 10, 50},
        {15, 10, 100},
        {-5, 10, 50},
        {5, -10, 50},
        {0, 10, 0},
        {1, 8, 13},  // 12.5 rounds away from zero
        {199, 200, 100},
        {1.99, 2.01, 99},
        {1e300, 1e-300, 100},  // the share overflows to infinity, still capped
        {3, 0, 100},
        {-3, 0, 100},
        // Non-finite input never reaches the integer conversion.
        {nan, 10, 0},
        {inf, 10, 0},
        {-inf, 10, 0},
        {5, nan, 0},
        {5, inf, 0},
        {nan, 0, 0},
        {nan, nan, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreathWorkTracker::score(c.average, c.target), c.score) << c.average << " / " << c.target;
}

TEST(BreathWorkTracker, FirstSampleOnlyBecomesThePrevious) {
    BreathWorkTracker tracker(200);
    tracker.update(0.5, -20, 100);
    EXPECT_EQ(tracker.direction(), Direction::hold);
    EXPECT_TRUE(tracker.breaths().empty());
    EXPECT_EQ(tracker.volume(), 0);
    EXPECT_EQ(tracker.time(), 0);
}

TEST(BreathWorkTracker, BreathInIsClosedByTheFirstSampleOut) {
    BreathWorkTracker tracker(200);
    tracker.update(0, 0, 100);
    tracker.update(0.5, -20, 100);
    // The new breath starts from zero: 25 mL at a mean of -10 hPa, and an empty hold before it.
    ASSERT_EQ(tracker.breaths(), (std::vector<BreathWorkTracker::Breath>{{Direction::hold, 0, 0, 0, 0}}));
    EXPECT_DOUBLE_EQ(tracker.volume(), 25);
    EXPECT_DOUBLE_EQ(tracker.work(), 10 * 25 / 1000.0 * 0.0980665);

    feed(tracker, 0.5, -20, 10);
    EXPECT_EQ(tracker.breaths().size(), 1u);
    EXPECT_TRUE(tracker.inhales().empty());  // the breath in progress does not count

    // The mean of 0.5 and -0.5 L/s would be 0, but the new breath starts from zero: (0 - 0.5) / 2
    // × 100 ms = -25 mL. The finished breath keeps its 25 + 10 × 50 = 525 mL.
    tracker.update(-0.5, 10, 100);
    ASSERT_EQ(tracker.breaths().size(), 2u);
    const BreathWorkTracker::Breath in = tracker.breaths()[1];
    EXPECT_EQ(in.direction, Direction::inspiratory);
    EXPECT_DOUBLE_EQ(in.volume, 525);
    EXPECT_DOUBLE_EQ(in.time, 1100);
    EXPECT_EQ(in.maxPressure, -20);
    const double work = (0.25 + 10 * 1.0) * 0.0980665;  // |hPa × L| per step, in J
    EXPECT_DOUBLE_EQ(in.work, work);
    EXPECT_EQ(tracker.inhales(), std::vector<BreathWorkTracker::Breath>{in});
    EXPECT_DOUBLE_EQ(*tracker.averageInhaleWork(), work);
    EXPECT_DOUBLE_EQ(*tracker.averageInhalePower(), work / 1.1);

    EXPECT_EQ(tracker.direction(), Direction::expiratory);
    EXPECT_DOUBLE_EQ(tracker.volume(), -25);
    EXPECT_EQ(tracker.maxPressure(), 10);
}

TEST(BreathWorkTracker, SmallBreathInNeverCountsAndIsNotSplit) {
    BreathWorkTracker tracker(200);
    tracker.update(0, 0, 100);
    tracker.update(0.5, -20, 100);
    tracker.update(0.5, -20, 250);  // 150 mL in
    // The first step out averages 0.5 and -0.5 L/s to 0, and the other eight take 50 mL each: 150
    // - 400 = -250 mL.
    feed(tracker, -0.5, 10, 9);     // carries on as the same breath, now going out
    EXPECT_EQ(tracker.breaths().size(), 1u);
    EXPECT_DOUBLE_EQ(tracker.volume(), -250);

    // 250 mL exceeds the minimum, so this sample ends the breath, which is filed under its latest
    // direction, not its first.
    tracker.update(0.5, -20, 100);
    ASSERT_EQ(tracker.breaths().size(), 2u);
    EXPECT_EQ(tracker.breaths()[1].direction, Direction::expiratory);
    EXPECT_DOUBLE_EQ(tracker.breaths()[1].volume, -250);
    EXPECT_TRUE(tracker.inhales().empty());
    EXPECT_EQ(tracker.averageInhaleWork(), std::nullopt);
    EXPECT_EQ(tracker.averageInhalePower(), std::nullopt);
}

TEST(BreathWorkTracker, ExtremePressureByDirection) {
    BreathWorkTracker tracker(200);
    tracker.update(0, 0, 100);
    // In: the lowest pressure wins.
    for (double p : {-20.0, -35.0, -25.0}) tracker.update(1, p, 100);
    // Out: the highest.
    for (double p : {15.0, 30.0, 20.0}) tracker.update(-1, p, 100);
    // Hold: the highest as well.
    for (double p : {4.0, -2.0, 3.0}) tracker.update(0, p, 100);
    tracker.update(1, -10, 100);
    // The empty opening hold, the breath in, the breath out and the last hold. Each breath moved
    // 50 + 100 + 100 = 250 mL, whereas the holds end without any volume.
    ASSERT_EQ(tracker.breaths().size(), 4u);
    EXPECT_EQ(tracker.breaths()[1].maxPressure, -35);
    EXPECT_EQ(tracker.breaths()[2].maxPressure, 30);
    EXPECT_EQ(tracker.breaths()[3].direction, Direction::hold);
    EXPECT_EQ(tracker.breaths()[3].maxPressure, 4);
}

TEST(BreathWorkTracker, AveragesOverCountedBreathsIn) {
    BreathWorkTracker tracker(200);
    tracker.update(0, 0, 100);
    feed(tracker, 1, -10, 10);  // 1 s in: 0.25 + 9 × 1 hPa·L
    feed(tracker, -1, 10, 10);
    feed(tracker, 1, -30, 5);  // 0.5 s in: 0.75 + 4 × 3 hPa·L
    feed(tracker, -1, 10, 1);
    ASSERT_EQ(tracker.inhales().size(), 2u);
    EXPECT_DOUBLE_EQ(*tracker.averageInhaleWork(), (9.25 + 12.75) / 2 * 0.0980665);
    // Total work over total time: 22 hPa·L in 1.5 s is about 14.7 a second. The mean of the
    // separate powers, 9.25 and 25.5, would be about 17.4.
    EXPECT_DOUBLE_EQ(*tracker.averageInhalePower(), (9.25 + 12.75) * 0.0980665 / 1.5);
}

}  // namespace
}  // namespace ventaro
