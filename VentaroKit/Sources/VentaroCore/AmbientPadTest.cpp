/*
 * Checks the pad against a second, plain implementation that calls std::sin once per oscillator
 * and sample, and holds its sound, noise state and clock to that reference. The pad and its model
 * are stepped side by side from the same seed and rate, so a skipped or extra call on one side
 * would shift the samples that follow. Other tests pin the first sample by hand, compare two pads
 * with each other and compare buffer rendering with single steps.
 */
#include "VentaroCore/AmbientPad.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

// The pad's definition written out plainly with the library sine.
class PlainPad {
public:
    explicit PlainPad(double sampleRate) : rate_(sampleRate) {}

    float next() {
        constexpr double pi = std::numbers::pi;
        constexpr double voices[5][3] = {
            {110, 23, 0}, {164.81, 31, 1.3}, {220, 37, 2.1}, {277.18, 43, 0.7}, {329.63, 29, 2.9}};
        const double t = time_;
        // Time grows by repeated addition, as in the pad. Computing it as index / rate would round
        // differently and let the two drift apart over a long run.
        time_ += 1 / rate_;
        double sum = 0;
        for (const auto& [f, period, phase] : voices) {
            const double swell = 0.5 * std::sin(2 * pi * t / period + phase) + 0.5;
            // The factors stand in the order in which the pad builds its speeds, so the angles
            // round alike and only the sine itself can differ.
            const double tone = std::sin(2 * pi * f * t) + std::sin(2 * pi * 1.003 * f * t);
            sum += tone * swell * 0.5;
        }
        seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The remainder lies in 0…1999999, so white runs from -1 to 0.999999.
        const double white = static_cast<double>((seed_ >> 1) % 2000000) / 1000000 - 1;
        brown_ = 0.998 * brown_ + 0.02 * white;
        lowpass_ = lowpass_ + 0.05 * (brown_ - lowpass_);
        const double noise = (0.4 * std::sin(2 * pi * t / 11) + 0.6) * lowpass_ * 0.35;
        return static_cast<float>(sum / 5 * 0.22 + noise);
    }

private:
    double rate_;
    double time_ = 0;
    double brown_ = 0;
    double lowpass_ = 0;
    std::uint64_t seed_ = 0x9e3779b97f4a7c15ULL;
};

TEST(AmbientPad, FollowsItsDefinitionSampleForSample) {
    AmbientPad pad(48000);
    PlainPad plain(48000);
    int differing = 0;
    for (int i = 0; i < 48000 * 20; ++i) {
        const float expected = plain.next();
        const float sample = pad.next();
        // The two sines may round differently in the last bit; that must never show beyond it.
        ASSERT_NEAR(sample, expected, 6e-8f) << i;
        differing += sample != expected;
    }
    // Of the 960000 samples, fewer than 960 may differ at all, even within the tolerance above.
    EXPECT_LT(differing, 48000 * 20 / 1000);
}

TEST(AmbientPad, StartsFromItsSeedWithNoiseAlone) {
    AmbientPad pad(48000);
    EXPECT_EQ(pad.time(), 0);
    EXPECT_EQ(pad.seed(), 0x9e3779b97f4a7c15ULL);

    const float first = pad.next();
    const std::uint64_t seed = 0x9e3779b97f4a7c15ULL * 6364136223846793005ULL + 1442695040888963407ULL;
    EXPECT_EQ(pad.seed(), seed);
    const double white = static_cast<double>((seed >> 1) % 2000000) / 1000000 - 1;
    EXPECT_EQ(pad.brown(), 0.02 * white);
    EXPECT_EQ(pad.lowpass(), 0.05 * pad.brown());
    // At time 0 both oscillators of each voice are at sine 0, so the pad part vanishes. The
    // noise's swell is 0 too, which leaves its constant factor 0.6.
    EXPECT_EQ(first, static_cast<float>(0.6 * pad.lowpass() * 0.35));
    EXPECT_EQ(pad.time(), 1.0 / 48000);
}

TEST(AmbientPad, SameRateGivesTheSameSamplesWithinFullScale) {
    for (const auto& [rate, seconds] : {std::pair{48000.0, 45}, std::pair{44100.0, 5}}) {
        AmbientPad a(rate), b(rate);
        bool sounds = false;
        // 45 s: every voice passes through a full swell.
        const auto count = static_cast<std::int64_t>(rate) * seconds;
        for (std::int64_t i = 0; i < count; ++i) {
            const float sample = a.next();
            ASSERT_EQ(sample, b.next()) << i;
            ASSERT_LE(std::abs(sample), 1.0f) << i;
            sounds = sounds || std::abs(sample) > 0.1f;
        }
        EXPECT_TRUE(sounds);
        // White noise stays within ±1, so the walk cannot pass 0.02 / (1 - 0.998) = 10. The
        // low-pass moves a twentieth of the way towards the walk and keeps the same bound.
        EXPECT_LE(std::abs(a.brown()), 10.0);
        EXPECT_LE(std::abs(a.lowpass()), 10.0);
    }
    AmbientPad slow(44100), fast(48000);
    EXPECT_EQ(slow.next(), fast.next());  // the first sample is the noise alone
    // By the second sample the clocks differ, 1/44100 s against 1/48000 s, and so do the tones.
    EXPECT_NE(slow.next(), fast.next());
}

// The engine renders whole buffers of any size; they must hold what sample after sample gives.
TEST(AmbientPad, RenderingBuffersGivesTheSamplesOneByOne) {
    AmbientPad rendered(48000), single(48000);
    // The sizes sit around the batch of 32: one short, exact, and one over, which leaves a batch
    // of a single sample. The same pad renders them in turn, so state must also carry from buffer
    // to buffer.
    for (const std::size_t size : {1, 31, 32, 33, 512, 7, 1000}) {
        std::vector<float> buffer(size);
        rendered.render(buffer);
        for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(buffer[i], single.next()) << size << ", " << i;
    }
    EXPECT_EQ(rendered.time(), single.time());
    EXPECT_EQ(rendered.seed(), single.seed());
}

}  // namespace
}  // namespace ventaro
