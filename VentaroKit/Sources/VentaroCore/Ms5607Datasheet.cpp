/*
 * Turns raw conversions into hPa and °C in one stateless pass; dT comes first because temperature,
 * offset and sensitivity all build on it.
 */
#include "VentaroCore/Ms5607Datasheet.h"

namespace ventaro {

std::optional<CompensatedReading> ms5607Datasheet(std::uint32_t rawPressure, std::uint32_t rawTemperature,
                                                  std::span<const std::uint16_t> calibration) {
    if (calibration.size() < 6) return std::nullopt;
    // k counts from 1 like C1 … C6, so c(1) reads word 0; doubles keep the large products below
    // clear of integer overflow.
    auto c = [&](std::size_t k) { return static_cast<double>(calibration[k - 1]); };
    const double d1 = rawPressure;
    const double d2 = rawTemperature;

    const double dT = d2 - c(5) * 256.0;
    const double temp = 2000.0 + dT * c(6) / 8388608.0;        // 2^23
    const double off = c(2) * 131072.0 + dT * c(4) / 64.0;     // 2^17, 2^6
    const double sens = c(1) * 65536.0 + dT * c(3) / 128.0;    // 2^16, 2^7
    const double p = (d1 * sens / 2097152.0 - off) / 32768.0;  // 2^21, 2^15
    // The sensor works in hundredths; no second-order (cold) compensation.
    return CompensatedReading{p / 100.0, temp / 100.0};
}

}  // namespace ventaro
