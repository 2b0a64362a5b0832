/*
 * Pins down how a delta becomes symbol, colour and spoken text, and how signed numbers are
 * written. Most tests go through one helper that varies only the numbers and the judgement while
 * the display texts stay fixed.
 */
#include "VentaroUI/DeltaRow.h"

#include <limits>

#include <gtest/gtest.h>

#include "VentaroUI/ColorRoles.h"

namespace ventaro {
namespace {

// The texts do not follow the numbers, so "+5" appears even for a fall; look at the arrow and
// colour for the effect of the arguments.
DeltaRow row(double current, double previous, bool higherIsBetter, double tolerance, bool judged = true) {
    return DeltaRow::make("Score", "80", "75", MetricDelta{current, previous, higherIsBetter, tolerance}, "+5", judged);
}

TEST(DeltaRow, ADifferenceEqualToTheToleranceIsTheSameWhateverJudgedSays) {
    for (const bool judged : {true, false}) {
        // 80 - 75 is exactly the tolerance of 5, so this fixes the limit as inclusive.
        const DeltaRow same = row(80, 75, true, 5, judged);
        EXPECT_EQ(same.symbol, "equal");
        EXPECT_EQ(same.changeText, "same");
        EXPECT_EQ(same.spokenChange, "same");
        EXPECT_EQ(same.color, ColorRoles::color("secondary"));
    }
}

TEST(DeltaRow, JudgedByTheBetterDirection) {
    const DeltaRow higherBetter = row(80, 75, true, 1);
    EXPECT_EQ(higherBetter.symbol, "arrow.up");
    EXPECT_EQ(higherBetter.color, ColorRoles::color("green"));
    EXPECT_EQ(higherBetter.spokenChange, "+5, better");

    // 70 - 75 = -5: the arrow points down, yet the row is green because lower is better.
    const DeltaRow dropWhenLowerIsBetter = row(70, 75, false, 1);
    EXPECT_EQ(dropWhenLowerIsBetter.symbol, "arrow.down");
    EXPECT_EQ(dropWhenLowerIsBetter.color, ColorRoles::color("green"));
    EXPECT_EQ(dropWhenLowerIsBetter.spokenChange, "+5, better");

    const DeltaRow riseWhenLowerIsBetter = row(80, 75, false, 1);
    EXPECT_EQ(riseWhenLowerIsBetter.symbol, "arrow.up");
    EXPECT_EQ(riseWhenLowerIsBetter.color, ColorRoles::color("red"));
    EXPECT_EQ(riseWhenLowerIsBetter.spokenChange, "+5, worse");
}

TEST(DeltaRow, NotJudgedShowsTheArrowNeutral) {
    // A rise of 105, far beyond the tolerance, still gets no verdict when judged is false.
    const DeltaRow neutral = row(180, 75, true, 1, false);
    EXPECT_EQ(neutral.symbol, "arrow.up");
    EXPECT_EQ(neutral.changeText, "+5");
    EXPECT_EQ(neutral.color, ColorRoles::color("secondary"));
    EXPECT_EQ(neutral.spokenChange, "+5");
}

TEST(DeltaRow, ValuesAreReadAsNowAndLastTime) {
    const DeltaRow values = row(80, 75, true, 1);
    EXPECT_EQ(values.spokenCurrent, "now, 80");
    EXPECT_EQ(values.spokenPrevious, "last time, 75");
}

TEST(DeltaRow, AChangeThatIsNotFiniteIsShownNeutralWithoutAnArrow) {
    // Judged keeps its default of true here, so the neutral colour comes from the NaN difference
    // alone.
    const DeltaRow unknown = DeltaRow::make("Score", "–", "75",
                                            MetricDelta{std::numeric_limits<double>::quiet_NaN(), 75, true, 1}, "–");
    EXPECT_TRUE(unknown.symbol.isEmpty());
    EXPECT_EQ(unknown.changeText, "–");
    EXPECT_EQ(unknown.spokenChange, "–");
    EXPECT_EQ(unknown.color, ColorRoles::color("secondary"));
}

TEST(DeltaRow, SignedAddsAPlusOnlyAboveZero) {
    // 0.4 and -0.4 both round to zero but keep their signs; only an exact 0 has none.
    const std::pair<double, std::string> cases[] = {
        {3.2, "+3"}, {-3.2, "-3"}, {0, "0"}, {0.4, "+0"}, {-0.4, "-0"},
        {std::numeric_limits<double>::quiet_NaN(), "–"}, {std::numeric_limits<double>::infinity(), "–"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(DeltaRow::signedChange(value, "%.0f"), text) << value;
    // 1.25 is exact in binary, so the tie rounds to the even digit: 1.2, not 1.3.
    EXPECT_EQ(DeltaRow::signedChange(1.25, "%.1f s"), "+1.2 s");
    // "%d" wants an integer and is given a double, which ends in the dash.
    EXPECT_EQ(DeltaRow::signedChange(1, "%d"), "–");
}

}  // namespace
}  // namespace ventaro
