/*
 * Checks the legacy calculator against hand-derived values and against the datasheet formula. The
 * calculator remembers the first non-zero raw temperature, so the order of calls matters: each
 * test makes its own calculators and often spends a first call on latching the base. The remaining
 * tests cover the drift factor, its default and the number of calibration words.
 */
#include "VentaroCore/PressureCalculator.h"

#include <vector>

#include <gtest/gtest.h>

#include "VentaroCore/Ms5607Datasheet.h"

namespace ventaro {
namespace {

using Words = std::vector<std::uint16_t>;

// The same exact set-up as the datasheet test: dT = 2^20, D1 = 3·2^21.
const Words calibration = {40000, 40000, 25000, 20000, 30000, 1000};
constexpr std::uint32_t d1 = 6291456;
// C5 × 256 is 7680000, so the added 1048576 is exactly dT.
constexpr std::uint32_t d2 = 30000 * 256 + 1048576;

// Returns a calculator with no base latched yet. The dereference relies on the six words above,
// which satisfy the factory.
PressureCalculator calculator(double magic = 0) {
    return *PressureCalculator::make(calibration, magic);
}

TEST(PressureCalculator, OffsetAddsDTAndC4WhereTheDatasheetMultipliesThem) {
    // First call: D1′ = D1. OFF = C2·2^17 + (2^20 + 20000) / 64.
    auto legacy = calculator(5);
    // SENS is 2826240000 and D1 / 2^21 is 3, so 8478720000 − 5242896696.5 leaves 3235823303.5.
    EXPECT_DOUBLE_EQ(legacy.pressure(d1, d2), 3235823303.5 / 32768 / 100);

    const double datasheet = ms5607Datasheet(d1, d2, calibration)->pressure;
    const double dT = 1048576, c4 = 20000;
    // The second call repeats the temperature, so factor 5 still adds nothing and only the offset
    // terms differ.
    EXPECT_NEAR(legacy.pressure(d1, d2) - datasheet, (dT * c4 - (dT + c4)) / 64 / 32768 / 100, 1e-9);
}

TEST(PressureCalculator, WithoutTemperatureDifferenceOffsetsDifferByC4Over64) {
    const std::uint32_t noDT = 30000 * 256;
    auto legacy = calculator();
    const double datasheet = ms5607Datasheet(d1, noDT, calibration)->pressure;
    // With dT = 0 the datasheet term vanishes while the legacy offset keeps 20000 / 64 = 312.5,
    // which lowers the legacy pressure.
    EXPECT_NEAR(datasheet - legacy.pressure(d1, noDT), 20000.0 / 64 / 32768 / 100, 1e-9);
}

TEST(PressureCalculator, LatchesTheFirstRawTemperature) {
    auto calc = calculator();
    EXPECT_EQ(calc.baseRawTemperature(), 0);
    const double first = calc.pressure(d1, d2, 7.0);
    EXPECT_EQ(calc.baseRawTemperature(), d2);
    // Same temperature as the base: the drift factor has nothing to multiply.
    for (double factor : {-1.0, 0.0, 2.0, 1e6}) EXPECT_EQ(calc.pressure(d1, d2, factor), first) << factor;
    calc.pressure(d1, d2 + 500, 1.0);
    EXPECT_EQ(calc.baseRawTemperature(), d2);
}

TEST(PressureCalculator, DriftFactorShiftsRawPressureByTemperatureChange) {
    // D2 higher by 100 with factor 2 reads as D1 + 200 at the new temperature.
    auto latched = calculator();
    latched.pressure(d1, d2);
    auto fresh = calculator();
    // The fresh calculator latches d2 + 100 in this very call, so its raw pressure gets no shift
    // of its own.
    EXPECT_DOUBLE_EQ(latched.pressure(d1, d2 + 100, 2.0), fresh.pressure(d1 + 200, d2 + 100));
}

TEST(PressureCalculator, RawTemperatureZeroDoesNotLatch) {
    auto calc = calculator();
    calc.pressure(d1, 0);
    EXPECT_EQ(calc.baseRawTemperature(), 0);
    calc.pressure(d1, d2);
    EXPECT_EQ(calc.baseRawTemperature(), d2);
}

TEST(PressureCalculator, MagicAppliesOnlyWithoutExplicitFactor) {
    auto calc = calculator(3);
    calc.pressure(d1, d2);
    // The temperature must differ from the base, or every factor would give the same pressure.
    const std::uint32_t warmer = d2 + 100;
    EXPECT_EQ(calc.pressure(d1, warmer), calc.pressure(d1, warmer, 3.0));
    for (double factor : {-1.0, 0.0, 1.0}) {
        EXPECT_NE(calc.pressure(d1, warmer, factor), calc.pressure(d1, warmer)) << factor;
    }
    calc.setMagic(-1);
    EXPECT_EQ(calc.magic(), -1);
    // setMagic takes effect on the next call and leaves the latched base alone.
    EXPECT_EQ(calc.pressure(d1, warmer), calc.pressure(d1, warmer, -1.0));
}

TEST(PressureCalculator, NeedsFiveCalibrationWords) {
    for (std::size_t n = 0; n < 5; ++n)
        EXPECT_FALSE(PressureCalculator::make(Words(calibration.begin(), calibration.begin() + n), 0)) << n;
    // C6 is not used: five words compute the same as six.
    auto five = *PressureCalculator::make(Words(calibration.begin(), calibration.begin() + 5), 0);
    EXPECT_EQ(five.pressure(d1, d2), calculator().pressure(d1, d2));
}

}  // namespace
}  // namespace ventaro
