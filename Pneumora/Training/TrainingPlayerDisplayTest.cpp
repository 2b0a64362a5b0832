#include "Pneumora/Training/TrainingPlayerDisplay.h"

#include <cmath>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using namespace TrainingPlayerDisplay;

TEST(TrainingPlayerDisplay, SidewaysOnlyWhenWiderThanHigh) {
    EXPECT_FALSE(sideways(400, 400));
    EXPECT_TRUE(sideways(401, 400));
    EXPECT_FALSE(sideways(390, 844));
}

// The column beside the display: half of the row's room, at most 320, at least what its parts need.
TEST(TrainingPlayerDisplay, TheSidewaysColumnLeavesTheDisplayItsShare) {
    EXPECT_EQ(sidewaysColumnWidth(1280, 204), 320);
    EXPECT_EQ(sidewaysColumnWidth(640, 204), 296);
    EXPECT_EQ(sidewaysColumnWidth(441, 204), 204);
    EXPECT_EQ(sidewaysColumnWidth(441, 400), 400);
}

TEST(TrainingPlayerDisplay, CircleAndItsChart) {
    EXPECT_DOUBLE_EQ(circleChartHeight(400, 60), 120);
    EXPECT_DOUBLE_EQ(circleSize(300, 400, 120), 248);
    EXPECT_DOUBLE_EQ(circleChartHeight(100, 60), 60);
    EXPECT_DOUBLE_EQ(circleSize(500, 100, 60), 80);
    EXPECT_DOUBLE_EQ(circleSize(200, 800, 240), 200);
}

// The chart keeps the height its labels need; the circle gives way to it rather than overlap it,
// down to its own least size, which with the chart's makes the display's least height.
TEST(TrainingPlayerDisplay, TheCirclesChartKeepsItsLeastHeight) {
    const double chartLeast = 130;
    for (const double height : {218.0, 300.0, 400.0, 700.0}) {
        const double chart = circleChartHeight(height, chartLeast);
        const double circle = circleSize(1000, height, chart);
        EXPECT_GE(chart, chartLeast) << height;
        EXPECT_LE(circle + circleSpacing + chart, height + 1e-9) << height;
    }
    EXPECT_DOUBLE_EQ(leastCircleHeight(chartLeast), 218);
    EXPECT_DOUBLE_EQ(circleSize(1000, 218, circleChartHeight(218, chartLeast)), 80);
}

TEST(TrainingPlayerDisplay, GaugeTakesMagnitudes) {
    LiveTrace trace(10);
    EXPECT_EQ(gauge(trace, std::nullopt), (Gauge{0, std::nullopt, 60}));
    trace.append(BreathSample::make(1, -12, 0));
    const double last = std::abs(trace.points().back().pressure);
    ASSERT_GT(last, 0);
    EXPECT_EQ(gauge(trace, -40), (Gauge{last, 40, 64}));
    EXPECT_EQ(gauge(trace, 20), (Gauge{last, 20, 60}));
    EXPECT_DOUBLE_EQ(*targetCmH2O(-40), -40 * 1.01974428892);
    EXPECT_EQ(targetCmH2O(std::nullopt), std::nullopt);
}

TEST(TrainingPlayerDisplay, NewerDisplays) {
    EXPECT_DOUBLE_EQ(barWidth(400), 88);
    EXPECT_DOUBLE_EQ(barWidth(1000), 96);
    EXPECT_DOUBLE_EQ(repetitionSize(400, 700, 70), 400);
    EXPECT_DOUBLE_EQ(repetitionSize(1000, 300, 70), 230);
    EXPECT_DOUBLE_EQ(repetitionSize(100, 100, 70), 120);
}

}  // namespace
}  // namespace ventaro
