// The oximeter's vital signs, placed on the session's time line by their wall-clock distance from
// the latest phase update.

#include "VentaroSessions/TrainingController.h"

namespace ventaro {

void TrainingController::record(const OximeterReading& reading, Date date) {
    if (reading.pulse)
        recordVital(*reading.pulse, date, heartRate_, currentHeartRate_,
                    &TrainingController::heartRateChanged, &TrainingController::currentHeartRateChanged);
    if (reading.oxygen)
        recordVital(*reading.oxygen, date, oxygen_, currentOxygen_, &TrainingController::oxygenChanged,
                    &TrainingController::currentOxygenChanged);
    if (reading.perfusion)
        recordVital(*reading.perfusion, date, perfusion_, currentPerfusion_,
                    &TrainingController::perfusionChanged, &TrainingController::currentPerfusionChanged);
}

void TrainingController::recordVital(double value, Date date, VitalTrace& trace,
                                     std::optional<double>& current,
                                     void (TrainingController::*traceSignal)(),
                                     void (TrainingController::*currentSignal)()) {
    setCurrent(current, value, currentSignal);
    if (const std::optional<double> seconds = sessionSeconds(date)) {
        trace.append(value, *seconds);
        (this->*traceSignal)();
    }
}

// Only while the session runs: nothing is recorded while zeroing, paused or after the end.
std::optional<double> TrainingController::sessionSeconds(Date date) const {
    if (phase_ != Phase::running || pauseReason_) return std::nullopt;
    return phaseLog_.sessionSeconds(date);
}

}  // namespace ventaro
