#pragma once

// One run of a lung-test step: follows the preparing and the measured breath through a breath
// tracker, keeps the peaks of the measured breath and knows when the step is done. Retrying a
// step means a new run.

#include <optional>
#include <string>
#include <string_view>

#include "VentaroCore/BreathPeaks.h"
#include "VentaroCore/BreathSample.h"
#include "VentaroCore/BreathTracker.h"
#include "VentaroCore/LungTestStep.h"

namespace ventaro {

class LungTestStepRun {
public:
    // mL a breath must move before it counts as finished.
    static constexpr double breathThreshold = 200;

    explicit LungTestStepRun(LungTestStep step) : step_(step) {}

    // Uses the sample's flow (L/s) and pressure (hPa above the zero); time in ms.
    void update(const BreathSample& sample, double time);

    LungTestStep step() const { return step_; }
    const BreathTracker& tracker() const { return tracker_; }
    // 0 while preparing, 1 during the measured breath, 2 when done.
    int breathIndex() const { return breathIndex_; }
    bool isDone() const { return breathIndex_ > 1; }
    std::string_view instruction() const;
    // Seconds left of the measured breath; only for a step with a time limit.
    std::optional<double> remaining() const;

    std::optional<double> measuredStart() const { return measuredStart_; }
    std::optional<double> startTime() const { return startTime_; }
    double lastTime() const { return lastTime_; }
    double duration() const { return duration_; }

    // Peaks of the measured breath: pressures in hPa, flows in L/s, volume in mL. Breathing in
    // makes pressure negative and flow positive, so the inspiratory pressure peak is a minimum and
    // the expiratory flow and volume peaks are minima.
    const BreathPeaks& peaks() const { return peaks_; }
    double peakInspiratoryPressure() const { return peaks_.inspiratoryPressure; }
    double peakExpiratoryPressure() const { return peaks_.expiratoryPressure; }
    double peakInspiratoryFlow() const { return peaks_.inspiratoryFlow; }
    double peakExpiratoryFlow() const { return peaks_.expiratoryFlow; }
    double peakExpiratoryVolume() const { return peakExpiratoryVolume_; }

    // The peak so far as the running step shows it: a strength in cmH₂O or a capacity in litres.
    std::string liveValue() const;

private:
    void recordPeaks(const BreathSample& sample);

    LungTestStep step_;
    BreathTracker tracker_{breathThreshold};
    int breathIndex_ = 0;
    std::optional<double> measuredStart_;
    std::optional<double> startTime_;
    double lastTime_ = 0;
    double duration_ = 0;
    BreathPeaks peaks_;
    double peakExpiratoryVolume_ = 0;
};

}  // namespace ventaro
