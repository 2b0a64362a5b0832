#include "VentaroCore/LungTestResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ventaro {
namespace {

// Runs one step to its end: a 300 mL preparing breath, then the measured breath at `flow` L/s
// and `pressure` hPa for `samples` samples, each 100 ms apart, then a stop.
LungTestStepRun finishedRun(LungTestStep step, double flow, double pressure, int samples) {
    LungTestStepRun run(step);
    double time = 0;
    const auto feed = [&](double f, double p, int count) {
        for (int i = 0; i < count; ++i, time += 100) run.update(BreathSample::make(0, p, f), time);
    };
    feed(-flow / std::abs(flow) * 0.5, 0, 7);
    feed(0, 0, 1);
    feed(flow, pressure, samples);
    feed(0, 0, 1);
    EXPECT_TRUE(run.isDone());
    return run;
}

TEST(LungTestResult, CombinesTheThreeRuns) {
    const LungTestStepRun out = finishedRun(LungTestStep::breathOutStrength, -1, 80, 5);
    const LungTestStepRun in = finishedRun(LungTestStep::breathInStrength, 3, -110, 4);
    // -100 mL in the first half step, then -200 mL per step: -3500 mL.
    const LungTestStepRun capacity = finishedRun(LungTestStep::lungCapacity, -2, 40, 18);
    ASSERT_DOUBLE_EQ(capacity.peakExpiratoryVolume(), -3500);

    const LungTestResult result = LungTestResult::fromRuns(out, in, capacity);
    EXPECT_DOUBLE_EQ(result.vitalCapacity, 3.5);
    EXPECT_TRUE(result.isCapacityValid());
    EXPECT_EQ(result.maxInspiratoryPressure, 110);
    EXPECT_EQ(result.maxExpiratoryPressure, 80);
    EXPECT_EQ(result.peakInspiratoryFlow, 3);
    // Taken from the capacity step, not from the breath-out strength step.
    EXPECT_EQ(result.peakExpiratoryFlow, 2);
    EXPECT_DOUBLE_EQ(result.totalTime, (1300 + 1200 + 2600) / 1000.0);
}

TEST(LungTestResult, CapacityIsValidFromPointTwoToThirteenLitres) {
    const struct {
        double litres;
        bool valid;
    } cases[] = {
        {0.1, false},
        {0.19, false},
        {0.2, true},
        {3.5, true},
        {13, true},
        {13.1, false},
        {-3.5, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
    };
    for (const auto& c : cases) {
        LungTestResult result;
        result.vitalCapacity = c.litres;
        EXPECT_EQ(result.isCapacityValid(), c.valid) << c.litres;
    }
}

}  // namespace
}  // namespace ventaro
