#pragma once

// One trainer reading after zeroing and flow conversion.

#include <cmath>

namespace ventaro {

struct BreathSample {
    double time = 0;      // s; the producer chooses the origin
    double pressure = 0;  // hPa above the zero; negative while breathing in
    double flow = 0;      // L/s; positive while breathing in
    double power = 0;     // |pressure × flow|, hPa·L/s

    static BreathSample make(double time, double pressure, double flow) {
        return {time, pressure, flow, std::fabs(pressure * flow)};
    }

    friend bool operator==(const BreathSample&, const BreathSample&) = default;
};

}  // namespace ventaro
