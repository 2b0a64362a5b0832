#pragma once

// The extremes of a stretch of breathing. Breathing in makes pressure negative and flow positive,
// so the inspiratory pressure peak and the expiratory flow peak are minima. Every peak starts at 0,
// and a value that is not a number leaves a peak unchanged.

namespace ventaro {

struct BreathPeaks {
    double inspiratoryPressure = 0;  // hPa above the zero, never above 0
    double expiratoryPressure = 0;   // hPa above the zero, never below 0
    double inspiratoryFlow = 0;      // L/s, never below 0
    double expiratoryFlow = 0;       // L/s, never above 0

    // All four peaks.
    void update(double flow, double pressure);
    // Only the peaks of one direction, for a breath measured in that direction.
    void updateInspiratory(double flow, double pressure);
    void updateExpiratory(double flow, double pressure);

    friend bool operator==(const BreathPeaks&, const BreathPeaks&) = default;
};

}  // namespace ventaro
