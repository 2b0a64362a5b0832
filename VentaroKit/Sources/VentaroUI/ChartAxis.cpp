/*
 * Places axis labels by turning a domain and a wanted count into a round step, then listing that
 * step's multiples inside the domain. Plain and time ticks share this walk and differ only in the
 * rounding function they pass to it.
 */
#include "VentaroUI/ChartAxis.h"

#include <algorithm>
#include <cmath>

#include <QVariantMap>

namespace ventaro::ChartAxis {
namespace {

// Rounds up to 1, 2, 5 or 10 times the power of ten below: 25 has magnitude 10 and residual 2.5,
// so it becomes 50.
double roundStep(double rough) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const double residual = rough / magnitude;
    if (residual > 5) return 10 * magnitude;
    if (residual > 2) return 5 * magnitude;
    if (residual > 1) return 2 * magnitude;
    return magnitude;
}

double clockStep(double rough) {
    constexpr double steps[] = {5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600};
    if (rough <= 2) return roundStep(rough);
    for (const double step : steps)
        if (rough <= step) return step;
    // Past an hour the rounding is done in whole hours: 9000 s is 2.5 h, which becomes 5 h or
    // 18000 s.
    return roundStep(rough / 3600) * 3600;
}

std::vector<double> multiples(ChartDomain domain, int desiredCount, double (*stepFor)(double)) {
    const double lower = std::min(domain.lower, domain.upper);
    const double upper = std::max(domain.lower, domain.upper);
    if (desiredCount < 1 || !std::isfinite(lower) || !std::isfinite(upper)) return {};
    if (upper == lower) return {lower};
    const double step = stepFor((upper - lower) / desiredCount);
    // Two finite ends can lie so far apart that their width overflows to infinity, which leaves no
    // usable step.
    if (!std::isfinite(step) || step <= 0) return {};
    std::vector<double> values;
    // Multiples by index, not by summing steps, so 0.1 steps stay exact multiples.
    const double first = std::ceil(lower / step - 1e-9);
    // The slack of a billionth of a step keeps a multiple that rounding errors put just outside
    // either end.
    for (double index = first; index * step <= upper + step * 1e-9; ++index) {
        const double value = index * step;
        values.push_back(value == 0 ? 0.0 : value);  // never "-0"
    }
    return values;
}

}  // namespace

std::vector<double> ticks(ChartDomain domain, int desiredCount) { return multiples(domain, desiredCount, roundStep); }

std::vector<double> timeTicks(ChartDomain domain, int desiredCount) {
    return multiples(domain, desiredCount, clockStep);
}

QVariantList labels(ChartDomain domain, int desiredCount, const std::function<QString(double)>& text) {
    return labels(ticks(domain, desiredCount), text);
}

QVariantList labels(const std::vector<double>& values, const std::function<QString(double)>& text) {
    QVariantList result;
    for (const double value : values)
        result.push_back(QVariantMap{{QStringLiteral("value"), value}, {QStringLiteral("text"), text(value)}});
    return result;
}

}  // namespace ventaro::ChartAxis
