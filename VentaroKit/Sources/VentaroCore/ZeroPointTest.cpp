/*
 * Checks the one-shot zero against exact values: the default, the batch size for a firmware
 * string, and the offset and cutoff computed from small batches. The string is compared as a
 * whole, so "2.0" and "02" count as other firmware and get the averaging path.
 */
#include "VentaroCore/ZeroPoint.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Failure = ZeroPoint::Failure;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(ZeroPoint, DefaultIsStandardSeaLevelWithoutDeadBand) {
    EXPECT_EQ(ZeroPoint::defaultPoint(), (ZeroPoint{1013.25, 0}));
}

TEST(ZeroPoint, SampleCountByFirmware) {
    EXPECT_EQ(ZeroPoint::sampleCount("2"), 1);
    for (auto other : {"1", "", "2.0", "02"}) EXPECT_EQ(ZeroPoint::sampleCount(other), 100) << other;
}

TEST(ZeroPoint, CalibrateFromABatch) {
    struct Case {
        std::vector<double> pressures;
        const char* major;
        std::variant<ZeroPoint, Failure> expected;
    };
    // For 1000 and 1002 the mean is 1001 and the variance 1, so the cutoff is 1 * 10. For 1000.25
    // and 1000.75 the variance is 0.0625, its root 0.25 and the cutoff 2.5.
    const std::vector<Case> cases = {
        {{}, "2", Failure::noSamples},
        {{}, "1", Failure::noSamples},
        {{1000.5, 1200, nan}, "2", ZeroPoint{1000.5, 0.5}},  // firmware 2 takes the first as it is
        {{1000, 1002}, "1", ZeroPoint{1001, 10}},            // variance 1 is still accepted
        {{1000, 1003}, "1", Failure::tooMuchVariance},       // variance 2.25
        {{1000, nan, inf, -inf, 1002}, "1", ZeroPoint{1001, 10}},
        {{nan, inf}, "1", Failure::tooMuchVariance},  // nothing finite
        {{1000.25, 1000.75}, "2.0", ZeroPoint{1000.5, 2.5}},
    };
    for (const auto& c : cases) EXPECT_EQ(ZeroPoint::calibrate(c.pressures, c.major), c.expected) << c.major;
}

TEST(ZeroPoint, SteadyBatchHasNoDeadBandRatherThanNoNumber) {
    // Mean of squares minus square of mean rounds to slightly below 0 for these readings.
    for (double p : {1000.1, 987.3}) {
        const std::vector<double> steady(100, p);
        const auto result = ZeroPoint::calibrate(steady, "1");
        ASSERT_TRUE(std::holds_alternative<ZeroPoint>(result)) << p;
        EXPECT_NEAR(std::get<ZeroPoint>(result).pressureOffset, p, 1e-9);
        // Exactly 0, because a negative variance is raised to 0 before the root is taken.
        EXPECT_EQ(std::get<ZeroPoint>(result).anomalyCutoff, 0) << p;
    }
}

}  // namespace
}  // namespace ventaro
