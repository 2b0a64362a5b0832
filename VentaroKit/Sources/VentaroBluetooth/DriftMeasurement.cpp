/*
 * Feeds raw samples to a pressure estimator until it is done or time runs out; without an
 * estimator for the calibration, no measurement starts.
 */
#include "VentaroBluetooth/DriftMeasurement.h"

namespace ventaro {

std::optional<DriftMeasurement> DriftMeasurement::start(std::span<const std::uint16_t> calibration,
                                                        Date now) {
    const auto estimator = PressureCorrectionEstimator::make(calibration);
    if (!estimator) return std::nullopt;
    return DriftMeasurement(*estimator, now);
}

DriftMeasurement::Progress DriftMeasurement::push(const VentaroProtocol::RawSample& sample, Date now,
                                                  double timeoutSeconds) {
    // Checked before the time, so a sample that completes the estimate counts even when late.
    if (estimator_.push(sample.rawPressure, sample.rawTemperature)) return Progress::done;
    // Exactly at the timeout it is still measuring.
    return now - started_ > timeoutSeconds ? Progress::timedOut : Progress::measuring;
}

}  // namespace ventaro
