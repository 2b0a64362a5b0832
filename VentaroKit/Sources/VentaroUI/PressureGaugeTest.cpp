/*
 * Tests the gauge through make() alone, with 80 as the usual full value. The cases sit at the
 * edges: values past full, a full value of 0, a target just missed or exactly met, and input that
 * is not finite.
 */
#include "VentaroUI/PressureGauge.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(PressureGauge, FillsByShareAndNeverOverflows) {
    EXPECT_DOUBLE_EQ(PressureGauge::make(20, std::nullopt, 80).fillShare, 0.25);
    // 120 / 80 is 1.5 and is held at 1.
    EXPECT_DOUBLE_EQ(PressureGauge::make(120, std::nullopt, 80).fillShare, 1);
    EXPECT_DOUBLE_EQ(PressureGauge::make(20, std::nullopt, 0).fillShare, 0);
    EXPECT_DOUBLE_EQ(PressureGauge::make(std::numeric_limits<double>::quiet_NaN(), std::nullopt, 80).fillShare, 0);
}

TEST(PressureGauge, ATargetAtOrAboveTheFullValueLiftsItsLineTheFullHeight) {
    EXPECT_DOUBLE_EQ(PressureGauge::make(0, 40, 80).targetShare, 0.5);
    EXPECT_DOUBLE_EQ(PressureGauge::make(0, 80, 80).targetShare, 1);
    EXPECT_DOUBLE_EQ(PressureGauge::make(0, 95, 80).targetShare, 1);
}

TEST(PressureGauge, TurnsGreenExactlyWhenTheValueReachesTheTarget) {
    const PressureGauge below = PressureGauge::make(29.9, 30, 80);
    EXPECT_FALSE(below.reached);
    EXPECT_EQ(below.fillRole, "accent");
    // 29.9 is spoken as 30, so both numbers sound the same; only the missing "reached" tells that
    // the target is still ahead.
    EXPECT_EQ(below.spokenValue, "30 centimeters of water, target 30 centimeters of water");
    const PressureGauge equal = PressureGauge::make(30, 30, 80);
    EXPECT_TRUE(equal.reached);
    EXPECT_EQ(equal.fillRole, "green");
    EXPECT_EQ(equal.spokenValue, "30 centimeters of water, target 30 centimeters of water, reached");
}

TEST(PressureGauge, WithoutATargetOnlyTheValueIsSpoken) {
    const PressureGauge gauge = PressureGauge::make(12.4, std::nullopt, 80);
    EXPECT_FALSE(gauge.hasTarget);
    EXPECT_FALSE(gauge.reached);
    EXPECT_EQ(gauge.spokenValue, "12 centimeters of water");
    // An infinite target is dropped, so the speech is the same as with no target.
    EXPECT_EQ(PressureGauge::make(12.4, std::numeric_limits<double>::infinity(), 80).spokenValue,
              "12 centimeters of water");
}

}  // namespace
}  // namespace ventaro
