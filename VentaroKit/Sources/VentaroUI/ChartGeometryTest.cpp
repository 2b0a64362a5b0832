#include "VentaroUI/ChartGeometry.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(ChartGeometry, MapsDataIntoThePlotWithYUpwards) {
    const ChartDomain x{10, 40};
    const ChartDomain y{-10, 10};
    EXPECT_THAT(ChartGeometry::line({{10, -10}, {25, 0}, {40, 10}}, x, y, 300, 200),
                ElementsAre(QPointF(0, 200), QPointF(150, 100), QPointF(300, 0)));
    EXPECT_DOUBLE_EQ(ChartGeometry::x(16, x, 300), 60);
    EXPECT_DOUBLE_EQ(ChartGeometry::y(5, y, 200), 50);
}

TEST(ChartGeometry, PointsThatAreNotFiniteAreLeftOutOfTheLine) {
    EXPECT_THAT(ChartGeometry::line({{0, 0}, {nan, 1}, {1, infinity}, {2, 2}}, {0, 2}, {0, 2}, 2, 2),
                ElementsAre(QPointF(0, 2), QPointF(2, 0)));
    EXPECT_THAT(ChartGeometry::line({{0, 0}}, {nan, 1}, {0, 1}, 10, 10), IsEmpty());
    EXPECT_TRUE(std::isnan(ChartGeometry::x(nan, {0, 1}, 10)));
}

// 40,000 points across 100 pixel columns, 400 to a column, rising in the even columns and falling
// in the odd ones: each column keeps its lowest and highest point in the order they come, and the
// line still ends at the last point's column.
TEST(ChartGeometry, MorePointsThanPixelColumnsKeepEachColumnsLowestAndHighestInOrder) {
    QList<QPointF> points;
    for (int i = 0; i < 40'000; ++i) {
        const int step = i % 400;
        points.push_back({double(i), double((i / 400) % 2 == 0 ? step : 399 - step)});
    }
    const ChartDomain x{0, 40'000};
    const ChartDomain y{0, 400};
    const QList<QPointF> drawn = ChartGeometry::line(points, x, y, 100, 400);
    ASSERT_EQ(drawn.size(), 200);
    EXPECT_THAT(drawn.mid(0, 4), ElementsAre(QPointF(0, 400), QPointF(0.9975, 1), QPointF(1, 1), QPointF(1.9975, 400)));
    EXPECT_EQ(drawn.back(), QPointF(99.9975, 400));
    // No more points than pixel columns: drawn as they are.
    EXPECT_EQ(ChartGeometry::line(points.mid(0, 100), x, y, 100, 400).size(), 100);
}

TEST(ChartGeometry, ADomainWithoutWidthPutsEveryValueAtItsStart) {
    EXPECT_DOUBLE_EQ(ChartGeometry::x(7, {5, 5}, 100), 0);
    EXPECT_DOUBLE_EQ(ChartGeometry::y(7, {5, 5}, 100), 100);
}

TEST(ChartGeometry, TheAreaClosesAtTheBaselineHeldInsideTheDomain) {
    const ChartDomain x{0, 10};
    const ChartDomain y{-10, 10};
    EXPECT_THAT(ChartGeometry::area({{0, 5}, {10, -5}}, x, y, 100, 100, 0),
                ElementsAre(QPointF(0, 25), QPointF(100, 75), QPointF(100, 50), QPointF(0, 50), QPointF(0, 25)));
    // a baseline below the domain closes at the bottom edge, not outside the plot
    EXPECT_THAT(ChartGeometry::area({{0, 5}, {10, 5}}, x, y, 100, 100, -50),
                ElementsAre(QPointF(0, 25), QPointF(100, 25), QPointF(100, 100), QPointF(0, 100), QPointF(0, 25)));
    EXPECT_THAT(ChartGeometry::area({}, x, y, 100, 100, 0), IsEmpty());
}

TEST(ChartGeometry, BandsSpanTheOtherAxisAndStayInsideThePlot) {
    const ChartDomain domain{0, 100};
    EXPECT_EQ(ChartGeometry::xBand(20, 50, domain, 200, 80), QRectF(40, 0, 60, 80));
    EXPECT_EQ(ChartGeometry::xBand(50, 20, domain, 200, 80), QRectF(40, 0, 60, 80));
    EXPECT_EQ(ChartGeometry::xBand(-30, 150, domain, 200, 80), QRectF(0, 0, 200, 80));
    EXPECT_EQ(ChartGeometry::yBand(20, 50, domain, 200, 100), QRectF(0, 50, 200, 30));
    EXPECT_EQ(ChartGeometry::xBand(nan, 50, domain, 200, 80).width(), 0);
    EXPECT_EQ(ChartGeometry::xBand(120, 150, domain, 200, 80).width(), 0);
}

}  // namespace
}  // namespace ventaro
