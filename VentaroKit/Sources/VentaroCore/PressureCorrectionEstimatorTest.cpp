#include "VentaroCore/PressureCorrectionEstimator.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Words = std::vector<std::uint16_t>;

// C3 = 0 keeps the sensitivity constant, so a trainer whose raw pressure falls by 0.75 per unit of
// raw temperature reads steadiest with a drift factor of 0.75 (plus a 1e-5 share of the offset).
const Words calibration = {40000, 40000, 0, 20000, 30000, 1000};
constexpr double trueFactor = 0.75;

struct Sample {
    std::uint32_t rawPressure, rawTemperature;
};

// A slowly swinging temperature with ±1 of deterministic noise on the raw pressure.
Sample drifting(int i) {
    const int dT = 4 * ((i * 37) % 500);
    const int noise = (i * 7) % 3 - 1;
    return {static_cast<std::uint32_t>(6000000 - trueFactor * dT + noise),
            static_cast<std::uint32_t>(7680000 + dT)};
}

PressureCorrectionEstimator estimator() {
    return *PressureCorrectionEstimator::make(calibration);
}

TEST(PressureCorrectionEstimator, VertexOfTheParabolaThroughThreeVariances) {
    EXPECT_DOUBLE_EQ(PressureCorrectionEstimator::vertex(4, 1, 2), 0.25);
    EXPECT_DOUBLE_EQ(PressureCorrectionEstimator::vertex(1, 0, 1), 0);
    // Variance (m − 0.75)² sampled at −1, 0, +1.
    EXPECT_DOUBLE_EQ(PressureCorrectionEstimator::vertex(1.75 * 1.75, 0.75 * 0.75, 0.25 * 0.25), 0.75);
    EXPECT_TRUE(std::isnan(PressureCorrectionEstimator::vertex(0, 0, 0)));
}

TEST(PressureCorrectionEstimator, FirstPushGivesZeroNotTheStartingGuess) {
    auto e = estimator();
    EXPECT_EQ(e.correction(), 0.3);
    EXPECT_FALSE(e.push(drifting(0).rawPressure, drifting(0).rawTemperature));
    EXPECT_EQ(e.correction(), 0);
    EXPECT_FALSE(e.isDone());
}

TEST(PressureCorrectionEstimator, ConvergesOnTheFactorThatSteadiesThePressure) {
    auto e = estimator();
    int converged = 0;
    for (int i = 0; i < 19 * 50 && converged == 0; ++i) {
        const Sample s = drifting(i);
        if (e.push(s.rawPressure, s.rawTemperature)) converged = i + 1;
    }
    ASSERT_GT(converged, 18);  // pushes 1 to 18 never succeed
    EXPECT_EQ(converged % 19, 0) << "checks come every 19th estimate";
    EXPECT_TRUE(e.isDone());
    EXPECT_NEAR(e.correction(), trueFactor, 0.001);

    const double settled = e.correction();
    EXPECT_TRUE(e.push(1, 1));
    EXPECT_TRUE(e.push(UINT32_MAX, 7680000));
    EXPECT_EQ(e.correction(), settled);
}

TEST(PressureCorrectionEstimator, IdenticalEstimatesNeverCountAsConverged) {
    // Without a temperature change the three series coincide; every estimate is 0/0 → 0, and a
    // block of equal estimates has variance 0, which is not above 0.
    auto e = estimator();
    for (int i = 0; i < 19 * 5; ++i) {
        EXPECT_FALSE(e.push(static_cast<std::uint32_t>(6000000 + i % 5), 7680000)) << i;
        EXPECT_EQ(e.correction(), 0);
    }
    EXPECT_FALSE(e.isDone());
}

TEST(PressureCorrectionEstimator, NeedsFiveCalibrationWords) {
    EXPECT_FALSE(PressureCorrectionEstimator::make(Words{1, 2, 3, 4}));
    EXPECT_FALSE(PressureCorrectionEstimator::make(Words{}));
    EXPECT_TRUE(PressureCorrectionEstimator::make(Words{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace ventaro
