#include "VentaroCore/FastSine.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

// Every multiple of a step that is no simple fraction of π, from small angles to those of a pad
// that has played for a day.
TEST(FastSine, MatchesTheLibrarySineWithinAFewUnitsInTheLastPlace) {
    for (double scale : {1e-3, 1.0, 1e2, 1e4, 1e6, 2e8}) {
        constexpr std::size_t n = 4096;
        double angles[n];
        double sines[n];
        for (std::size_t i = 0; i < n; ++i)
            angles[i] = (static_cast<double>(i) - 1000) * 0.7071067811865476 * scale;
        fastSine::sines(angles, sines);
        for (std::size_t i = 0; i < n; ++i) {
            // The angle itself is only known to half a unit in its last place.
            const double tolerance = 4e-16 + std::abs(angles[i]) * 2.3e-16;
            ASSERT_NEAR(sines[i], std::sin(angles[i]), tolerance) << angles[i];
        }
    }
}

TEST(FastSine, QuadrantsAndExactPoints) {
    constexpr double pi = std::numbers::pi;
    const double angles[] = {0, pi / 2, pi, 3 * pi / 2, 2 * pi, -pi / 2, pi / 4, -0.0};
    double sines[std::size(angles)];
    fastSine::sines(angles, sines);
    const double expected[] = {0, 1, 0, -1, 0, -1, std::numbers::sqrt2 / 2, 0};
    for (std::size_t i = 0; i < std::size(angles); ++i)
        EXPECT_NEAR(sines[i], expected[i], 1e-15) << angles[i];
    EXPECT_EQ(sines[0], 0.0);
}

}  // namespace
}  // namespace ventaro
