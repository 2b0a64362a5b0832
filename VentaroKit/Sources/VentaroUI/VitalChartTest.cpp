/*
 * Checks the chart value with small traces whose ranges can be worked out by hand. The two domain
 * functions are called directly, while splitting, shifting and labels go through make or
 * heartRate. Tests where only the values matter take their trace from one helper, and those about
 * time write their samples out.
 */
#include "VentaroUI/VitalChart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPointF>
#include <QVariantMap>

#include "VentaroUI/ColorRoles.h"
#include "VentaroUI/LiveDisplayTestSupport.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using Ventilation = Exercise::Ventilation;
using fixtures::phaseOf;

// Readings lie 5 s apart from time 0, well under the gap that breaks a line, so they form one run.
VitalTrace values(std::initializer_list<double> list) {
    std::vector<VitalSample> samples;
    double time = 0;
    for (const double value : list) samples.push_back({time++ * 5, value});
    return VitalTrace(samples);
}

TEST(VitalChart, YRangesByUnit) {
    struct Case {
        VitalTrace trace;
        std::string unit;
        ChartDomain domain;
    };
    // Equal readings still get a range with room on both sides: 60 and 60 bpm give floor(57 / 10)
    // * 10 = 50 and ceil(65 / 10) * 10 = 70.
    const Case cases[] = {
        {values({52, 88}), "bpm", {40, 100}},
        {values({60, 60}), "bpm", {50, 70}},
        {VitalTrace(), "bpm", {40, 110}},
        {values({88, 98}), "%", {85, 100}},
        {values({97, 99}), "%", {90, 100}},
        {values({100, 100}), "%", {95, 100}},  // the cap at 100 comes before the least width
        {values({0.8, 3.2}), "PI %", {0, 5}},
        {values({0.5}), "PI %", {0, 5}},
        {values({2, 21}), "PI %", {0, 25}},
    };
    for (const Case& c : cases) EXPECT_EQ(VitalChart::yDomainOf(c.trace, c.unit), c.domain) << c.unit;
}

TEST(VitalChart, TheXDomainCoversReadingsAndPhases) {
    EXPECT_EQ(VitalChart::xDomainOf(VitalTrace(), {}), (ChartDomain{0, 1}));
    const VitalTrace trace({{5, 60}, {290, 62}});
    // The phases win at both ends here: 0 lies before the reading at 5, and 300 after the one at
    // 290.
    EXPECT_EQ(VitalChart::xDomainOf(trace, {phaseOf(0, 100), phaseOf(100, 300)}), (ChartDomain{0, 300}));
    EXPECT_EQ(VitalChart::xDomainOf(VitalTrace({{-30, 60}, {-29.5, 61}}), {}), (ChartDomain{-30, 1}));
    const VitalChart given = VitalChart::make(trace, {}, {.domain = ChartDomain{-10, 50}});
    EXPECT_EQ(given.xDomain, (ChartDomain{-10, 50}));
}

TEST(VitalChart, RunsSplitAtGapsOverTwentySecondsAndShiftWithTheLag) {
    const VitalTrace trace({{80, 97}, {100, 96}, {125, 95}, {130, 94}});
    const VitalChart chart = VitalChart::make(trace, {phaseOf(60, 120, Ventilation::hold)},
                                              {.contraction = 90, .unit = "%", .shift = 12});
    ASSERT_EQ(chart.runs.size(), 2);  // 80 → 100 is 20 s and stays joined; 100 → 125 breaks
    const auto first = chart.runs[0].value<QList<QPointF>>();
    EXPECT_THAT(first, ElementsAre(QPointF(68, 97), QPointF(88, 96)));
    // holds, the contraction and the computed range stay unshifted
    ASSERT_EQ(chart.holds.size(), 1);
    EXPECT_EQ(chart.holds[0].toMap().value("from").toDouble(), 60);
    EXPECT_TRUE(chart.hasContraction);
    EXPECT_EQ(chart.contraction, 90);
    // The hold's start at 60 comes before the first reading at 80, and the last reading at 130
    // comes after the hold's end at 120. With the shift applied the end would be 120.
    EXPECT_EQ(chart.xDomain, (ChartDomain{60, 130}));
}

TEST(VitalChart, LabelsTitlesAndSpokenValue) {
    const VitalChart full = VitalChart::heartRate(values({52.4, 88.5}), {}, std::nullopt);
    EXPECT_EQ(full.yTitle, "bpm");
    EXPECT_EQ(full.accessibleName, "bpm chart");
    EXPECT_EQ(full.spokenValue, "from 52 to 89 bpm");
    EXPECT_EQ(full.lineColor, ColorRoles::color("pink"));
    EXPECT_FALSE(full.hasContraction);
    // The label count is only bounded, because the tick choice may give a few more or fewer than
    // the 5 asked for.
    EXPECT_GE(full.yLabels.size(), 4);

    const VitalChart compact = VitalChart::make(VitalTrace(), {}, {.unit = "PI %", .showsTimeAxis = false, .compact = true});
    EXPECT_TRUE(compact.yTitle.isEmpty());
    EXPECT_TRUE(compact.xLabels.isEmpty());
    EXPECT_LE(compact.yLabels.size(), 4);
    EXPECT_EQ(compact.spokenValue, "No readings");

    const VitalChart negative = VitalChart::make(VitalTrace({{-60, 70}, {0, 72}}), {}, {});
    // The range runs from −60 to 1, as the upper bound is never below 1 here, yet the last label
    // is still 0:00. The sign expected is the true minus U+2212, not a hyphen.
    EXPECT_EQ(negative.xLabels.front().toMap().value("text").toString(), "\u22121:00");
    EXPECT_EQ(negative.xLabels.back().toMap().value("text").toString(), "0:00");
}

}  // namespace
}  // namespace ventaro
