#pragma once

// Synthetic trainer samples for tests: constant flows, holds and sine-like breathing at a fixed step,
// fed to anything with update(flow, pressure, time). Times start at 0 and advance one step per sample.

#include <cmath>
#include <numbers>

namespace ventaro {

class SampleScript {
public:
    explicit SampleScript(double step) : step_(step) {}

    double nextTime() const { return time_; }

    template <class Target>
    void sample(Target& target, double flow, double pressure) {
        target.update(flow, pressure, time_);
        time_ += step_;
    }

    // Samples of one flow and pressure for `ms`.
    template <class Target>
    SampleScript& constant(Target& target, double flow, double pressure, double ms) {
        for (double end = time_ + ms; time_ < end;) sample(target, flow, pressure);
        return *this;
    }

    template <class Target>
    SampleScript& hold(Target& target, double ms) {
        return constant(target, 0, 0, ms);
    }

    // Breathing in first, pressure opposite to flow. The wave is anchored at time 0, so consecutive
    // calls continue it; sample times sit half a step off its zero crossings, so no flow is exactly 0.
    template <class Target>
    SampleScript& sine(Target& target, double peakFlow, double peakPressure, double period, double ms) {
        for (double end = time_ + ms; time_ < end;) {
            const double s = std::sin(2 * std::numbers::pi * (time_ + step_ / 2) / period);
            sample(target, peakFlow * s, -peakPressure * s);
        }
        return *this;
    }

private:
    double step_;
    double time_ = 0;
};

}  // namespace ventaro
