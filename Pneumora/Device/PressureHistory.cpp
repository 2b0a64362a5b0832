/*
 * Keeps a sliding window of numbered readings for the chart and works out both axis ranges afresh
 * from it on each call.
 */
#include "Pneumora/Device/PressureHistory.h"

#include <algorithm>
#include <cmath>

namespace ventaro {
namespace {

constexpr double flatMargin = 0.5;  // hPa either side of a flat line

}  // namespace

void PressureHistory::take(double pressure) {
    ++counter_;
    points_.emplace_back(counter_, pressure);
    // Only the oldest point goes; the counter keeps rising, so sample numbers are not reused.
    if (points_.size() > static_cast<std::size_t>(capacity)) points_.pop_front();
}

QList<QPointF> PressureHistory::points() const {
    return {points_.begin(), points_.end()};
}

ChartDomain PressureHistory::xDomain() const {
    // At sample 50 the range is 0 to 199; at sample 250 it is 51 to 250, just the 200 samples
    // kept.
    return {static_cast<double>(std::max(0, counter_ - (capacity - 1))),
            static_cast<double>(std::max(counter_, capacity - 1))};
}

ChartDomain PressureHistory::yDomain() const {
    double low = INFINITY;
    double high = -INFINITY;
    for (const QPointF& point : points_) {
        if (!std::isfinite(point.y())) continue;
        low = std::min(low, point.y());
        high = std::max(high, point.y());
    }
    // With no finite reading, low is still infinity and high minus infinity, so the test fails and
    // a plain 0 to 1 range is used.
    if (!(low <= high)) return {0, 1};
    // Readings from 1000 to 1040 get 2 hPa either side; a flat line at 1000 gets 999.5 to 1000.5.
    const double margin = std::max((high - low) * 0.05, flatMargin);
    return {low - margin, high + margin};
}

}  // namespace ventaro
