/*
 * Compares a current value with a previous one and judges the change by its size and by which
 * direction is better.
 */
#include "VentaroCore/MetricDelta.h"

#include <cmath>

namespace ventaro {

std::optional<MetricDelta> MetricDelta::between(std::optional<double> current, std::optional<double> previous,
                                                bool higherIsBetter, double tolerance) {
    if (!current || !previous) return std::nullopt;
    return MetricDelta{*current, *previous, higherIsBetter, tolerance};
}

std::optional<double> MetricDelta::percent() const {
    // No percentage exists relative to zero.
    if (previous == 0) return std::nullopt;
    // The absolute value keeps the sign of the change: -10 to -5 gives +50.
    return (current - previous) / std::abs(previous) * 100;
}

MetricDelta::Trend MetricDelta::trend() const {
    const double change = difference();
    // A change exactly equal to the tolerance still counts as the same.
    if (std::abs(change) <= tolerance) return Trend::same;
    return change > 0 ? Trend::up : Trend::down;
}

std::optional<bool> MetricDelta::isImprovement() const {
    switch (trend()) {
        case Trend::same:
            return std::nullopt;
        case Trend::up:
            return higherIsBetter;
        case Trend::down:
            return !higherIsBetter;
    }
    return std::nullopt;
}

}  // namespace ventaro
