/*
 * Estimates the drift factor from three pressure series that share one calculator. Each push
 * extends the series, places the vertex of their variances and stores it as the current
 * correction, then adds it to a block of estimates. A block that varies a little, but not zero,
 * ends the work; otherwise a new block starts.
 */
#include "VentaroCore/PressureCorrectionEstimator.h"

#include <cmath>

namespace ventaro {

namespace {
constexpr int checkBlock = 19;
constexpr double settledVariance = 1e-7;
}  // namespace

std::optional<PressureCorrectionEstimator> PressureCorrectionEstimator::make(
    std::span<const std::uint16_t> calibration) {
    // The 0.3 never enters a result here, since push passes an explicit factor each time.
    auto calculator = PressureCalculator::make(calibration, 0.3);
    if (!calculator) return std::nullopt;
    return PressureCorrectionEstimator(*calculator);
}

// Variances 4, 1 and 2 give (4 − 2) × 0.5 / (4 + 2 − 2) = 0.25.
double PressureCorrectionEstimator::vertex(double minusOne, double zero, double plusOne) {
    return (minusOne - plusOne) * 0.5 / (minusOne + plusOne - 2 * zero);
}

bool PressureCorrectionEstimator::push(std::uint32_t rawPressure, std::uint32_t rawTemperature) {
    if (isDone_) return true;
    minusOne_.push(calculator_.pressure(rawPressure, rawTemperature, -1.0));
    zero_.push(calculator_.pressure(rawPressure, rawTemperature, 0.0));
    plusOne_.push(calculator_.pressure(rawPressure, rawTemperature, 1.0));

    double estimate = vertex(minusOne_.variance(), zero_.variance(), plusOne_.variance());
    // Flat series (a single sample, or no temperature change yet) give 0/0.
    if (std::isnan(estimate)) estimate = 0;
    correction_ = estimate;
    estimates_.push(estimate);

    if (estimates_.count() % (checkBlock + 1) != checkBlock) return false;
    const double spread = estimates_.variance();
    if (spread > 0 && spread < settledVariance) {
        isDone_ = true;
        return true;
    }
    // An exactly constant block (variance 0) says nothing about convergence: start a new one.
    estimates_.reset();
    return false;
}

}  // namespace ventaro
