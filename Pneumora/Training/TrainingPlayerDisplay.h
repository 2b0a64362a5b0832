#pragma once

// Where the training player puts things: upright or sideways, and the sizes of the live display
// for the area it gets.

#include <optional>

#include "VentaroSessions/LiveTrace.h"

namespace ventaro::TrainingPlayerDisplay {

// Sideways only when strictly wider than high.
bool sideways(double width, double height);

// Sideways, the width of the column of texts and controls beside the live display, in a row of
// the width given that holds both with margins of 16 beside and between them: half of what is
// left, at most 320, never below the least width of the column's parts. Gives a narrow window's
// live display its room rather than a fixed column leaving it a sliver.
inline constexpr double sidewaysColumnMaximum = 320;
inline constexpr double sidewaysMargin = 16;
double sidewaysColumnWidth(double width, double leastColumnWidth);

// The phase's pressure target (hPa) in the trace's unit.
std::optional<double> targetCmH2O(std::optional<double> hectopascal);

// The breathing circle over a small chart: the chart never lower than where its labels stand
// apart (chartLeastHeight), the circle taking what the chart leaves.
inline constexpr double leastCircleSize = 80;
inline constexpr double circleSpacing = 8;
double circleChartHeight(double height, double chartLeastHeight);
double circleSize(double width, double height, double chartHeight);
double leastCircleHeight(double chartLeastHeight);

// The vertical gauge beside the chart: magnitudes of the last pressure and of the target.
struct Gauge {
    double value = 0;
    std::optional<double> target;
    double maxValue = 60;
    friend bool operator==(const Gauge&, const Gauge&) = default;
};
Gauge gauge(const LiveTrace& trace, std::optional<double> targetCmH2O);

// The newer displays: the pressure bar's width and the side of the repetition ring, leaving
// textHeight free below the ring.
inline constexpr double leastRepetitionSize = 120;
double barWidth(double width);
double repetitionSize(double width, double height, double textHeight);

}  // namespace ventaro::TrainingPlayerDisplay
