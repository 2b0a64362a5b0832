/*
 * Checks the statistics against small series worked out by hand, and that an empty or reset series
 * has no variance.
 */
#include "VentaroCore/RollingVariance.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(RollingVariance, PopulationStatistics) {
    RollingVariance series;
    // With nothing pushed the mean is 0.0 / 0, which is not a number and carries through the
    // formula.
    EXPECT_TRUE(std::isnan(series.variance()));
    for (double v : {2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0}) series.push(v);
    EXPECT_EQ(series.count(), 8);
    EXPECT_DOUBLE_EQ(series.mean(), 5);
    EXPECT_DOUBLE_EQ(series.variance(), 4);
}

TEST(RollingVariance, SkipsValuesThatAreNotNumbersAndResets) {
    RollingVariance series;
    series.push(1);
    series.push(std::numeric_limits<double>::quiet_NaN());
    series.push(3);
    EXPECT_EQ(series.count(), 2);
    // Only 1 and 3 count: the mean is 2 and the squares sum to 10, so 4 + (10 − 16) / 2 = 1.
    EXPECT_DOUBLE_EQ(series.variance(), 1);

    series.reset();
    EXPECT_EQ(series.count(), 0);
    EXPECT_TRUE(std::isnan(series.variance()));
    series.push(10);
    EXPECT_EQ(series.mean(), 10);
    EXPECT_EQ(series.variance(), 0);
}

}  // namespace
}  // namespace ventaro
