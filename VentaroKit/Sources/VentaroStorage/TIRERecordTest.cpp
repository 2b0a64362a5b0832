/*
 * Checks the totals a TIRE record computes from its breaths and the way it rebuilds those breaths
 * from its lists. The numbers are small and exactly representable, so doubles can be compared for
 * equality.
 */
#include "VentaroStorage/TIRERecord.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Breaths = std::vector<TIRETest::Breath>;

// The six SMIP values add up to 210 and the highest peak, 70, is the fourth, so taking the first
// or last peak would fail.
TEST(TIRERecord, TotalsComeFromTheBreaths) {
    const struct {
        const char* name;
        Breaths breaths;
        double totalSMIP;
        double peakPressure;
    } cases[] = {
        {"no breaths", {}, 0, 0},
        {"six breaths",
         {{10, 50, 4}, {20, 60, 5}, {30, 55, 6}, {40, 70, 7}, {50, 65, 8}, {60, 40, 9}},
         210,
         70},
        {"only negative peaks", {{1, -3, 1}, {1, -5, 1}}, 2, -3},
    };
    for (const auto& c : cases) {
        const TIRERecord record(Date{100}, c.breaths);
        EXPECT_EQ(record.date(), Date{100}) << c.name;
        EXPECT_EQ(record.totalSMIP(), c.totalSMIP) << c.name;
        EXPECT_EQ(record.peakPressure(), c.peakPressure) << c.name;
        EXPECT_EQ(record.breaths(), c.breaths) << c.name;
    }
    // Refers to the "six breaths" case by position, so that case must stay second in the table.
    const TIRERecord six(Date{0}, cases[1].breaths);
    EXPECT_THAT(six.breathSMIP(), ElementsAre(10, 20, 30, 40, 50, 60));
    EXPECT_THAT(six.breathPeaks(), ElementsAre(50, 60, 55, 70, 65, 40));
    EXPECT_THAT(six.breathDurations(), ElementsAre(4, 5, 6, 7, 8, 9));
}

TEST(TIRERecord, BreathsStopAtTheShortestList) {
    // The constructor always makes lists of equal length, so only the setters can produce the
    // mismatch.
    TIRERecord record(Date{0}, Breaths{});
    EXPECT_THAT(record.breaths(), IsEmpty());
    record.setBreathSMIP({1, 2, 3, 4, 5, 6});
    record.setBreathPeaks({10, 20, 30, 40, 50});
    record.setBreathDurations({0.5, 1, 1.5, 2, 2.5, 3});
    // With five peaks, the sixth SMIP value and the sixth duration have no partner and are left
    // out.
    EXPECT_EQ(record.breaths(), (Breaths{{1, 10, 0.5}, {2, 20, 1}, {3, 30, 1.5}, {4, 40, 2}, {5, 50, 2.5}}));
}

}  // namespace
}  // namespace ventaro
