#pragma once

// A session's ambient-pressure zero: subtracted from every trainer reading, and the dead band of
// the firmware-1 flow formula.

#include <span>
#include <string_view>
#include <variant>

namespace ventaro {

struct ZeroPoint {
    double pressureOffset = 1013.25;  // hPa; standard sea-level pressure until measured
    double anomalyCutoff = 0;         // hPa; smaller differences give no firmware-1 flow

    static ZeroPoint defaultPoint() { return {}; }

    enum class Failure { noSamples, tooMuchVariance };

    // Samples a one-shot calibration takes for a firmware major version.
    static int sampleCount(std::string_view firmwareMajor);
    // A one-shot zero from a batch of pressures in hPa.
    static std::variant<ZeroPoint, Failure> calibrate(std::span<const double> pressures,
                                                      std::string_view firmwareMajor);

    friend bool operator==(const ZeroPoint&, const ZeroPoint&) = default;
};

}  // namespace ventaro
