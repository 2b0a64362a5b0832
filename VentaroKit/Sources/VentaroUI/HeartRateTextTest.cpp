/*
 * Checks rounding, placeholders, signed times and the one-line summaries of heart rate and oxygen.
 * The traces are small enough for their lowest and average values to be worked out by hand.
 */
#include "VentaroUI/HeartRateText.h"

#include <limits>

#include <gtest/gtest.h>

#include "VentaroUI/LiveDisplayTestSupport.h"

namespace ventaro {
namespace {

using Ventilation = Exercise::Ventilation;
using fixtures::phaseOf;

TEST(HeartRateText, NumbersRoundHalfAwayFromZero) {
    EXPECT_EQ(HeartRateText::bpm(71.5), "72 bpm");
    EXPECT_EQ(HeartRateText::percent(97.4), "97%");
    EXPECT_EQ(HeartRateText::bpm(std::numeric_limits<double>::quiet_NaN()), "– bpm");
    // Finite but far beyond a 64-bit integer, so it gets the dash like NaN does; the unit still
    // follows.
    EXPECT_EQ(HeartRateText::percent(1e300), "–%");
}

TEST(HeartRateText, TimesWithTheMinusSign) {
    // -0.3 keeps its minus sign although it rounds to zero, and 59.6 carries over into the minute.
    const std::pair<double, std::string> cases[] = {
        {-0.3, "\u22120:00"}, {59.6, "1:00"}, {125, "2:05"}, {-30, "\u22120:30"}, {90, "1:30"},
        {std::numeric_limits<double>::quiet_NaN(), "–:––"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(HeartRateText::time(seconds), text) << seconds;
}

TEST(HeartRateText, SummaryWithTheRestBeforeTheFirstHold) {
    // The five readings sum to 340, an average of 68. Those at 0, 10 and 20 s precede the hold at
    // 30 s and average 72.
    const VitalTrace trace({{0, 72}, {10, 74}, {20, 70}, {40, 52}, {60, 72}});
    const std::vector<SessionPhase> phases = {phaseOf(0, 30), phaseOf(30, 90, Ventilation::hold)};
    EXPECT_EQ(HeartRateText::summary(trace, phases), "Lowest 52 \u00b7 average 68 \u00b7 before the first hold 72 bpm");
    EXPECT_EQ(HeartRateText::summary(trace, {phaseOf(0, 90)}), "Lowest 52 \u00b7 average 68 bpm");
    // a hold but no reading before it
    EXPECT_EQ(HeartRateText::summary(VitalTrace({{40, 52}}), phases), "Lowest 52 \u00b7 average 52 bpm");
    // An empty trace gives the fallback even though the phases contain a hold.
    EXPECT_EQ(HeartRateText::summary(VitalTrace(), phases), "No readings");
}

TEST(HeartRateText, OxygenSummary) {
    // 97, 88 and 100 sum to 285, an average of 95.
    EXPECT_EQ(HeartRateText::oxygenSummary(VitalTrace({{0, 97}, {10, 88}, {20, 100}})),
              "SpO\u2082 lowest 88 \u00b7 average 95%");
    EXPECT_EQ(HeartRateText::oxygenSummary(VitalTrace()), "No readings");
}

}  // namespace
}  // namespace ventaro
