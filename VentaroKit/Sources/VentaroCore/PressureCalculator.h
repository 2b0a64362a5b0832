#pragma once

// The legacy pressure formula. It keeps the first raw temperature it sees as a base and corrects
// the raw pressure by a drift factor times the temperature change since then. Its offset term adds
// dT and C4 where the datasheet multiplies them: the per-trainer drift factors are fitted to this
// form, so it must stay. A new baseline means a new calculator.

#include <cstdint>
#include <optional>
#include <span>

namespace ventaro {

class PressureCalculator {
public:
    // Absent when fewer than five calibration words are given (C6 is not used).
    static std::optional<PressureCalculator> make(std::span<const std::uint16_t> calibration,
                                                  double driftFactor);

    // hPa. Latches the base raw temperature on the first call with a non-zero one. Without a
    // drift factor the calculator's own `magic` applies.
    double pressure(std::uint32_t rawPressure, std::uint32_t rawTemperature,
                    std::optional<double> driftFactor = std::nullopt);

    double magic() const { return magic_; }
    void setMagic(double driftFactor) { magic_ = driftFactor; }
    double baseRawTemperature() const { return baseRawTemperature_; }

private:
    PressureCalculator(std::span<const std::uint16_t> calibration, double driftFactor);

    double c1_, c2_, c3_, c4_, c5_;  // C1 × 2^16, C2 × 2^17, C3, C4, C5 × 2^8
    double magic_;
    double baseRawTemperature_ = 0;  // 0 until latched
};

}  // namespace ventaro
