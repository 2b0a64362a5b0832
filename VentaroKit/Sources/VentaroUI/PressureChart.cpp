/*
 * Builds the live chart from a trace and an optional target, both in cmH₂O. make() first drops a
 * target that is not finite, then copies the points, works out the two domains and labels the axes
 * from them, so the domains must be set before the labels. The domain and speech helpers can also
 * be called alone and therefore guard against values that are not finite themselves.
 */
#include "VentaroUI/PressureChart.h"

#include <algorithm>
#include <cmath>

#include "VentaroCore/NumberFormat.h"
#include "VentaroUI/ChartAxis.h"
#include "VentaroUI/SpokenValue.h"

namespace ventaro {
namespace {

std::optional<double> finite(std::optional<double> value) {
    if (value && std::isfinite(*value)) return value;
    return std::nullopt;
}

// Minus zero equals 0, so the comparison swaps it for plain 0 and the label cannot read "-0".
QString wholeNumber(double value) { return QString::fromStdString(numberFormat::fixed(value == 0 ? 0 : value, 0)); }

}  // namespace

PressureChart PressureChart::make(const LiveTrace& trace, std::optional<double> target) {
    target = finite(target);
    PressureChart chart;
    chart.points.reserve(static_cast<qsizetype>(trace.points().size()));
    for (const LiveTrace::Point& point : trace.points()) chart.points.push_back({point.time, point.pressure});
    chart.xDomain = xDomainOf(trace);
    chart.yDomain = yDomainOf(trace, target);
    chart.hasTarget = target.has_value();
    // 0 is also a possible target, so readers must ask hasTarget first.
    chart.target = target.value_or(0);
    chart.xLabels = ChartAxis::labels(chart.xDomain, axisSteps, wholeNumber);
    chart.yLabels = ChartAxis::labels(chart.yDomain, axisSteps, wholeNumber);
    chart.spokenValue = QString::fromStdString(spokenValueOf(trace, target));
    return chart;
}

double PressureChart::leastHeight(double labelHeight) const {
    const double line = std::isfinite(labelHeight) ? std::max(0.0, labelHeight) : 0;
    // For labels 14 high: 14 + 2 for the unit line, 4 × (21 + 2) = 92 for the plot and 14 for the
    // time labels, 122 in all.
    return line + labelGap + axisSteps * (1.5 * line + labelGap) + line;
}

ChartDomain PressureChart::xDomainOf(const LiveTrace& trace) {
    const double window = std::isfinite(trace.window()) ? trace.window() : 0;
    const double last = trace.points().empty() ? 0 : trace.points().back().time;
    // With a window of 10, a last point at 6 keeps the domain at 0 to 10, and one at 14.5 moves it
    // to 4.5 to 14.5.
    const double end = std::isfinite(last) ? std::max(window, last) : window;
    return {end - window, end};
}

ChartDomain PressureChart::yDomainOf(const LiveTrace& trace, std::optional<double> target) {
    double lower = -10;
    double upper = 10;
    const auto include = [&](double value) {
        // Without this an infinite value would become a bound and leave the axis no usable scale.
        if (!std::isfinite(value)) return;
        lower = std::min(lower, value);
        upper = std::max(upper, value);
    };
    include(trace.lowestPressure());
    include(trace.highestPressure());
    if (target) include(*target);
    return {lower, upper};
}

std::string PressureChart::spokenValueOf(const LiveTrace& trace, std::optional<double> target) {
    std::string spoken = trace.points().empty() ? "No pressure" : SpokenValue::pressure(trace.points().back().pressure);
    target = finite(target);
    if (!target) return spoken;
    // The target is spoken as an amount without its direction.
    return (spoken.empty() ? "" : spoken + ", ") + "target " + SpokenValue::amount(*target);
}

}  // namespace ventaro
