#include "VentaroUI/ChartAxis.h"

#include <algorithm>
#include <cmath>

#include <QVariantMap>

namespace ventaro::ChartAxis {
namespace {

double roundStep(double rough) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const double residual = rough / magnitude;
    if (residual > 5) return 10 * magnitude;
    if (residual > 2) return 5 * magnitude;
    if (residual > 1) return 2 * magnitude;
    return magnitude;
}

}  // namespace

std::vector<double> ticks(ChartDomain domain, int desiredCount) {
    const double lower = std::min(domain.lower, domain.upper);
    const double upper = std::max(domain.lower, domain.upper);
    if (desiredCount < 1 || !std::isfinite(lower) || !std::isfinite(upper)) return {};
    if (upper == lower) return {lower};
    const double step = roundStep((upper - lower) / desiredCount);
    if (!std::isfinite(step) || step <= 0) return {};
    std::vector<double> values;
    // Multiples by index, not by summing steps, so 0.1 steps stay exact multiples.
    const double first = std::ceil(lower / step - 1e-9);
    for (double index = first; index * step <= upper + step * 1e-9; ++index) {
        const double value = index * step;
        values.push_back(value == 0 ? 0.0 : value);  // never "-0"
    }
    return values;
}

QVariantList labels(ChartDomain domain, int desiredCount, const std::function<QString(double)>& text) {
    QVariantList result;
    for (const double value : ticks(domain, desiredCount))
        result.push_back(QVariantMap{{QStringLiteral("value"), value}, {QStringLiteral("text"), text(value)}});
    return result;
}

}  // namespace ventaro::ChartAxis
