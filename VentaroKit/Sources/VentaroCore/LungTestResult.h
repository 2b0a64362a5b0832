#pragma once

// A finished lung test, combined from the runs of its three steps.

#include "VentaroCore/LungTestStepRun.h"

namespace ventaro {

struct LungTestResult {
    double vitalCapacity = 0;           // L
    double maxInspiratoryPressure = 0;  // hPa, positive
    double maxExpiratoryPressure = 0;   // hPa, positive
    double peakInspiratoryFlow = 0;     // L/s, positive
    double peakExpiratoryFlow = 0;      // L/s, positive
    double totalTime = 0;               // s

    static LungTestResult fromRuns(const LungTestStepRun& breathOut, const LungTestStepRun& breathIn,
                                   const LungTestStepRun& capacity);

    // A plausible capacity; NaN is not.
    bool isCapacityValid() const { return 0.2 <= vitalCapacity && vitalCapacity <= 13; }

    friend bool operator==(const LungTestResult&, const LungTestResult&) = default;
};

}  // namespace ventaro
