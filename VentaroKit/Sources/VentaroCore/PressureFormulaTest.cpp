/*
 * Checks the formula choice together with the two calculations behind it. The enum part fixes raw
 * values, titles and order; the datasheet part needs no set-up because that function keeps no
 * state; the legacy part makes new calculators per test because each one latches a base
 * temperature. All but a few cases share the calibration and raw values below, which lets the two
 * formulas be compared on equal input.
 */
#include "VentaroCore/PressureFormula.h"

#include <vector>

#include <gtest/gtest.h>

#include "VentaroCore/Ms5607Datasheet.h"
#include "VentaroCore/PressureCalculator.h"

namespace ventaro {
namespace {

using Words = std::vector<std::uint16_t>;

// Chosen so that every step is exact: dT = 2^20, so TEMP = 2000 + 125, OFF = C2·2^17 + 2^14·C4,
// SENS = C1·2^16 + 2^13·C3, and D1 = 3·2^21 makes P = (3·SENS − OFF) / 2^15 = 88750.
const Words calibration = {40000, 40000, 25000, 20000, 30000, 1000};
constexpr std::uint32_t d1 = 6291456;
constexpr std::uint32_t d2 = 30000 * 256 + 1048576;

// Each call yields an unlatched calculator, so no test inherits a base temperature from another.
PressureCalculator calculator(double magic = 0) {
    return *PressureCalculator::make(calibration, magic);
}

TEST(PressureFormula, RawValuesTitlesAndOrder) {
    const auto cases = allCases<PressureFormula>();
    ASSERT_EQ(cases.size(), 2u);
    // The device screen lists the cases in this order, so swapping them would change what the user
    // sees.
    EXPECT_EQ(cases[0], PressureFormula::datasheet);
    EXPECT_EQ(cases[1], PressureFormula::ventaroLegacy);

    // These strings are the stored form: renaming one would leave saved choices unreadable.
    EXPECT_EQ(fromRaw<PressureFormula>("datasheet"), PressureFormula::datasheet);
    EXPECT_EQ(fromRaw<PressureFormula>("ventaroLegacy"), PressureFormula::ventaroLegacy);
    // Matching is exact: a different case, a leading space or an empty text gives no formula.
    for (auto other : {"Datasheet", "ventarolegacy", "", " datasheet"})
        EXPECT_EQ(fromRaw<PressureFormula>(other), std::nullopt) << other;

    EXPECT_EQ(title(PressureFormula::datasheet), "Sensor datasheet (new Ventaro app)");
    EXPECT_EQ(title(PressureFormula::ventaroLegacy), "Ventaro Legacy with drift factor");
}

TEST(Ms5607Datasheet, FirstOrderCompensation) {
    const auto reading = ms5607Datasheet(d1, d2, calibration);
    ASSERT_TRUE(reading);
    // 3 × 2826240000 − 5570560000 = 2908160000, and divided by 2^15 that is 88750 hundredths.
    EXPECT_DOUBLE_EQ(reading->pressure, 887.5);
    // 2^20 × 1000 / 2^23 adds 125 to the 2000 hundredths.
    EXPECT_DOUBLE_EQ(reading->temperature, 21.25);
}

TEST(Ms5607Datasheet, ZeroCalibrationGivesZeroPressureAndTwentyDegrees) {
    const Words zeros(6, 0);
    // With all words zero each raw value is multiplied away, even the largest, and only the
    // constant 2000 hundredths remains.
    for (auto [p, t] : {std::pair<std::uint32_t, std::uint32_t>{0, 0}, {d1, d2}, {UINT32_MAX, UINT32_MAX}}) {
        const auto reading = ms5607Datasheet(p, t, zeros);
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->pressure, 0);
        EXPECT_EQ(reading->temperature, 20.0);
    }
}

TEST(Ms5607Datasheet, WithoutTemperatureDifferenceOnlyC1AndC2Count) {
    // D2 = C5 × 256, so dT = 0 and C3, C4 and C6 drop out.
    const Words words = {46372, 43981, 29059, 27842, 31553, 28165};
    for (std::uint32_t p : {0u, 6465444u, 9000000u}) {
        const auto reading = ms5607Datasheet(p, 31553u * 256u, words);
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->temperature, 20.0);
        // C1 × 2^16 / 2^21 shortens to C1 / 32. A raw pressure of 0 leaves just the negative
        // offset, so the result is below zero and is not clamped.
        EXPECT_DOUBLE_EQ(reading->pressure, (p * 46372.0 / 32 - 43981.0 * 131072) / 32768 / 100) << p;
    }
}

TEST(Ms5607Datasheet, NeedsSixCalibrationWords) {
    Words words;
    for (std::uint16_t word : calibration) {
        // The check runs before the word is added, so it sees 0 to 5 words.
        EXPECT_EQ(ms5607Datasheet(d1, d2, words), std::nullopt) << words.size() << " words";
        words.push_back(word);
    }
    EXPECT_TRUE(ms5607Datasheet(d1, d2, words));
    words.push_back(12345);  // words past C6 are not read
    EXPECT_EQ(ms5607Datasheet(d1, d2, words), ms5607Datasheet(d1, d2, calibration));
}

TEST(PressureCalculator, OffsetAddsDTAndC4WhereTheDatasheetMultipliesThem) {
    // Same set-up; first call, so D1′ = D1. OFF = C2·2^17 + (2^20 + 20000) / 64.
    auto legacy = calculator(5);
    // The legacy offset term is 1068576 / 64 = 16696.5, where the datasheet's product gives
    // 327680000.
    EXPECT_DOUBLE_EQ(legacy.pressure(d1, d2), 3235823303.5 / 32768 / 100);

    const double datasheet = ms5607Datasheet(d1, d2, calibration)->pressure;
    const double dT = 1048576, c4 = 20000;
    // A larger offset means a lower pressure, so the legacy result lies above the datasheet's
    // here.
    EXPECT_NEAR(legacy.pressure(d1, d2) - datasheet, (dT * c4 - (dT + c4)) / 64 / 32768 / 100, 1e-9);
}

TEST(PressureCalculator, WithoutTemperatureDifferenceOffsetsDifferByC4Over64) {
    const std::uint32_t noDT = 30000 * 256;
    auto legacy = calculator();
    const double datasheet = ms5607Datasheet(d1, noDT, calibration)->pressure;
    // The order of subtraction is reversed from the test above: at dT = 0 the legacy offset is the
    // larger one, by 312.5.
    EXPECT_NEAR(datasheet - legacy.pressure(d1, noDT), 20000.0 / 64 / 32768 / 100, 1e-9);
}

TEST(PressureCalculator, LatchesTheFirstRawTemperature) {
    auto calc = calculator();
    EXPECT_EQ(calc.baseRawTemperature(), 0);
    const double first = calc.pressure(d1, d2, 7.0);
    EXPECT_EQ(calc.baseRawTemperature(), d2);
    // Same temperature as the base: the drift factor has nothing to multiply.
    for (double factor : {-1.0, 0.0, 2.0, 1e6}) EXPECT_EQ(calc.pressure(d1, d2, factor), first) << factor;
    // A later, different temperature is used for the drift but must not replace the base.
    calc.pressure(d1, d2 + 500, 1.0);
    EXPECT_EQ(calc.baseRawTemperature(), d2);
}

TEST(PressureCalculator, DriftFactorShiftsRawPressureByTemperatureChange) {
    // D2 higher by 100 with factor 2 reads as D1 + 200 at the new temperature.
    auto latched = calculator();
    // This call only latches d2 as the base; its result is not needed.
    latched.pressure(d1, d2);
    auto fresh = calculator();
    EXPECT_DOUBLE_EQ(latched.pressure(d1, d2 + 100, 2.0), fresh.pressure(d1 + 200, d2 + 100));
}

TEST(PressureCalculator, RawTemperatureZeroDoesNotLatch) {
    auto calc = calculator();
    calc.pressure(d1, 0);
    EXPECT_EQ(calc.baseRawTemperature(), 0);
    // The zero reading left the base open, so this second call is the one that latches.
    calc.pressure(d1, d2);
    EXPECT_EQ(calc.baseRawTemperature(), d2);
}

TEST(PressureCalculator, MagicAppliesOnlyWithoutExplicitFactor) {
    auto calc = calculator(3);
    calc.pressure(d1, d2);
    const std::uint32_t warmer = d2 + 100;
    // Both calls see the same base, and a repeated call changes no state, so exact equality holds.
    EXPECT_EQ(calc.pressure(d1, warmer), calc.pressure(d1, warmer, 3.0));
    for (double factor : {-1.0, 0.0, 1.0}) {
        // The temperature is 100 above the base, so each step of 1 in the factor moves the raw
        // pressure by 100.
        EXPECT_NE(calc.pressure(d1, warmer, factor), calc.pressure(d1, warmer)) << factor;
    }
    calc.setMagic(-1);
    EXPECT_EQ(calc.magic(), -1);
    EXPECT_EQ(calc.pressure(d1, warmer), calc.pressure(d1, warmer, -1.0));
}

TEST(PressureCalculator, NeedsFiveCalibrationWords) {
    for (std::size_t n = 0; n < 5; ++n)
        EXPECT_FALSE(PressureCalculator::make(Words(calibration.begin(), calibration.begin() + n), 0)) << n;
    // C6 is not used: five words compute the same as six.
    auto five = *PressureCalculator::make(Words(calibration.begin(), calibration.begin() + 5), 0);
    // Exact equality, as both calculators run the same arithmetic on the same five words.
    EXPECT_EQ(five.pressure(d1, d2), calculator().pressure(d1, d2));
}

}  // namespace
}  // namespace ventaro
