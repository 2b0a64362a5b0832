#include "VentaroSessions/LiveTrace.h"

#include <algorithm>
#include <cstddef>

#include "VentaroCore/Units.h"

namespace ventaro {

void LiveTrace::append(const BreathSample& sample) {
    const Point point{++counter_, sample.time, Units::cmH2O(sample.pressure), sample.flow};
    points_.push_back(point);
    lowestPressure_ = std::min(lowestPressure_, point.pressure);
    highestPressure_ = std::max(highestPressure_, point.pressure);

    // Only the points that fall out are looked at, so a long session costs no more per sample.
    const double oldest = point.time - window_;
    while (first_ < points_.size() && points_[first_].time < oldest) ++first_;
    if (first_ > points_.size() / 2) {
        points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
}

void LiveTrace::reset() {
    points_.clear();
    first_ = 0;
    lowestPressure_ = 0;
    highestPressure_ = 0;
}

}  // namespace ventaro
