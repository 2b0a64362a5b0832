/*
 * Checks the time limit and the coefficient minimum of a drift measurement, passing in the arrival
 * times by hand so that no clock is needed.
 */
#include "VentaroBluetooth/DriftMeasurement.h"

#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace drift_measurement_test {

using Progress = DriftMeasurement::Progress;
const std::vector<std::uint16_t> calibration = {40000, 40000, 0, 20000, 30000, 1000};
const Date start{1000.0};

TEST(DriftMeasurement, TimesOutOnlyAfterMoreThanTheLimit) {
    auto drift = DriftMeasurement::start(calibration, start);
    ASSERT_TRUE(drift);
    // A steady temperature never settles the estimate.
    const VentaroProtocol::RawSample steady{6000000, 7680000, 0};
    EXPECT_EQ(drift->push(steady, start, 120), Progress::measuring);
    // At exactly 120 seconds the measurement goes on, because only more than the limit times out;
    // the next push, a millisecond later, is past it.
    EXPECT_EQ(drift->push(steady, start + 120, 120), Progress::measuring);
    EXPECT_EQ(drift->push(steady, start + 120.001, 120), Progress::timedOut);
}

TEST(DriftMeasurement, NeedsFiveCoefficients) {
    EXPECT_FALSE(DriftMeasurement::start(std::vector<std::uint16_t>{1, 2, 3, 4}, start));
}

}  // namespace
}  // namespace ventaro
