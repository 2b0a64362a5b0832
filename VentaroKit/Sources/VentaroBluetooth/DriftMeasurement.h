#pragma once

// One measurement of a trainer's drift factor while it lies still: the estimator fed with raw
// samples, and the time limit after which the measurement gives up. The limit is checked only
// when a sample arrives; without samples the measurement waits.

#include <cstdint>
#include <optional>
#include <span>

#include "VentaroCore/Date.h"
#include "VentaroCore/PressureCorrectionEstimator.h"
#include "VentaroCore/VentaroProtocol.h"

namespace ventaro {

class DriftMeasurement {
public:
    enum class Progress { measuring, done, timedOut };

    // Absent when the calibration has too few coefficients.
    static std::optional<DriftMeasurement> start(std::span<const std::uint16_t> calibration, Date now);

    // Feeds one sample that arrived at `now`. Timed out when, without a result, more than
    // timeoutSeconds have passed since the start.
    Progress push(const VentaroProtocol::RawSample& sample, Date now, double timeoutSeconds);

    // The measured factor once done.
    double correction() const { return estimator_.correction(); }

private:
    DriftMeasurement(PressureCorrectionEstimator estimator, Date started)
        : estimator_(estimator), started_(started) {}

    PressureCorrectionEstimator estimator_;
    Date started_;
};

}  // namespace ventaro
