#include "VentaroCore/AmbientPad.h"

#include <algorithm>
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

// Per sample: three angles a voice (its swell and its two oscillators), then the noise's swell.
constexpr std::size_t anglesPerSample = 3 * voices.size() + 1;
constexpr std::size_t noiseSwell = 3 * voices.size();
constexpr std::size_t samplesPerBatch = 32;

}  // namespace

// A batch at a time: its times, then each angle for every sample of the batch (one row per angle,
// so the loops run across samples and vectorise), all sines in one call, the voices, and last the
// noise, whose filters go from sample to sample. Every sample takes the same operations in the
// same order as one at a time would, so the AVX2 clone gives the same samples.
[[gnu::target_clones("avx2", "default")]] void AmbientPad::render(std::span<float> out) noexcept {
    double times[samplesPerBatch];
    double angles[samplesPerBatch * anglesPerSample];
    double sines[samplesPerBatch * anglesPerSample];
    double pads[samplesPerBatch];
    for (std::size_t first = 0; first < out.size(); first += samplesPerBatch) {
        const std::size_t count = std::min(samplesPerBatch, out.size() - first);
        for (std::size_t i = 0; i < count; ++i) {
            times[i] = time_;
            time_ += 1 / sampleRate_;
        }
        const auto row = [count](double* rows, std::size_t angle) { return rows + angle * count; };
        for (std::size_t v = 0; v < voices.size(); ++v) {
            double* swell = row(angles, 3 * v);
            double* tone = row(angles, 3 * v + 1);
            double* detuned = row(angles, 3 * v + 2);
            for (std::size_t i = 0; i < count; ++i) {
                swell[i] = twoPi * times[i] / voices[v].period + voices[v].phase;
                tone[i] = toneSpeeds[v] * times[i];
                detuned[i] = detunedSpeeds[v] * times[i];
            }
        }
        double* noiseAngle = row(angles, noiseSwell);
        for (std::size_t i = 0; i < count; ++i) noiseAngle[i] = twoPi * times[i] / noisePeriod;
        const std::size_t values = count * anglesPerSample;
        fastSine::sines(std::span<const double>(angles, values), std::span<double>(sines, values));

        for (std::size_t i = 0; i < count; ++i) pads[i] = 0;
        for (std::size_t v = 0; v < voices.size(); ++v) {
            const double* swell = row(sines, 3 * v);
            const double* tone = row(sines, 3 * v + 1);
            const double* detuned = row(sines, 3 * v + 2);
            for (std::size_t i = 0; i < count; ++i)
                pads[i] += (tone[i] + detuned[i]) * (0.5 * swell[i] + 0.5) * 0.5;
        }
        const double* noiseSwells = row(sines, noiseSwell);
        for (std::size_t i = 0; i < count; ++i) {
            const double pad = pads[i] / static_cast<double>(voices.size()) * 0.22;
            // Knuth's MMIX linear congruential step; unsigned arithmetic wraps modulo 2^64.
            seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
            const double white = static_cast<double>((seed_ >> 1) % 2000000) / 1000000 - 1;
            brown_ = 0.998 * brown_ + 0.02 * white;
            lowpass_ = lowpass_ + 0.05 * (brown_ - lowpass_);
            const double noise = (0.4 * noiseSwells[i] + 0.6) * lowpass_ * 0.35;
            out[first + i] = static_cast<float>(pad + noise);
        }
    }
}

float AmbientPad::next() noexcept {
    float sample = 0;
    render(std::span<float>(&sample, 1));
    return sample;
}

}  // namespace ventaro
