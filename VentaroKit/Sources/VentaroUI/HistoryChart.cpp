/*
 * Builds charts of lung tests over their dates and of one session's pressure over time. Values are
 * first turned into named, coloured series in display units; the axis domains are then measured
 * from those series and the labels from the domains, so this order must be kept. The two lung-test
 * charts share overDates(), while the session trace sets up its own axes around a zero line.
 */
#include "VentaroUI/HistoryChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/Units.h"
#include "VentaroUI/ChartAxis.h"
#include "VentaroUI/ColorRoles.h"
#include "VentaroUI/DateText.h"

namespace ventaro {
namespace {

// In seconds, the unit of the dates on the x axis.
constexpr double day = 86'400;

// domainOf(), anyBelowZero() and overDates() read the points back by this key and as exactly
// QList<QPointF>. Another key or list type would make them see an empty series.
QVariantMap line(const QString& name, const QString& colorRole, QList<QPointF> points) {
    return {{QStringLiteral("name"), name},
            {QStringLiteral("color"), ColorRoles::color(colorRole)},
            {QStringLiteral("points"), QVariant::fromValue(std::move(points))}};
}

// Negative zero compares equal to 0 and is replaced by a plain zero, so that a label does not read
// "-0".
QString number(double value, int decimals) {
    return QString::fromStdString(numberFormat::fixed(value == 0 ? 0 : value, decimals));
}

bool anyBelowZero(const QVariantList& series) {
    for (const QVariant& each : series)
        for (const QPointF& point : each.toMap().value(QStringLiteral("points")).value<QList<QPointF>>())
            if (point.y() < 0) return true;
    return false;
}

// Lung tests over their dates: day and short month on the x axis.
HistoryChart overDates(QVariantList series, const QString& yTitle, int yDecimals) {
    HistoryChart chart;
    chart.series = std::move(series);
    // One series with too many points turns the circles off for the whole chart.
    chart.showsPoints = std::ranges::all_of(chart.series, [](const QVariant& each) {
        return each.toMap().value(QStringLiteral("points")).value<QList<QPointF>>().size() <=
               HistoryChart::maxCircledPoints;
    });
    chart.showsLegend = chart.series.size() > 1;
    chart.xDomain = HistoryChart::domainOf(chart.series, false);
    // A single test has a domain of no width, which could not be scaled. A day is added on both
    // sides, so a test at T is shown from T - 86,400 to T + 86,400.
    if (chart.xDomain.upper - chart.xDomain.lower < day)
        chart.xDomain = {chart.xDomain.lower - day, chart.xDomain.upper + day};
    chart.yDomain = HistoryChart::domainOf(chart.series, true);
    // Strengths and capacities are magnitudes: the room below the lowest one stops at zero.
    if (chart.yDomain.lower < 0 && !anyBelowZero(chart.series)) chart.yDomain.lower = 0;
    // The labels come from the widened domain, so this has to follow the adjustments above.
    chart.xLabels = ChartAxis::labels(chart.xDomain, 3, [](double seconds) {
        return QString::fromStdString(DateText::format(Date{seconds}, u"MMMd"));
    });
    chart.yLabels = ChartAxis::labels(chart.yDomain, 4, [yDecimals](double value) { return number(value, yDecimals); });
    chart.yTitle = yTitle;
    return chart;
}

}  // namespace

// Both series get one point per test at the same date, in the order of the tests; nothing is
// sorted here. Pressures are converted before the domain is measured, which keeps the axis in
// cmH₂O.
HistoryChart HistoryChart::strength(const Tests& tests) {
    QList<QPointF> in;
    QList<QPointF> out;
    in.reserve(static_cast<qsizetype>(tests.size()));
    out.reserve(static_cast<qsizetype>(tests.size()));
    for (const auto& test : tests) {
        in.push_back({test.date.secondsSinceReference, Units::cmH2O(test.maxInspiratoryPressure)});
        out.push_back({test.date.secondsSinceReference, Units::cmH2O(test.maxExpiratoryPressure)});
    }
    HistoryChart chart = overDates({line(QStringLiteral("Breath-in"), QStringLiteral("blue"), std::move(in)),
                                    line(QStringLiteral("Breath-out"), QStringLiteral("orange"), std::move(out))},
                                   QStringLiteral("cmH₂O"), 0);
    chart.accessibleName = QStringLiteral("Breath-in and breath-out strength chart");
    return chart;
}

HistoryChart HistoryChart::capacity(const Tests& tests) {
    // Unlike the pressures, the capacity is used unconverted, and its axis shows one decimal.
    QList<QPointF> litres;
    litres.reserve(static_cast<qsizetype>(tests.size()));
    for (const auto& test : tests) litres.push_back({test.date.secondsSinceReference, test.vitalCapacity});
    HistoryChart chart =
        overDates({line(QStringLiteral("Capacity"), QStringLiteral("accent"), std::move(litres))}, QStringLiteral("L"), 1);
    chart.accessibleName = QStringLiteral("Lung capacity chart");
    return chart;
}

HistoryChart HistoryChart::sessionTrace(const SessionTrace& trace) {
    QList<QPointF> points;
    // Thinned out before conversion, so the domains below are measured from the points that are
    // drawn and not from the full recording.
    for (const SessionTrace::Point& point : trace.decimated(maxTracePoints))
        points.push_back({point.time, Units::cmH2O(point.pressure)});
    HistoryChart chart;
    chart.series = {line(QStringLiteral("Pressure"), QStringLiteral("accent"), std::move(points))};
    chart.hasZeroRule = true;
    chart.xDomain = domainOf(chart.series, false);
    // Zero is included so that the zero rule lies inside the frame even if the pressure never
    // crosses it: values from 5 to 25 give 0 to 25, and with the room added -2.5 to 27.5.
    chart.yDomain = domainOf(chart.series, true, {0});
    chart.xLabels = ChartAxis::labels(chart.xDomain, 4, [](double value) { return number(value, 0); });
    chart.yLabels = ChartAxis::labels(chart.yDomain, 4, [](double value) { return number(value, 0); });
    chart.xTitle = QStringLiteral("seconds");
    chart.yTitle = QStringLiteral("cmH₂O");
    chart.accessibleName = QStringLiteral("Pressure chart");
    return chart;
}

ChartDomain HistoryChart::domainOf(const QVariantList& series, bool vertical, std::vector<double> inclusive) {
    // Starts inverted, so the first finite value sets both ends and lower > upper afterwards means
    // that none was found.
    double lower = std::numeric_limits<double>::infinity();
    double upper = -lower;
    const auto include = [&](double value) {
        // One NaN or infinite value would otherwise spoil the scale for the whole chart.
        if (!std::isfinite(value)) return;
        lower = std::min(lower, value);
        upper = std::max(upper, value);
    };
    for (const double value : inclusive) include(value);
    for (const QVariant& each : series)
        for (const QPointF& point : each.toMap().value(QStringLiteral("points")).value<QList<QPointF>>())
            include(vertical ? point.y() : point.x());
    // A usable domain for a chart without data, so that later scaling does not divide by zero or
    // meet infinities.
    if (lower > upper) return {0, 1};
    // The x axis gets no extra room: the lines run from edge to edge.
    if (!vertical) return {lower, upper};
    // A tenth of the range above and below, so that no line runs along the frame.
    const double room = upper > lower ? (upper - lower) / 10 : std::max(1.0, std::abs(upper) / 10);
    return {lower - room, upper + room};
}

}  // namespace ventaro
