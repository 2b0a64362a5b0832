#include "VentaroCore/BreathLog.h"

#include <cmath>

#include "VentaroCore/Units.h"

namespace ventaro {

namespace {
void raise(double& maximum, double value) {
    if (std::fabs(value) >= maximum) maximum = std::fabs(value);
}
}  // namespace

void BreathLog::update(const LungState& lung, double flow, double pressure, double time) {
    // At most one breath closes per sample; when both counts moved, the breath in is kept.
    if (seenInhales_ < lung.numInhale() && !lung.inhaleVolumes().empty())
        close(BreathEntry::Direction::breathIn, lung.inhaleVolumes().back());
    else if (seenExhales_ < lung.numExhale() && !lung.exhaleVolumes().empty())
        close(BreathEntry::Direction::breathOut, lung.exhaleVolumes().back());
    seenInhales_ = lung.numInhale();
    seenExhales_ = lung.numExhale();

    const double step = lastTime_ && time - *lastTime_ >= 0 ? time - *lastTime_ : 0;
    lastTime_ = time;
    if (flow == 0) return;

    if (!start_) start_ = time;
    lastFlowTime_ = time;
    raise(peakPressure_, pressure);
    raise(peakFlow_, flow);
    // One sample that is not a finite number must not make the breath's work, and with it the
    // whole stored breath list, unwritable.
    const double stepWork = std::fabs(step * flow / 1000 * pressure) * Units::joulesPerCmH2OLitre;
    if (std::isfinite(stepWork)) work_ += stepWork;
}

void BreathLog::close(BreathEntry::Direction direction, double volumeMillilitres) {
    const double start = start_.value_or(lastFlowTime_);
    const double length = lastFlowTime_ - start;
    entries_.push_back({direction, start / 1000, length > 0 ? length / 1000 : 0,
                        std::fabs(volumeMillilitres) / 1000, peakPressure_, peakFlow_, work_});
    start_.reset();
    peakPressure_ = 0;
    peakFlow_ = 0;
    work_ = 0;
}

}  // namespace ventaro
