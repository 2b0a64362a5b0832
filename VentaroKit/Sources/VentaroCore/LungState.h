#pragma once

// The live breath state of one training session, fed one trainer sample at a time: integrates the
// volume of the breath in progress, decides when a breath has ended, counts and records breaths and
// holds, and keeps the session's peaks. Time in ms, flow in L/s (so volumes in mL), pressure in hPa
// above the zero (negative while breathing in).

#include <cstdint>
#include <optional>
#include <vector>

#include "VentaroCore/BreathPeaks.h"
#include "VentaroCore/SegmentPressures.h"

namespace ventaro {

class LungState {
public:
    // Absent or non-finite values fall back to 4000 mL and strengths of 75.
    explicit LungState(std::optional<double> vitalCapacity = std::nullopt,
                       std::optional<double> maxInspiratoryPressure = std::nullopt,
                       std::optional<double> maxExpiratoryPressure = std::nullopt);

    void update(double flow, double pressure, double timestamp);
    void resetSegmentPressureValues();

    // |maxInspiratoryPressure × fraction| < value.
    bool isInspiratoryPressureAboveTarget(double fraction, double value) const;
    // maxExpiratoryPressure × fraction < value; breath-out pressures are positive, so no magnitude.
    bool isExpiratoryPressureAboveTarget(double fraction, double value) const;

    double vitalCapacity() const { return vitalCapacity_; }
    double maxInspiratoryPressure() const { return maxInspiratoryPressure_; }
    double maxExpiratoryPressure() const { return maxExpiratoryPressure_; }
    double minimumBreathVolume() const { return minimumBreathVolume_; }
    double minimumHoldTimeToFinishBreath() const { return minimumHoldTimeToFinishBreath_; }
    void setMinimumHoldTimeToFinishBreath(double ms) { minimumHoldTimeToFinishBreath_ = ms; }

    std::optional<double> startTime() const { return startTime_; }
    double time() const { return time_; }
    double pressure() const { return pressure_; }
    double flow() const { return flow_; }
    double volumeOffset() const { return volumeOffset_; }
    double volumePerturbation() const { return volumePerturbation_; }
    std::int64_t numInhale() const { return numInhale_; }
    std::int64_t numExhale() const { return numExhale_; }
    std::int64_t numMinorInhale() const { return numMinorInhale_; }
    std::int64_t numMinorExhale() const { return numMinorExhale_; }
    double pauseTime() const { return pauseTime_; }
    bool isInflection() const { return isInflection_; }
    bool hasInhaledBeforeHold() const { return hasInhaledBeforeHold_; }
    bool hasExhaledBeforeHold() const { return hasExhaledBeforeHold_; }
    double totalInhaleVolume() const { return totalInhaleVolume_; }
    double totalExhaleVolume() const { return totalExhaleVolume_; }
    const BreathPeaks& peaks() const { return peaks_; }
    double peakFlowInspiratory() const { return peaks_.inspiratoryFlow; }
    double peakFlowExpiratory() const { return peaks_.expiratoryFlow; }
    double peakPressureInspiratory() const { return peaks_.inspiratoryPressure; }
    double peakPressureExpiratory() const { return peaks_.expiratoryPressure; }
    const std::vector<double>& inhaleVolumes() const { return inhaleVolumes_; }
    const std::vector<double>& exhaleVolumes() const { return exhaleVolumes_; }  // negative mL
    const SegmentPressures& inhaleSegmentValues() const { return inhaleSegmentValues_; }
    const SegmentPressures& exhaleSegmentValues() const { return exhaleSegmentValues_; }

    double numVentilation() const { return static_cast<double>(numInhale_ + numExhale_) / 2; }
    bool isInhaling() const { return flow_ > 0; }
    bool isExhaling() const { return flow_ < 0; }
    bool isHolding() const { return flow_ == 0; }
    bool isHoldingAfterInhaling() const { return hasInhaledBeforeHold_ && isHolding(); }
    bool isHoldingAfterExhaling() const { return isHolding() && hasExhaledBeforeHold_; }
    bool isOpenBreathProper() const;

private:
    void recordBreath(double volume);
    void countHold();

    double vitalCapacity_;
    double maxInspiratoryPressure_;
    double maxExpiratoryPressure_;
    double minimumBreathVolume_;
    double minimumHoldTimeToFinishBreath_ = 500;
    std::optional<double> startTime_;
    double time_ = 0;
    double pressure_ = 0;
    double flow_ = 0;
    double volumeOffset_;
    double volumePerturbation_ = 0;  // positive while breathing in
    std::int64_t numInhale_ = 0;
    std::int64_t numExhale_ = 0;
    std::int64_t numMinorInhale_ = 0;
    std::int64_t numMinorExhale_ = 0;
    double pauseTime_ = 0;
    bool isInflection_ = false;
    bool hasInhaledBeforeHold_ = false;
    bool hasExhaledBeforeHold_ = false;
    double totalInhaleVolume_ = 0;
    double totalExhaleVolume_ = 0;
    BreathPeaks peaks_;
    std::vector<double> inhaleVolumes_;
    std::vector<double> exhaleVolumes_;
    SegmentPressures inhaleSegmentValues_;
    SegmentPressures exhaleSegmentValues_;
};

}  // namespace ventaro
