#include "VentaroCore/Ms5607Datasheet.h"

#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Words = std::vector<std::uint16_t>;

// Chosen so that every step is exact: dT = 2^20, so TEMP = 2000 + 125, OFF = C2·2^17 + 2^14·C4,
// SENS = C1·2^16 + 2^13·C3, and D1 = 3·2^21 makes P = (3·SENS − OFF) / 2^15 = 88750.
const Words calibration = {40000, 40000, 25000, 20000, 30000, 1000};
constexpr std::uint32_t d1 = 6291456;
constexpr std::uint32_t d2 = 30000 * 256 + 1048576;

TEST(Ms5607Datasheet, FirstOrderCompensation) {
    const auto reading = ms5607Datasheet(d1, d2, calibration);
    ASSERT_TRUE(reading);
    EXPECT_DOUBLE_EQ(reading->pressure, 887.5);
    EXPECT_DOUBLE_EQ(reading->temperature, 21.25);
}

TEST(Ms5607Datasheet, ZeroCalibrationGivesZeroPressureAndTwentyDegrees) {
    const Words zeros(6, 0);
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
        EXPECT_DOUBLE_EQ(reading->pressure, (p * 46372.0 / 32 - 43981.0 * 131072) / 32768 / 100) << p;
    }
}

TEST(Ms5607Datasheet, NeedsSixCalibrationWords) {
    Words words;
    for (std::uint16_t word : calibration) {
        EXPECT_EQ(ms5607Datasheet(d1, d2, words), std::nullopt) << words.size() << " words";
        words.push_back(word);
    }
    EXPECT_TRUE(ms5607Datasheet(d1, d2, words));
    words.push_back(12345);  // words past C6 are not read
    EXPECT_EQ(ms5607Datasheet(d1, d2, words), ms5607Datasheet(d1, d2, calibration));
}

}  // namespace
}  // namespace ventaro
