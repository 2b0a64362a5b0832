#pragma once

// Turns the live breath state of a training session into one entry per completed breath: the
// state says when a breath ended and its volume, the log keeps its timing, peaks and work.

#include <cstdint>
#include <optional>
#include <vector>

#include "VentaroCore/BreathEntry.h"
#include "VentaroCore/LungState.h"

namespace ventaro {

class BreathLog {
public:
    const std::vector<BreathEntry>& entries() const { return entries_; }

    // Once per sample, in time order, with the state just advanced by the same sample. Flow in
    // L/s, pressure as fed (hPa above the zero), time in ms on the session clock.
    void update(const LungState& lung, double flow, double pressure, double time);

private:
    void close(BreathEntry::Direction direction, double volumeMillilitres);

    std::vector<BreathEntry> entries_;
    std::int64_t seenInhales_ = 0;
    std::int64_t seenExhales_ = 0;
    std::optional<double> start_;  // ms of the open breath's first sample with flow
    double lastFlowTime_ = 0;      // ms
    double peakPressure_ = 0;
    double peakFlow_ = 0;
    double work_ = 0;                 // J
    std::optional<double> lastTime_;  // ms of the previous update
};

}  // namespace ventaro
