/*
 * Turns a trace, its session phases and a set of options into a plain value that QML can draw.
 * make does the assembly: it copies the runs as points, picks the holds and settles both domains
 * before the labels, which are computed from them. heartRate and oxygen only call it with a fixed
 * unit and color. The unit string steers the value range, the label format and the spoken text, so
 * it has to match the spellings compared here.
 */
#include "VentaroUI/VitalChart.h"

#include <algorithm>
#include <cmath>

#include <QList>
#include <QPointF>
#include <QVariantMap>

#include "VentaroCore/NumberFormat.h"
#include "VentaroUI/ChartAxis.h"
#include "VentaroUI/ColorRoles.h"
#include "VentaroUI/HeartRateText.h"

namespace ventaro {
namespace {

// An absent value and a NaN or infinite one both give the fallback.
double finiteOr(std::optional<double> value, double fallback) {
    return value && std::isfinite(*value) ? *value : fallback;
}

QString text(const std::string& value) { return QString::fromStdString(value); }

}  // namespace

VitalChart VitalChart::make(const VitalTrace& trace, const std::vector<SessionPhase>& phases, const Options& options) {
    VitalChart chart;
    // A NaN or infinite shift would spoil every point of the curve, so it counts as no shift.
    const double shift = std::isfinite(options.shift) ? options.shift : 0;
    for (const std::vector<VitalSample>& run : trace.runs()) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(run.size()));
        // A positive shift moves the curve left: with a shift of 12, a reading at 80 s is drawn at
        // 68.
        for (const VitalSample& sample : run) points.push_back({sample.time - shift, sample.value});
        chart.runs.push_back(QVariant::fromValue(points));
    }
    for (const SessionPhase& phase : phases)
        if (phase.isHold())
            chart.holds.push_back(QVariantMap{{QStringLiteral("from"), phase.start}, {QStringLiteral("to"), phase.end}});
    chart.lineColor = ColorRoles::color(options.colorRole);
    // The flag tells a missing or non-finite contraction from a real one at 0 s, since the number
    // is 0 in both cases.
    chart.hasContraction = options.contraction && std::isfinite(*options.contraction);
    chart.contraction = chart.hasContraction ? *options.contraction : 0;
    // A given domain replaces the computed one unchanged, which lets several charts share one time
    // axis.
    chart.xDomain = options.domain.value_or(xDomainOf(trace, phases));
    chart.yDomain = yDomainOf(trace, options.unit);
    if (options.showsTimeAxis)
        chart.xLabels = ChartAxis::labels(ChartAxis::timeTicks(chart.xDomain, 5),
                                          [](double value) { return text(HeartRateText::time(value)); });
    const bool perfusion = options.unit == "PI %";
    chart.yLabels = ChartAxis::labels(chart.yDomain, options.compact ? 3 : 5, [perfusion](double value) {
        return text(perfusion ? numberFormat::fixed(value, 0) : HeartRateText::whole(value));
    });
    chart.compact = options.compact;
    chart.yTitle = options.compact ? QString() : text(options.unit);
    chart.accessibleName = text(options.unit + " chart");
    chart.spokenValue = text(spokenValueOf(trace, options.unit));
    return chart;
}

VitalChart VitalChart::heartRate(const VitalTrace& trace, const std::vector<SessionPhase>& phases,
                                 std::optional<double> contraction) {
    return make(trace, phases, {.contraction = contraction, .unit = "bpm", .colorRole = QStringLiteral("pink")});
}

VitalChart VitalChart::oxygen(const VitalTrace& trace, const std::vector<SessionPhase>& phases,
                              std::optional<double> contraction, double shift) {
    return make(trace, phases,
                {.contraction = contraction, .unit = "%", .colorRole = QStringLiteral("blue"), .shift = shift});
}

ChartDomain VitalChart::xDomainOf(const VitalTrace& trace, const std::vector<SessionPhase>& phases) {
    const auto first = trace.first();
    const auto last = trace.last();
    const double lower = std::min(finiteOr(first ? std::optional(first->time) : std::nullopt, 0),
                                  finiteOr(phases.empty() ? std::nullopt : std::optional(phases.front().start), 0));
    // The last term keeps the range at least 1 s wide: a first and last reading at 5 s with a
    // phase from 5 to 5 gives 5 to 6.
    const double upper = std::max({finiteOr(last ? std::optional(last->time) : std::nullopt, 1),
                                   finiteOr(phases.empty() ? std::nullopt : std::optional(phases.back().end), 1),
                                   lower + 1});
    return {lower, upper};
}

ChartDomain VitalChart::yDomainOf(const VitalTrace& trace, const std::string& unit) {
    const auto lowest = trace.lowest();
    const auto highest = trace.highest();
    const bool known = lowest && highest && std::isfinite(lowest->value) && std::isfinite(highest->value);
    const double lo = known ? lowest->value : 50;
    const double hi = known ? highest->value : 100;
    if (unit == "%") {
        // Readings from 88 to 98 give floor(85 / 5) * 5 = 85 and ceil(99 / 5) * 5 = 100. The least
        // width of 5 is applied after the cap, so the upper bound stays above the lower one.
        const double lower = std::floor((lo - 3) / 5) * 5;
        return {lower, std::max(std::min(std::ceil((hi + 1) / 5) * 5, 100.0), lower + 5)};
    }
    // Perfusion starts at 0 whatever the lowest reading is: a high of 21 gives ceil(22 / 5) * 5 =
    // 25, and small values still get a range up to 5.
    if (unit == "PI %") return {0, std::max(std::ceil((hi + 1) / 5) * 5, 5.0)};
    // Readings from 52 to 88 give floor(49 / 10) * 10 = 40 and ceil(93 / 10) * 10 = 100.
    const double lower = std::floor((lo - 3) / 10) * 10;
    return {lower, std::max(std::ceil((hi + 5) / 10) * 10, lower + 10)};
}

std::string VitalChart::spokenValueOf(const VitalTrace& trace, const std::string& unit) {
    const auto lowest = trace.lowest();
    const auto highest = trace.highest();
    if (!lowest || !highest) return "No readings";
    return "from " + HeartRateText::whole(lowest->value) + " to " + HeartRateText::whole(highest->value) + " " + unit;
}

}  // namespace ventaro
