/*
 * Checks which ticks a domain and a desired count lead to, for plain values and for times, and
 * that labels pair each value with its text. The expected lists follow from the step being rounded
 * up, so they often hold fewer ticks than asked for.
 */
#include "VentaroUI/ChartAxis.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QVariantMap>

namespace ventaro {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ChartAxis, RoundTicksInsideTheDomain) {
    EXPECT_THAT(ChartAxis::ticks({-10, 10}, 5), ElementsAre(-10, -5, 0, 5, 10));
    EXPECT_THAT(ChartAxis::ticks({-25, 10}, 5), ElementsAre(-20, -10, 0, 10));
    EXPECT_THAT(ChartAxis::ticks({40, 110}, 3), ElementsAre(50, 100));
    EXPECT_THAT(ChartAxis::ticks({0, 5}, 3), ElementsAre(0, 2, 4));
    // The product 3 * 0.1 lies slightly above 0.3 in binary, so the last tick needs the slack at
    // the upper end, and the comparison a tolerance.
    EXPECT_THAT(ChartAxis::ticks({0, 0.3}, 3), ElementsAre(0, 0.1, DoubleNear(0.2, 1e-12), DoubleNear(0.3, 1e-12)));
    // 125 / 5 = 25 rounds up to 50, and only 0 and 50 are multiples inside the domain.
    EXPECT_THAT(ChartAxis::ticks({-30, 95}, 5), ElementsAre(0, 50));
    EXPECT_THAT(ChartAxis::ticks({40, 100}, 5), ElementsAre(40, 60, 80, 100));
}

TEST(ChartAxis, DegenerateDomainsAndCounts) {
    EXPECT_THAT(ChartAxis::ticks({60, 60}, 5), ElementsAre(60));
    EXPECT_THAT(ChartAxis::ticks({60, 100}, 0), IsEmpty());
    EXPECT_THAT(ChartAxis::ticks({std::numeric_limits<double>::infinity(), 1}, 3), IsEmpty());
    EXPECT_THAT(ChartAxis::ticks({std::numeric_limits<double>::quiet_NaN(), 1}, 3), IsEmpty());
    EXPECT_THAT(ChartAxis::ticks({0, 1e300}, 5).size(), 6);
}

TEST(ChartAxis, TimeTicksStepLikeAClock) {
    // 390 / 5 = 78 s goes to the next clock step, 120 s. Below, 61 / 5 = 12.2 s goes to 15 s,
    // while 8 / 4 = 2 s still takes the plain rounding.
    EXPECT_THAT(ChartAxis::timeTicks({0, 390}, 5), ElementsAre(0, 120, 240, 360));
    EXPECT_THAT(ChartAxis::timeTicks({-60, 1}, 5), ElementsAre(-60, -45, -30, -15, 0));
    EXPECT_THAT(ChartAxis::timeTicks({0, 8}, 4), ElementsAre(0, 2, 4, 6, 8));
    EXPECT_THAT(ChartAxis::timeTicks({0, 36000}, 4), ElementsAre(0, 18000, 36000));
}

TEST(ChartAxis, LabelsCarryTheirValueAndText) {
    const QVariantList labels = ChartAxis::labels({0, 100}, 2, [](double value) { return QString::number(value); });
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[1].toMap().value("value").toDouble(), 50);
    EXPECT_EQ(labels[2].toMap().value("text").toString(), "100");
}

}  // namespace
}  // namespace ventaro
