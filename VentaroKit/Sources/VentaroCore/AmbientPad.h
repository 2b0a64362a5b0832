#pragma once

// The background music: five slowly swelling tones, each a pair of slightly detuned oscillators,
// over soft low-passed brown noise. Endless and deterministic: pads with the same sample rate give
// the same samples. `next` runs on the audio render thread, so it only does arithmetic: no
// allocation, no lock, no call that may wait.

#include <cstdint>
#include <span>

namespace ventaro {

class AmbientPad {
public:
    explicit AmbientPad(double sampleRate) noexcept : sampleRate_(sampleRate) {}

    // The sample at the current time; then time moves on by one sample.
    float next() noexcept;
    // The next out.size() samples, the same as that many calls of next, but their sines are taken
    // in batches of many samples.
    void render(std::span<float> out) noexcept;

    double sampleRate() const { return sampleRate_; }
    double time() const { return time_; }        // s generated so far
    double brown() const { return brown_; }      // the noise's random walk
    double lowpass() const { return lowpass_; }  // the noise after its low-pass filter
    std::uint64_t seed() const { return seed_; }

private:
    double sampleRate_;
    double time_ = 0;
    double brown_ = 0;
    double lowpass_ = 0;
    std::uint64_t seed_ = 0x9e3779b97f4a7c15ULL;
};

}  // namespace ventaro
