/*
 * Checks how flow samples become breaths: the sign rule, the trapezoid volume, and the threshold
 * that decides whether a change of direction closes a breath. Times are in ms and flows in L/s, so
 * their product is directly in mL.
 */
#include "VentaroCore/BreathTracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace ventaro {
namespace {

using Direction = BreathTracker::Direction;

TEST(BreathTracker, DirectionFollowsTheSignOfTheFlow) {
    const struct {
        double flow;
        Direction direction;
    } cases[] = {
        {0.01, Direction::inspiratory},
        {-0.01, Direction::expiratory},
        {0.0, Direction::hold},
        {-0.0, Direction::hold},
        {std::numeric_limits<double>::quiet_NaN(), Direction::hold},
    };
    for (const auto& c : cases) EXPECT_EQ(BreathTracker::directionOf(c.flow), c.direction) << c.flow;
}

TEST(BreathTracker, FirstSampleOnlyRecordsItsDirection) {
    BreathTracker tracker(200);
    EXPECT_FALSE(tracker.update(0.5, 1000));
    EXPECT_EQ(tracker.direction(), Direction::inspiratory);
    EXPECT_EQ(tracker.volume(), 0.0);
    EXPECT_TRUE(tracker.finished().empty());
}

TEST(BreathTracker, IntegratesVolumeByTrapezoidsInMillilitres) {
    BreathTracker tracker(200);
    tracker.update(0.5, 0);
    tracker.update(1.0, 100);  // (0.5 + 1.0) / 2 L/s over 100 ms
    EXPECT_DOUBLE_EQ(tracker.volume(), 75);
    tracker.update(1.0, 300);
    EXPECT_DOUBLE_EQ(tracker.volume(), 275);
}

// Five steps of 100 ms at 0.5 L/s give 250 mL, past the threshold of 200, so both a hold and a
// breath out close the breath.
TEST(BreathTracker, BreathInPastTheThresholdEndsOnAnyOtherDirection) {
    for (double next : {0.0, -0.4}) {
        BreathTracker tracker(200);
        tracker.update(0.5, 0);
        for (double t = 100; t <= 500; t += 100) EXPECT_FALSE(tracker.update(0.5, t));
        ASSERT_DOUBLE_EQ(tracker.volume(), 250);
        EXPECT_TRUE(tracker.update(next, 600)) << next;
        EXPECT_EQ(tracker.finished(), std::vector<Direction>{Direction::inspiratory});
        // The new breath counts only its own half of the step.
        EXPECT_DOUBLE_EQ(tracker.volume(), next * 100 * 0.5);
    }
}

TEST(BreathTracker, SmallBreathIsNotSplitByAChangeOfDirection) {
    BreathTracker tracker(200);
    tracker.update(0.5, 0);
    tracker.update(0.5, 300);  // 150 mL in
    EXPECT_FALSE(tracker.update(-0.5, 400));
    EXPECT_TRUE(tracker.finished().empty());
    EXPECT_EQ(tracker.direction(), Direction::expiratory);
    // Going from 0.5 to -0.5 L/s averages to zero over the step, so the 150 mL are unchanged.
    EXPECT_DOUBLE_EQ(tracker.volume(), 150);
    // Breathing on out carries the same breath below the negative threshold, which then counts.
    tracker.update(-0.5, 1200);
    // 800 ms at -0.5 L/s takes off 400 mL: 150 - 400 = -250, beyond -200.
    EXPECT_DOUBLE_EQ(tracker.volume(), -250);
    EXPECT_TRUE(tracker.update(0, 1300));
    EXPECT_EQ(tracker.finished(), std::vector<Direction>{Direction::expiratory});
}

// A volume equal to the threshold does not count, so the hold that follows leaves the breath open.
TEST(BreathTracker, ThresholdIsExclusive) {
    BreathTracker tracker(200);
    tracker.update(-0.5, 0);
    tracker.update(-0.5, 400);  // exactly -200 mL
    EXPECT_FALSE(tracker.update(0, 500));
    EXPECT_TRUE(tracker.finished().empty());
}

// The hold has no volume at all and still finishes. The next breath starts with half a step: 0.2 ×
// 100 / 2 = 10 mL.
TEST(BreathTracker, HoldAlwaysEnds) {
    BreathTracker tracker(200);
    tracker.update(0, 0);
    tracker.update(0, 100);
    EXPECT_TRUE(tracker.update(0.2, 200));
    EXPECT_EQ(tracker.finished(), std::vector<Direction>{Direction::hold});
    EXPECT_DOUBLE_EQ(tracker.volume(), 10);
}

}  // namespace
}  // namespace ventaro
