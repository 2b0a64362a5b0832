/*
 * Feeds each sample to every record and keeps a running sum and count, from which the mean power
 * is worked out on request.
 */
#include "VentaroSessions/BreathRecording.h"

#include "VentaroCore/BreathSample.h"

namespace ventaro {

BreathRecording::BreathRecording(double expectedSeconds) {
    sessionTrace_.reserve(expectedSeconds);
}

void BreathRecording::record(const LungState& lung, double flow, double pressure, Milliseconds time) {
    breathLog_.update(lung, flow, pressure, time.count());
    const BreathSample sample = BreathSample::make(Seconds(time).count(), pressure, flow);
    sessionTrace_.append(sample);
    liveTrace_.append(sample);
    // The first sample has no predecessor and passes 0 ms; later ones pass the gap, such as 100
    // for samples at 100 and 200 ms.
    work_.update(flow, pressure, lastTime_ ? (time - *lastTime_).count() : 0);
    lastTime_ = time;
    if (flow != 0) {
        powerSum_ += sample.power;
        ++powerCount_;
    }
}

std::optional<double> BreathRecording::averagePower() const {
    if (powerCount_ == 0) return std::nullopt;
    return powerSum_ / static_cast<double>(powerCount_);
}

}  // namespace ventaro
