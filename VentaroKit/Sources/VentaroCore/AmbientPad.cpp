#include "VentaroCore/AmbientPad.h"

#include <array>
#include <cstddef>
#include <numbers>

#include "VentaroCore/FastSine.h"

namespace ventaro {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

struct Voice {
    double frequency;  // Hz
    double period;     // s of one swell
    double phase;      // rad of the swell at time 0
};

// An A major chord over two octaves; each voice swells at its own slow period, so the sound drifts.
constexpr std::array<Voice, 5> voices = {{
    {110, 23, 0},
    {164.81, 31, 1.3},
    {220, 37, 2.1},
    {277.18, 43, 0.7},
    {329.63, 29, 2.9},
}};
constexpr double detune = 1.003;  // the second oscillator of a voice beats slowly against the first
constexpr double noisePeriod = 11;

// Radians per second of each voice's two oscillators.
constexpr auto speeds(double factor) {
    std::array<double, voices.size()> out{};
    for (std::size_t v = 0; v < voices.size(); ++v) out[v] = twoPi * factor * voices[v].frequency;
    return out;
}
constexpr auto toneSpeeds = speeds(1);
constexpr auto detunedSpeeds = speeds(detune);

}  // namespace

float AmbientPad::next() noexcept {
    const double t = time_;
    time_ += 1 / sampleRate_;

    // All sixteen angles first, so their sines are taken in one vectorisable batch.
    constexpr std::size_t noiseSwell = 3 * voices.size();
    double angles[noiseSwell + 1];
    for (std::size_t v = 0; v < voices.size(); ++v) {
        angles[3 * v] = twoPi * t / voices[v].period + voices[v].phase;
        angles[3 * v + 1] = toneSpeeds[v] * t;
        angles[3 * v + 2] = detunedSpeeds[v] * t;
    }
    angles[noiseSwell] = twoPi * t / noisePeriod;
    double sines[noiseSwell + 1];
    fastSine::sines(angles, sines);

    double sum = 0;
    for (std::size_t v = 0; v < voices.size(); ++v) {
        const double swell = 0.5 * sines[3 * v] + 0.5;
        const double tone = sines[3 * v + 1] + sines[3 * v + 2];
        sum += tone * swell * 0.5;
    }
    const double pad = sum / static_cast<double>(voices.size()) * 0.22;

    // Knuth's MMIX linear congruential step; unsigned arithmetic wraps modulo 2^64.
    seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
    const double white = static_cast<double>((seed_ >> 1) % 2000000) / 1000000 - 1;
    brown_ = 0.998 * brown_ + 0.02 * white;
    lowpass_ = lowpass_ + 0.05 * (brown_ - lowpass_);
    const double noise = (0.4 * sines[noiseSwell] + 0.6) * lowpass_ * 0.35;

    return static_cast<float>(pad + noise);
}

}  // namespace ventaro
