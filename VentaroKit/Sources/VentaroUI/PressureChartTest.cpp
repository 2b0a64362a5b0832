/*
 * Tests the chart's domains, points, labels, speech and least height. Most traces come from the
 * trace() helper, which takes cmH₂O and stores samples in hPa, so pressures pass through a
 * conversion and back. Those are compared with a small tolerance, while times, default bounds and
 * targets, which skip it, are compared more tightly. The last test places the labels itself to
 * show that the least height is enough.
 */
#include "VentaroUI/PressureChart.h"

#include <algorithm>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroUI/ChartGeometry.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

// A trace of pressures in cmH2O at the given times.
LiveTrace trace(std::initializer_list<std::pair<double, double>> points, double window = 10) {
    LiveTrace result(window);
    // LiveTrace turns a sample's hPa into cmH₂O, so dividing here makes the points come out at the
    // pressures given.
    for (const auto& [time, cmH2O] : points)
        result.append(BreathSample{.time = time, .pressure = cmH2O / 1.01974428892, .flow = 0, .power = 0});
    return result;
}

TEST(PressureChart, AnEmptyTraceShowsTheFirstWindowAndTenEachWay) {
    const PressureChart chart = PressureChart::make(LiveTrace(10), std::nullopt);
    EXPECT_EQ(chart.xDomain, (ChartDomain{0, 10}));
    EXPECT_EQ(chart.yDomain, (ChartDomain{-10, 10}));
    EXPECT_TRUE(chart.points.isEmpty());
    EXPECT_EQ(chart.spokenValue, "No pressure");
    EXPECT_FALSE(chart.hasTarget);
}

TEST(PressureChart, TheXDomainFollowsTheLastPointOnceTheWindowIsFull) {
    EXPECT_EQ(PressureChart::xDomainOf(trace({{3, 1}, {6, 2}})), (ChartDomain{0, 10}));
    // Only the last time matters: 14.5 − 10 = 4.5, and the point at 12 has no say.
    EXPECT_EQ(PressureChart::xDomainOf(trace({{12, 1}, {14.5, 2}})), (ChartDomain{4.5, 14.5}));
}

TEST(PressureChart, TheYDomainTakesInTheTraceExtremesAndTheTarget) {
    const LiveTrace between = trace({{1, -5}, {2, 3}});
    const ChartDomain withTarget = PressureChart::yDomainOf(between, -25);
    EXPECT_DOUBLE_EQ(withTarget.lower, -25);
    EXPECT_DOUBLE_EQ(withTarget.upper, 10);
    const ChartDomain wide = PressureChart::yDomainOf(trace({{1, -40}, {2, 32}}), std::nullopt);
    EXPECT_NEAR(wide.lower, -40, 1e-9);
    EXPECT_NEAR(wide.upper, 32, 1e-9);
    // The trace stays within −5 to 3 and the target is passed over, so the default bounds remain.
    EXPECT_EQ(PressureChart::yDomainOf(between, std::numeric_limits<double>::quiet_NaN()), (ChartDomain{-10, 10}));
}

TEST(PressureChart, PointsAndSpokenValueWithTheTarget) {
    const PressureChart chart = PressureChart::make(trace({{1, 4}, {2, -12.4}}), -20.6);
    ASSERT_EQ(chart.points.size(), 2);
    EXPECT_DOUBLE_EQ(chart.points[0].x(), 1);
    EXPECT_NEAR(chart.points[1].y(), -12.4, 1e-9);
    EXPECT_TRUE(chart.hasTarget);
    // −12.4 rounds to 12 and −20.6 to 21; only the live pressure names its direction.
    EXPECT_EQ(chart.spokenValue, "12 centimeters of water, breath-in, target 21 centimeters of water");
    EXPECT_EQ(PressureChart::spokenValueOf(LiveTrace(10), 5), "No pressure, target 5 centimeters of water");
}

TEST(PressureChart, AxisLabelsAreWholeNumbersInsideTheDomains) {
    const PressureChart chart = PressureChart::make(LiveTrace(10), -25);
    QStringList texts;
    for (const QVariant& label : chart.yLabels) texts.push_back(label.toMap().value("text").toString());
    // The domain runs from −25 to 10. Its lower end is no round step, so the first label is −20,
    // inside the domain.
    EXPECT_THAT(texts, ElementsAre("-20", "-10", "0", "10"));
}

// At its least height the y labels, placed as the axis item places them (centred on their values,
// held inside the plot), stand apart for every range a trace and a target give.
TEST(PressureChart, AtItsLeastHeightTheYLabelsStandApart) {
    const double line = 14;
    // The ranges include the default one, ones stretched to either side, and 10.01, just past the
    // default upper bound.
    const std::pair<LiveTrace, std::optional<double>> cases[] = {
        {LiveTrace(10), std::nullopt},        {LiveTrace(10), -25},     {LiveTrace(10), 12.5},
        {trace({{1, -61}, {2, 40}}), -60},    {trace({{1, 7}}), 10.01}, {trace({{1, -140}, {2, 3}}), std::nullopt},
    };
    for (const auto& [points, target] : cases) {
        const PressureChart chart = PressureChart::make(points, target);
        const double least = chart.leastHeight(line);
        // Takes off the unit line, its gap and the time labels: 122 − 28 − 2 = 92, which is four
        // steps of 23.
        const double plot = least - 2 * line - PressureChart::labelGap;
        std::vector<double> tops;
        for (const QVariant& label : chart.yLabels) {
            const double centre = ChartGeometry::y(label.toMap().value("value").toDouble(), chart.yDomain, plot);
            // Holding an end label inside moves it half a line towards its neighbour. With steps
            // of 23 the tops are then 0 and 23 − 7 = 16, exactly a line and a gap apart.
            tops.push_back(std::clamp(centre - line / 2, 0.0, plot - line));
        }
        std::sort(tops.begin(), tops.end());
        // With fewer than two labels the loop below would compare nothing and pass.
        ASSERT_GE(tops.size(), 2u);
        for (std::size_t i = 1; i < tops.size(); ++i)
            EXPECT_GE(tops[i] - tops[i - 1], line + PressureChart::labelGap - 1e-9) << chart.yDomain.lower << " " << chart.yDomain.upper;
    }
    // A line height that is not finite counts as 0, leaving one gap above the plot and four inside
    // it.
    EXPECT_DOUBLE_EQ(PressureChart().leastHeight(std::numeric_limits<double>::quiet_NaN()), PressureChart::labelGap * 5);
}

}  // namespace
}  // namespace ventaro
