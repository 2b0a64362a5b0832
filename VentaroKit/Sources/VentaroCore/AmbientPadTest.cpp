#include "VentaroCore/AmbientPad.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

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
    EXPECT_EQ(first, static_cast<float>(0.6 * pad.lowpass() * 0.35));
    EXPECT_EQ(pad.time(), 1.0 / 48000);
}

TEST(AmbientPad, SameRateGivesTheSameSamplesWithinFullScale) {
    for (double rate : {44100.0, 48000.0}) {
        AmbientPad a(rate), b(rate);
        bool sounds = false;
        // A minute and a half: every voice passes through a full swell.
        const auto count = static_cast<std::int64_t>(rate * 90);
        for (std::int64_t i = 0; i < count; ++i) {
            const float sample = a.next();
            ASSERT_EQ(sample, b.next()) << i;
            ASSERT_LE(std::abs(sample), 1.0f) << i;
            sounds = sounds || std::abs(sample) > 0.1f;
        }
        EXPECT_TRUE(sounds);
        EXPECT_LE(std::abs(a.brown()), 10.0);
        EXPECT_LE(std::abs(a.lowpass()), 10.0);
    }
    AmbientPad slow(44100), fast(48000);
    EXPECT_EQ(slow.next(), fast.next());  // the first sample is the noise alone
    EXPECT_NE(slow.next(), fast.next());
}

}  // namespace
}  // namespace ventaro
