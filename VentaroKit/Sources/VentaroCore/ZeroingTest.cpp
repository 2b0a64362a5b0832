/*
 * Feeds series of readings to a zeroing and checks which reading brings the first result and what
 * it holds. Most tests use the session's settings: a window of 10, a largest spread of 0.1 and a
 * time-out at reading 60. The others build their own to reach the time-out or a result in fewer
 * readings.
 */
#include "VentaroCore/Zeroing.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

// Pushes every reading; returns the first result and the 1-based reading that gave it.
struct Outcome {
    std::optional<Zeroing::Result> result;
    int at = 0;
};

// Takes the zeroing by value, so the caller's object keeps its state. Without a result it returns
// an empty one at position 0.
Outcome run(Zeroing zeroing, const std::vector<double>& readings) {
    for (std::size_t i = 0; i < readings.size(); ++i)
        if (auto result = zeroing.push(readings[i])) return {result, static_cast<int>(i + 1)};
    return {};
}

// In a window of even length both values occur equally often, so the mean lies midway wherever the
// window stands.
std::vector<double> alternating(int count, double low, double high) {
    std::vector<double> readings;
    for (int i = 0; i < count; ++i) readings.push_back(i % 2 == 0 ? low : high);
    return readings;
}

TEST(Zeroing, NineReadingsNeverSuffice) {
    EXPECT_FALSE(run(Zeroing::forSession(), std::vector<double>(9, 1013.2)).result);
    EXPECT_FALSE(run(Zeroing::forSession(), alternating(9, 0, 500)).result);
}

TEST(Zeroing, TenEqualReadingsGiveAStableZero) {
    const auto [result, at] = run(Zeroing::forSession(), std::vector<double>(10, 1013.2));
    ASSERT_TRUE(result);
    EXPECT_EQ(at, 10);
    EXPECT_DOUBLE_EQ(result->zero.pressureOffset, 1013.2);
    EXPECT_EQ(result->zero.anomalyCutoff, 0.5);
    EXPECT_EQ(result->spread, 0);
    EXPECT_TRUE(result->isStable());
}

TEST(Zeroing, UnsteadyWindowWaitsForTheTimeout) {
    // The spread of 0.2 exceeds 0.1 from reading 10 to 59, and reading 60 is accepted by time-out.
    const auto [result, at] = run(Zeroing::forSession(), alternating(100, 1000.0, 1000.2));
    ASSERT_TRUE(result);
    EXPECT_EQ(at, 60);
    EXPECT_NEAR(result->zero.pressureOffset, 1000.1, 1e-9);
    EXPECT_NEAR(result->spread, 0.2, 1e-9);
    EXPECT_TRUE(result->isStable());  // stability has its own bound of 0.5
}

TEST(Zeroing, TimedOutWindowAboveHalfAHectopascalIsUnstable) {
    const auto [result, at] = run(Zeroing::forSession(), alternating(60, 1000.0, 1000.8));
    ASSERT_TRUE(result);
    EXPECT_EQ(at, 60);
    EXPECT_NEAR(result->spread, 0.8, 1e-9);
    EXPECT_FALSE(result->isStable());
}

TEST(Zeroing, SpreadEqualToTheLimitIsAccepted) {
    // Starting from 0 makes the spread the very same double as the limit; 1000.1 - 1000 would
    // round to something slightly different.
    const auto [result, at] = run(Zeroing::forSession(), alternating(10, 0, 0.1));
    ASSERT_TRUE(result);
    EXPECT_EQ(at, 10);
    EXPECT_EQ(result->spread, 0.1);
}

TEST(Zeroing, WindowSlidesOverTheLatestReadings) {
    std::vector<double> readings = {900, 1100};
    readings.insert(readings.end(), 10, 1000);
    // The window still holds 1100 at reading 11, for a spread of 100, and is level from reading
    // 12.
    const auto [result, at] = run(Zeroing::forSession(), readings);
    ASSERT_TRUE(result);
    EXPECT_EQ(at, 12);  // readings 3 to 12
    EXPECT_EQ(result->zero.pressureOffset, 1000);
    EXPECT_EQ(result->spread, 0);
}

TEST(Zeroing, ReadingThatIsNotANumberOnlyPassesByTimeout) {
    Zeroing zeroing(10, 0.1, 15);
    // The sixth reading is not a number. The window at reading 15 covers readings 6 to 15 and so
    // still contains it when the time-out accepts.
    for (int i = 0; i < 14; ++i) {
        const double p = i == 5 ? std::numeric_limits<double>::quiet_NaN() : 1000;
        EXPECT_FALSE(zeroing.push(p)) << i;
    }
    const auto timedOut = zeroing.push(1000);
    ASSERT_TRUE(timedOut);
    EXPECT_TRUE(std::isnan(timedOut->spread));
    EXPECT_FALSE(timedOut->isStable());
}

TEST(Zeroing, KeepsItsWindowAfterAResult) {
    Zeroing zeroing(3, 0.1, 60);
    for (double p : {5.0, 5.0}) EXPECT_FALSE(zeroing.push(p));
    EXPECT_TRUE(zeroing.push(5));
    EXPECT_TRUE(zeroing.push(5));  // answers again at once; callers stop after the first
    // The window is now 5, 5 and 6.2, a spread of 1.2.
    EXPECT_FALSE(zeroing.push(6.2));
    EXPECT_EQ(zeroing.seen(), 5);
}

TEST(Zeroing, WindowOfOneAnswersAtOnceAndEmptyWindowIsRefused) {
    // A single reading has a spread of 0, which meets even a limit of 0.
    Zeroing single(1, 0, 60);
    const auto result = single.push(1001.5);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->zero.pressureOffset, 1001.5);
    EXPECT_THROW(Zeroing(0, 0.1, 60), std::invalid_argument);
    EXPECT_THROW(Zeroing(-3, 0.1, 60), std::invalid_argument);
}

}  // namespace
}  // namespace ventaro
