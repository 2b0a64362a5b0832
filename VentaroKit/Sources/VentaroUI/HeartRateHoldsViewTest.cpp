/*
 * Checks the texts of the breath-hold blocks, from the single lines up to the finished rows. The
 * tests start from one bare hold and fill in the optional figures that matter to the case, so the
 * combinations of present and missing readings are covered.
 */
#include "VentaroUI/HeartRateHoldsView.h"

#include <gtest/gtest.h>

#include <QVariantMap>

namespace ventaro {
namespace {

using HeartRateInsights::Hold;

// A hold of 90 s, from 100 to 190, with no readings set. The number 2 differs from its place in a
// list, which shows that titles come from the hold and not from the row index.
Hold hold() {
    Hold result;
    result.number = 2;
    result.start = 100;
    result.end = 190;
    return result;
}

TEST(HeartRateHoldsView, HeadlineFromTheStartToTheLow) {
    Hold both = hold();
    both.atStart = 72;
    // A sample is time, then value: 55 at 165 s, which is 65 s into the hold.
    both.lowest = VitalSample{165, 55};
    EXPECT_EQ(HeartRateHoldsView::headline(both), "72 \u2192 55 bpm");
    Hold lowOnly = hold();
    lowOnly.lowest = VitalSample{165, 55};
    EXPECT_EQ(HeartRateHoldsView::headline(lowOnly), "low 55 bpm");
    EXPECT_EQ(HeartRateHoldsView::headline(hold()), "No readings");
}

TEST(HeartRateHoldsView, DetailDownOrUpReboundAndRest) {
    Hold down = hold();
    down.atStart = 72;
    down.lowest = VitalSample{165, 55};
    down.rebound = VitalSample{200, 80.4};
    down.afterRest = 70;
    EXPECT_EQ(HeartRateHoldsView::detail(down), "Down 17 in 1:05 \u00b7 rebound 80 \u00b7 after the rest 70");
    Hold up = hold();
    up.atStart = 70;
    up.lowest = VitalSample{120, 74};
    EXPECT_EQ(HeartRateHoldsView::detail(up), "Up 4");
    // No change counts as down, and a low at the very start of the hold gives a time of 0:00.
    Hold flat = hold();
    flat.atStart = 70;
    flat.lowest = VitalSample{100, 70};
    EXPECT_EQ(HeartRateHoldsView::detail(flat), "Down 0 in 0:00");
    // A rebound without a low still makes a detail line, although the headline has no readings to
    // show.
    Hold reboundOnly = hold();
    reboundOnly.rebound = VitalSample{200, 80};
    EXPECT_EQ(HeartRateHoldsView::headline(reboundOnly), "No readings");
    EXPECT_EQ(HeartRateHoldsView::detail(reboundOnly), "rebound 80");
    EXPECT_EQ(HeartRateHoldsView::detail(hold()), "The signal was lost during this hold.");
}

TEST(HeartRateHoldsView, OxygenLineWithTheDelayOnlyAfterTheHold) {
    Hold after = hold();
    after.oxygenAtStart = 97;
    // 215 s is 25 s after the end at 190 s, so the delay is named.
    after.lowestOxygen = VitalSample{215, 88};
    after.perfusionAtStart = 2.14;
    after.lowestPerfusion = VitalSample{150, 1.36};
    EXPECT_EQ(HeartRateHoldsView::oxygenLine(after),
              "SpO\u2082 97 \u2192 88, lowest 25 s after the hold \u00b7 perfusion 2.1 \u2192 1.4");
    Hold inside = hold();
    // 180 s is still within the hold, so no delay follows. Without starting values both parts
    // switch to the "lowest" wording.
    inside.lowestOxygen = VitalSample{180, 91};
    inside.lowestPerfusion = VitalSample{150, 1.36};
    EXPECT_EQ(HeartRateHoldsView::oxygenLine(inside), "SpO\u2082 lowest 91 \u00b7 perfusion lowest 1.4");
    EXPECT_EQ(HeartRateHoldsView::oxygenLine(hold()), "");
}

TEST(HeartRateHoldsView, RowsTitledByNumberWithTheLength) {
    // Ends at 90 s, before its start at 100 s: the length of -10 s is shown as 0:00.
    Hold reversed = hold();
    reversed.end = 90;
    const QVariantList rows = HeartRateHoldsView::rows({hold(), reversed});
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap first = rows[0].toMap();
    EXPECT_EQ(first.value("title").toString(), "Hold 2");
    EXPECT_EQ(first.value("duration").toString(), "1:30");
    // Four lines are joined here; the empty oxygen line leaves no trace.
    EXPECT_EQ(first.value("accessibleText").toString(),
              "Hold 2, 1:30, No readings, The signal was lost during this hold.");
    EXPECT_EQ(rows[1].toMap().value("duration").toString(), "0:00");
}

}  // namespace
}  // namespace ventaro
