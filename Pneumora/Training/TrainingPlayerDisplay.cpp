/*
 * Plain arithmetic without state. Sizes are first limited by the area and then raised to a least
 * size, so in a very small area the least size wins and the result can exceed the area.
 */
#include "Pneumora/Training/TrainingPlayerDisplay.h"

#include <algorithm>
#include <cmath>

#include "VentaroCore/Units.h"

namespace ventaro::TrainingPlayerDisplay {

bool sideways(double width, double height) {
    return height < width;
}

double sidewaysColumnWidth(double width, double leastColumnWidth) {
    // Two outer margins and one between: 640 wide gives (640 - 48) / 2 = 296. The least width is
    // applied last, as it may exceed the maximum of 320.
    const double half = (width - 3 * sidewaysMargin) / 2;
    return std::max(leastColumnWidth, std::min(half, sidewaysColumnMaximum));
}

std::optional<double> targetCmH2O(std::optional<double> hectopascal) {
    if (!hectopascal) return std::nullopt;
    return Units::cmH2O(*hectopascal);
}

double circleChartHeight(double height, double chartLeastHeight) {
    return std::max(chartLeastHeight, 0.3 * height);
}

double circleSize(double width, double height, double chartHeight) {
    // For 300 by 400 with a chart of 120, the smallest of 248, 300 and 272 is taken: 248.
    return std::max(leastCircleSize, std::min({0.62 * height, width, height - circleSpacing - chartHeight}));
}

double leastCircleHeight(double chartLeastHeight) {
    return leastCircleSize + circleSpacing + chartLeastHeight;
}

Gauge gauge(const LiveTrace& trace, std::optional<double> targetCmH2O) {
    Gauge out;
    out.value = trace.points().empty() ? 0 : std::abs(trace.points().back().pressure);
    if (targetCmH2O) {
        out.target = std::abs(*targetCmH2O);
        // A target of 40 stretches the scale to 64; one of 20 would give 32, so 60 stays.
        out.maxValue = std::max(60.0, 1.6 * *out.target);
    }
    return out;
}

double barWidth(double width) {
    return std::min(0.22 * width, 96.0);
}

double repetitionSize(double width, double height, double textHeight) {
    return std::max(leastRepetitionSize, std::min(height - textHeight, width));
}

}  // namespace ventaro::TrainingPlayerDisplay
