#pragma once

// A two-hour session trace at 10 points a second with smooth breathing curves, the largest trace
// a session normally records.

#include <cmath>

#include "VentaroCore/SessionTrace.h"

namespace bench {

inline ventaro::SessionTrace twoHourTrace() {
    ventaro::SessionTrace trace = ventaro::SessionTrace::withRate(10);
    constexpr int points = 2 * 60 * 60 * 10;
    trace.points.reserve(points);
    for (int i = 0; i < points; ++i) {
        const double time = i * 0.1;
        trace.points.push_back({time, 30 * std::sin(time * 1.3), 1.5 * std::cos(time * 1.3)});
    }
    return trace;
}

}  // namespace bench
