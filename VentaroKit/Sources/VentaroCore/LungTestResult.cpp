/*
 * Combines three step runs into one result, taking each figure from the run that measured it and
 * converting its units.
 */
#include "VentaroCore/LungTestResult.h"

#include <cmath>

namespace ventaro {

LungTestResult LungTestResult::fromRuns(const LungTestStepRun& breathOut, const LungTestStepRun& breathIn,
                                        const LungTestStepRun& capacity) {
    // The absolute values turn peaks kept as negative minima positive. Dividing by 1000 makes mL
    // into litres and ms into seconds: -3500 mL becomes 3.5 L.
    return {
        .vitalCapacity = std::fabs(capacity.peakExpiratoryVolume()) / 1000,
        .maxInspiratoryPressure = std::fabs(breathIn.peakInspiratoryPressure()),
        .maxExpiratoryPressure = breathOut.peakExpiratoryPressure(),
        .peakInspiratoryFlow = breathIn.peakInspiratoryFlow(),
        // From the capacity step's full breath out, not from the breath-out strength step.
        .peakExpiratoryFlow = std::fabs(capacity.peakExpiratoryFlow()),
        .totalTime = (breathOut.duration() + breathIn.duration() + capacity.duration()) / 1000,
    };
}

}  // namespace ventaro
