#include "VentaroCore/ZeroPoint.h"

#include <algorithm>
#include <cmath>

namespace ventaro {

int ZeroPoint::sampleCount(std::string_view firmwareMajor) {
    return firmwareMajor == "2" ? 1 : 100;
}

std::variant<ZeroPoint, ZeroPoint::Failure> ZeroPoint::calibrate(std::span<const double> pressures,
                                                                 std::string_view firmwareMajor) {
    if (pressures.empty()) return Failure::noSamples;
    if (firmwareMajor == "2") return ZeroPoint{pressures.front(), 0.5};

    double sum = 0, squares = 0;
    int count = 0;
    for (double p : pressures) {
        if (!std::isfinite(p)) continue;
        sum += p;
        squares += p * p;
        count += 1;
    }
    const double mean = sum / count;
    const double variance = squares / count - mean * mean;
    // Also refuses a batch with no finite pressure, whose variance is not a number.
    if (!(variance <= 1)) return Failure::tooMuchVariance;
    // Rounding can leave steady readings a tiny negative variance; its root would be no number.
    return ZeroPoint{mean, std::sqrt(std::max(variance, 0.0)) * 10};
}

}  // namespace ventaro
