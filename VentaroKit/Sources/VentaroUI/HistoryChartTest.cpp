#include "VentaroUI/HistoryChart.h"

#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include "VentaroUI/ColorRoles.h"
#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace {

QList<QPointF> points(const HistoryChart& chart, int series = 0) {
    return chart.series.at(series).toMap().value(QStringLiteral("points")).value<QList<QPointF>>();
}

SessionTrace trace(int count) {
    SessionTrace trace;
    trace.interval = 0.1;
    for (int i = 0; i < count; ++i) trace.points.push_back({i * 0.1, static_cast<double>(i % 50), 0});
    return trace;
}

TEST(HistoryChart, TheSessionTraceIsThinnedByAPlainStrideToAtMost1500Points) {
    const struct {
        int count;
        qsizetype drawn;
        int stride;
    } cases[] = {{1499, 1499, 1}, {1500, 1500, 1}, {1501, 751, 2}, {3001, 1001, 3}, {4501, 1126, 4}};
    for (const auto& each : cases) {
        const QList<QPointF> drawn = points(HistoryChart::sessionTrace(trace(each.count)));
        ASSERT_EQ(drawn.size(), each.drawn) << each.count;
        EXPECT_DOUBLE_EQ(drawn.front().x(), 0);
        // Every stride-th point from the first, in cmH₂O.
        EXPECT_NEAR(drawn.at(1).x(), each.stride * 0.1, 1e-9) << each.count;
        EXPECT_NEAR(drawn.at(1).y(), (each.stride % 50) * 1.01974428892, 1e-9) << each.count;
    }
    // The last point is drawn when the stride lands on it.
    EXPECT_NEAR(points(HistoryChart::sessionTrace(trace(1501))).back().x(), 150.0, 1e-9);
}

TEST(HistoryChart, TheSessionTraceHasItsZeroRuleAndAxisTitles) {
    SessionTrace positive = trace(0);
    positive.points = {{0, 10, 0}, {1, 20, 0}, {2, std::numeric_limits<double>::quiet_NaN(), 0}};
    const HistoryChart chart = HistoryChart::sessionTrace(positive);
    EXPECT_TRUE(chart.hasZeroRule);
    EXPECT_EQ(chart.xTitle, QStringLiteral("seconds"));
    EXPECT_EQ(chart.yTitle, QStringLiteral("cmH₂O"));
    EXPECT_LT(chart.yDomain.lower, 0);  // the zero is in sight
    EXPECT_GT(chart.yDomain.upper, 20 * 1.01974428892);
    EXPECT_EQ(chart.xDomain, (ChartDomain{0, 2}));
    // An empty trace still draws its frame.
    EXPECT_EQ(HistoryChart::sessionTrace(trace(0)).xDomain, (ChartDomain{0, 1}));
}

TEST(HistoryChart, LungTestsGiveTwoStrengthSeriesAndOneCapacitySeries) {
    const HistoryChart::Tests tests = {
        LungTestRecord(Date{1000}, 4.5, 100, 150, 5, 6, 30).backingData(),
        LungTestRecord(Date{200'000}, 4.7, 110, 140, 5, 6, 30).backingData(),
    };
    const HistoryChart strength = HistoryChart::strength(tests);
    ASSERT_EQ(strength.series.size(), 2);
    EXPECT_EQ(strength.series.at(0).toMap().value(QStringLiteral("name")), QStringLiteral("Breath-in"));
    EXPECT_EQ(strength.series.at(1).toMap().value(QStringLiteral("name")), QStringLiteral("Breath-out"));
    EXPECT_EQ(points(strength, 0), (QList<QPointF>{{1000, 100 * 1.01974428892}, {200'000, 110 * 1.01974428892}}));
    EXPECT_EQ(points(strength, 1).front(), QPointF(1000, 150 * 1.01974428892));
    EXPECT_TRUE(strength.showsLegend);
    EXPECT_EQ(strength.yTitle, QStringLiteral("cmH₂O"));

    const HistoryChart capacity = HistoryChart::capacity(tests);
    ASSERT_EQ(capacity.series.size(), 1);
    EXPECT_EQ(points(capacity), (QList<QPointF>{{1000, 4.5}, {200'000, 4.7}}));
    EXPECT_EQ(capacity.yTitle, QStringLiteral("L"));
    EXPECT_TRUE(capacity.showsPoints);

    // Circles only while a year of daily tests or fewer are drawn.
    HistoryChart::Tests many;
    for (int i = 0; i < HistoryChart::maxCircledPoints + 1; ++i)
        many.push_back(LungTestRecord(Date{i * 86'400.0}, 4.5, 100, 150, 5, 6, 30).backingData());
    EXPECT_FALSE(HistoryChart::strength(many).showsPoints);
    many.pop_back();
    EXPECT_TRUE(HistoryChart::strength(many).showsPoints);

    // No tests: an empty frame with its axis title; one test: a day either side of it.
    EXPECT_TRUE(points(HistoryChart::capacity({})).isEmpty());
    EXPECT_EQ(HistoryChart::capacity({}).yTitle, QStringLiteral("L"));
    EXPECT_EQ(HistoryChart::capacity({tests.front()}).xDomain, (ChartDomain{1000 - 86'400, 1000 + 86'400}));
}

// Capacities and strengths are magnitudes: an axis with room below the lowest one stops at zero,
// and one above zero keeps its room.
TEST(HistoryChart, TheLungTestAxesStopAtZero) {
    struct Case {
        std::vector<double> litres;
        double lower;
    };
    for (const Case& c : std::vector<Case>{{{0, 4.6}, 0}, {{0.3}, 0}, {{0.02, 0.05}, 0.017}, {{4.5, 4.7}, 4.48}}) {
        SCOPED_TRACE(c.litres.front());
        HistoryChart::Tests tests;
        for (std::size_t i = 0; i < c.litres.size(); ++i)
            tests.push_back(LungTestRecord(Date{1000.0 + 86'400.0 * static_cast<double>(i)}, c.litres[i],
                                           c.litres[i] * 20, c.litres[i] * 30, 5, 6, 30)
                                .backingData());
        for (const HistoryChart& chart : {HistoryChart::capacity(tests), HistoryChart::strength(tests)}) {
            SCOPED_TRACE(chart.yTitle.toStdString());
            EXPECT_GE(chart.yDomain.lower, 0);
            for (const QVariant& label : chart.yLabels) EXPECT_GE(label.toMap().value(QStringLiteral("value")).toDouble(), 0);
        }
        EXPECT_NEAR(HistoryChart::capacity(tests).yDomain.lower, c.lower, 1e-9);
    }
}

// Whether a column of the picture, between two rows, holds a pixel of about that colour.
bool columnShows(const QImage& picture, int x, int top, int bottom, const QColor& color) {
    for (int y = top; y < bottom; ++y) {
        const QColor pixel = picture.pixelColor(x, y);
        if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                std::abs(pixel.blue() - color.blue()) <
            60)
            return true;
    }
    return false;
}

// The points of the first line drawn under the item, in the line's own coordinates.
QList<QPointF> drawnLine(QQuickItem* root) {
    for (QObject* each : root->findChildren<QObject*>())
        if (QByteArray(each->metaObject()->className()).startsWith("QQuickPathPolyline"))
            return each->property("path").value<QList<QPointF>>();
    for (QQuickItem* child : root->childItems())
        if (QList<QPointF> line = drawnLine(child); !line.isEmpty()) return line;
    return {};
}

// 40,000 daily tests, a hundred times the plot's pixel columns: the line handed to the renderer
// keeps at most two points a column (a GPU renderer drew only the first 16,000 or so of a longer
// one) and reaches the last test, at the plot's right edge.
TEST(HistoryChartDrawing, ALineOfMorePointsThanPixelsEndsAtTheLastDate) {
    fixtures::useAppStyle();
    HistoryChart::Tests tests;
    for (int i = 0; i < 40'000; ++i)
        tests.push_back(LungTestRecord(Date{i * 86'400.0}, 3 + (i % 7) * 0.2, 100, 150, 5, 6, 30).backingData());
    const HistoryChart chart = HistoryChart::capacity(tests);
    ASSERT_EQ(chart.xDomain.upper, 39'999 * 86'400.0);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Ventaro.UI
        Window {
            id: window
            required property historyChart chart
            width: 400; height: 220; visible: true; color: "white"
            HistoryChart { anchors.fill: parent; chart: window.chart }
        })",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    const std::unique_ptr<QQuickWindow> window(
        qobject_cast<QQuickWindow*>(component.createWithInitialProperties({{"chart", QVariant::fromValue(chart)}})));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(fixtures::waitUntil([&] { return window->isExposed(); }, 2000));
    QQuickItem* plot = fixtures::findItem(window->contentItem(), QStringLiteral("historyPlot"));
    ASSERT_NE(plot, nullptr);
    const QRect area = plot->mapRectToScene(QRectF(0, 0, plot->width(), plot->height())).toAlignedRect();
    const QList<QPointF> drawn = drawnLine(plot);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_LE(drawn.size(), 2 * (static_cast<qsizetype>(plot->width()) + 1));
    EXPECT_NEAR(drawn.back().x(), plot->width(), 1);
    const QImage picture = window->grabWindow();
    const QColor line = ColorRoles::color(QStringLiteral("accent"));
    EXPECT_TRUE(columnShows(picture, area.left() + area.width() / 2, area.top(), area.bottom(), line));
    EXPECT_TRUE(columnShows(picture, area.right() - 1, area.top(), area.bottom(), line));
}

}  // namespace
}  // namespace ventaro
