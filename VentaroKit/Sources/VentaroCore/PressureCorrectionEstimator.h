#pragma once

// Finds a trainer's drift factor for the legacy formula while it lies still. Each sample is
// computed with the factors −1, 0 and +1; the variance of each series is a parabola in the factor,
// and its vertex is the factor that makes the pressure vary least. The estimate counts as settled
// once a block of 19 consecutive estimates barely varies.

#include <cstdint>
#include <optional>
#include <span>

#include "VentaroCore/PressureCalculator.h"
#include "VentaroCore/RollingVariance.h"

namespace ventaro {

class PressureCorrectionEstimator {
public:
    // Absent when fewer than five calibration words are given.
    static std::optional<PressureCorrectionEstimator> make(std::span<const std::uint16_t> calibration);

    // True once converged, and on every later call (which then changes nothing).
    bool push(std::uint32_t rawPressure, std::uint32_t rawTemperature);

    double correction() const { return correction_; }
    bool isDone() const { return isDone_; }

    // Abscissa of the vertex of the parabola through (−1, minusOne), (0, zero), (+1, plusOne).
    static double vertex(double minusOne, double zero, double plusOne);

private:
    explicit PressureCorrectionEstimator(PressureCalculator calculator) : calculator_(calculator) {}

    PressureCalculator calculator_;  // always called with an explicit factor
    RollingVariance minusOne_, zero_, plusOne_;
    RollingVariance estimates_;  // since the last failed convergence check
    double correction_ = 0.3;
    bool isDone_ = false;
};

}  // namespace ventaro
