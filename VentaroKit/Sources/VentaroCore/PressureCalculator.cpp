/*
 * Computes the legacy pressure from precomputed calibration terms. The factory checks the word
 * count, the constructor scales the words once, and each pressure call uses them with the base
 * temperature latched earlier, so results depend on which call came first.
 */
#include "VentaroCore/PressureCalculator.h"

namespace ventaro {

std::optional<PressureCalculator> PressureCalculator::make(std::span<const std::uint16_t> calibration,
                                                           double driftFactor) {
    // The constructor indexes words 0 to 4 unchecked, so the size must be tested here.
    if (calibration.size() < 5) return std::nullopt;
    return PressureCalculator(calibration, driftFactor);
}

PressureCalculator::PressureCalculator(std::span<const std::uint16_t> calibration, double driftFactor)
    : c1_(calibration[0] * 65536.0),
      c2_(calibration[1] * 131072.0),
      c3_(calibration[2]),
      c4_(calibration[3]),
      c5_(calibration[4] * 256.0),
      magic_(driftFactor) {}

double PressureCalculator::pressure(std::uint32_t rawPressure, std::uint32_t rawTemperature,
                                    std::optional<double> driftFactor) {
    const double t = rawTemperature;
    // A raw temperature of 0 cannot be told from "not latched yet", so the next call tries again.
    if (baseRawTemperature_ == 0) baseRawTemperature_ = t;
    const double m = driftFactor.value_or(magic_);

    // On the latching call t equals the base, so the raw pressure passes unchanged whatever the
    // factor.
    const double d1 = rawPressure + (t - baseRawTemperature_) * m;
    const double dT = t - c5_;
    const double sens = c1_ + dT * c3_ / 128.0;
    const double off = c2_ + (dT + c4_) / 64.0;
    return (d1 * sens / 2097152.0 - off) / 32768.0 / 100.0;
}

}  // namespace ventaro
