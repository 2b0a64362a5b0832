#include "VentaroSessions/LiveTrace.h"

#include <algorithm>

#include "VentaroCore/Units.h"

namespace ventaro {

void LiveTrace::append(const BreathSample& sample) {
    const Point point{++counter_, sample.time, Units::cmH2O(sample.pressure), sample.flow};
    points_.push_back(point);
    lowestPressure_ = std::min(lowestPressure_, point.pressure);
    highestPressure_ = std::max(highestPressure_, point.pressure);

    // Only the points that fall out are looked at, so a long session costs no more per sample.
    const double oldest = point.time - window_;
    const auto kept =
        std::find_if(points_.begin(), points_.end(), [oldest](const Point& p) { return p.time >= oldest; });
    points_.erase(points_.begin(), kept);
}

void LiveTrace::reset() {
    points_.clear();
    lowestPressure_ = 0;
    highestPressure_ = 0;
}

}  // namespace ventaro
