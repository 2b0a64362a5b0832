#pragma once

// The labels along a chart axis: round values (steps of 1, 2 or 5 times a power of ten) inside the
// domain, about as many as asked for, each with its text.

#include <functional>
#include <vector>

#include <QString>
#include <QVariantList>

#include "VentaroUI/ChartDomain.h"

namespace ventaro::ChartAxis {

// The multiples of the round step nearest to (upper − lower) ÷ desiredCount that lie in the
// domain, ascending. A domain without width gives its one value; one that is not finite, or a
// desired count below 1, gives none.
std::vector<double> ticks(ChartDomain domain, int desiredCount);

// The same for times in seconds, stepping by clock-like amounts (5 s, 15 s, 30 s, 1 min, 2 min,
// 5 min …) once a step passes 2 s.
std::vector<double> timeTicks(ChartDomain domain, int desiredCount);

// The labels of values for the axis labels item: maps with "value" and "text".
QVariantList labels(const std::vector<double>& values, const std::function<QString(double)>& text);
QVariantList labels(ChartDomain domain, int desiredCount, const std::function<QString(double)>& text);

}  // namespace ventaro::ChartAxis
