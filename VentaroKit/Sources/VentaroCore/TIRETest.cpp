/*
 * Turns a stream of pressure samples into a series of measured breaths. Each update() goes to the
 * handler for the current phase: Ready waits for a breath, Breathing accumulates area and peak,
 * and Resting waits for its end time or skipRest(). After breathCount breaths the phase is
 * Finished and samples no longer change the results. Samples should come in time order, because
 * areas, durations and rests are all computed from their times.
 */
#include "VentaroCore/TIRETest.h"

#include <algorithm>
#include <cstddef>

#include "VentaroCore/Units.h"

namespace ventaro {
namespace {

// Breath-in pressure in cmH₂O, positive while breathing in.
double inspiratoryCmH2O(double pressure) {
    return -Units::cmH2O(pressure);
}

}  // namespace

// Area between two samples, counting breathing in only. A gap of a second or more (or time going
// backwards) adds nothing.
double TIRETest::trapezoid(Sample from, Sample to) {
    const double step = to.time - from.time;
    // Written as a negated range so that a NaN step also adds nothing.
    if (!(step > 0 && step < 1)) return 0;
    const auto height = [](double p) { return p < 0 ? inspiratoryCmH2O(p) : 0.0; };
    // Heights of 20 and 40 taken 0.1 s apart add 0.1 * 60 * 0.5 = 3.
    return step * (height(from.pressure) + height(to.pressure)) * 0.5;
}

Json TIRETest::Breath::toJson() const {
    return Json{{"smip", json::finite(smip, "smip")},
                {"peak", json::finite(peak, "peak")},
                {"duration", json::finite(duration, "duration")}};
}

TIRETest::Breath TIRETest::Breath::fromJson(const Json& value) {
    json::requireObject(value, "breath");
    return {json::requireDouble(value, "smip"), json::requireDouble(value, "peak"),
            json::requireDouble(value, "duration")};
}

void TIRETest::update(double pressure, double time) {
    now_ = time;
    const Sample sample{time, pressure};
    if (const auto* ready = std::get_if<Ready>(&phase_)) {
        updateReady(ready->index, sample);
    } else if (const auto* breathing = std::get_if<Breathing>(&phase_)) {
        updateBreathing(breathing->index, sample);
    } else if (const auto* resting = std::get_if<Resting>(&phase_)) {
        if (time >= resting->until) phase_ = Ready{resting->index + 1};
        lead_.clear();
    }
    // Set after the handler has run, so updateBreathing() still sees the previous sample and each
    // interval is counted once.
    lastSample_ = sample;
}

void TIRETest::updateReady(int index, Sample sample) {
    if (sample.pressure < endThreshold)
        lead_.push_back(sample);
    else
        lead_.clear();
    if (!(sample.pressure < startThreshold)) return;

    phase_ = Breathing{index};
    // The breath is dated from the first sample below endThreshold, not from the one that crossed
    // startThreshold. front() needs a non-empty lead_, so startThreshold must not lie above
    // endThreshold.
    breathStart_ = lead_.front().time;
    currentPeak_ = inspiratoryCmH2O(lead_.front().pressure);
    currentSMIP_ = 0;
    for (std::size_t i = 1; i < lead_.size(); ++i) {
        currentPeak_ = std::max(currentPeak_, inspiratoryCmH2O(lead_[i].pressure));
        currentSMIP_ += trapezoid(lead_[i - 1], lead_[i]);
    }
    lead_.clear();
    aboveSince_.reset();
}

void TIRETest::updateBreathing(int index, Sample sample) {
    if (lastSample_) currentSMIP_ += trapezoid(*lastSample_, sample);
    currentPeak_ = std::max(currentPeak_, inspiratoryCmH2O(sample.pressure));

    if (sample.pressure > endThreshold) {
        if (!aboveSince_) aboveSince_ = sample.time;
        if (sample.time - *aboveSince_ >= endHold) endBreath(index, sample.time);
    } else if (sample.pressure <= endThreshold) {  // not for NaN, which neither releases nor holds
        // The release must be uninterrupted.
        aboveSince_.reset();
    }
}

void TIRETest::endBreath(int index, double time) {
    // The breath ended when the release began.
    const double duration = *aboveSince_ - breathStart_;
    // A breath that is too short is dropped and the same index is tried again.
    if (duration < minimumDuration) {
        phase_ = Ready{index};
    } else {
        breaths_.push_back({currentSMIP_, currentPeak_, duration});
        // The index counts from zero, and rests needs an entry for each breath but the last.
        if (index + 1 >= breathCount)
            phase_ = Finished{};
        else
            phase_ = Resting{index, time + rests[static_cast<std::size_t>(index)]};
    }
    aboveSince_.reset();
    currentSMIP_ = 0;
    currentPeak_ = 0;
}

void TIRETest::skipRest() {
    if (const auto* resting = std::get_if<Resting>(&phase_)) phase_ = Ready{resting->index + 1};
}

double TIRETest::totalSMIP() const {
    double total = 0;
    for (const Breath& breath : breaths_) total += breath.smip;
    return total;
}

double TIRETest::bestPeak() const {
    double best = 0;
    for (const Breath& breath : breaths_) best = std::max(best, breath.peak);
    return best;
}

std::optional<double> TIRETest::enduranceRatio() const {
    // The first breath is the divisor, so its area must be positive; the negated test also rejects
    // NaN.
    if (breaths_.size() < 2 || !(breaths_.front().smip > 0)) return std::nullopt;
    return breaths_.back().smip / breaths_.front().smip;
}

std::optional<double> TIRETest::restLeft() const {
    // Measured from the latest update(), so it does not count down between samples.
    if (const auto* resting = std::get_if<Resting>(&phase_)) return std::max(0.0, resting->until - now_);
    return std::nullopt;
}

}  // namespace ventaro
