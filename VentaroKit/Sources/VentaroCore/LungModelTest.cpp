/*
 * Checks the expected lung values against worked figures, covering the fallbacks for missing or
 * implausible profile data, the unrounded formulas and the length of a year. Birth dates are
 * derived from one fixed `now`, so the ages don't depend on the clock.
 */
#include "VentaroCore/LungModel.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace lung_model_test {

using Sex = UserProfile::Sex;

// 31,556,736 seconds, the same year length as the model's, so yearsAgo(30) comes out as age 30.
constexpr double secondsPerYear = 365.24 * 86'400;
const Date now{800'000'000};

Date yearsAgo(double years) { return now - years * secondsPerYear; }

TEST(LungModel, ExpectedValuesForAgeSexAndHeight) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        UserProfile profile;
        Sex sex;
        double heightCm;
        double vitalCapacity;  // L, to two decimals
        double inspiratory;    // cmH₂O, to whole numbers
        double expiratory;
    } cases[] = {
        {{Sex::male, yearsAgo(30), 180}, Sex::male, 180, 4.37, 108, 149},
        {{Sex::female, std::nullopt, 165}, Sex::female, 165, 2.93, 84, 97},
        {{Sex::female, std::nullopt, std::nullopt}, Sex::other, 175, 3.58, 94, 119},
        {{Sex::other, std::nullopt, 175}, Sex::other, 175, 3.58, 94, 119},
        // Heights outside (50, 300) fall back to the defaults, whatever the sex.
        {{Sex::male, std::nullopt, 50}, Sex::other, 175, 3.58, 94, 119},
        {{Sex::male, std::nullopt, 300}, Sex::other, 175, 3.58, 94, 119},
        {{Sex::male, std::nullopt, -170}, Sex::other, 175, 3.58, 94, 119},
        {{Sex::male, std::nullopt, nan}, Sex::other, 175, 3.58, 94, 119},
        {{Sex::male, std::nullopt, 50.5}, Sex::male, 50.5, 1.17, 104, 141},
        {{Sex::female, std::nullopt, 299}, Sex::female, 299, 5.30, 84, 97},
    };
    for (const auto& c : cases) {
        // The pointer difference is the row's index, which names the failing case.
        SCOPED_TRACE(&c - cases);
        const LungModel model(c.profile, now);
        EXPECT_EQ(model.sex, c.sex);
        EXPECT_EQ(model.heightCm, c.heightCm);
        // The tolerances are half a unit of the last digit in the table, so 4.3686 matches 4.37.
        EXPECT_NEAR(model.vitalCapacity(), c.vitalCapacity, 0.005);
        EXPECT_NEAR(model.maxInspiratoryPressure(), c.inspiratory, 0.5);
        EXPECT_NEAR(model.maxExpiratoryPressure(), c.expiratory, 0.5);
    }
}

TEST(LungModel, UnroundedValuesOfTheDefaultProfile) {
    const LungModel female({Sex::female, std::nullopt, 165}, now);
    EXPECT_EQ(female.age, 40);
    // (21.78 − 0.101 × 40) × 165 / 1000 = 17.74 × 0.165.
    EXPECT_NEAR(female.vitalCapacity(), 2.9271, 1e-9);
    EXPECT_NEAR(female.maxInspiratoryPressure(), 83.6, 1e-9);
    EXPECT_NEAR(female.maxExpiratoryPressure(), 96.6, 1e-9);

    const LungModel other(UserProfile{}, now);
    // At 175 cm and age 40 the factors are 23.15 and 17.74; their mean 20.445 × 0.175 gives
    // 3.577875.
    EXPECT_NEAR(other.vitalCapacity(), 3.577875, 1e-9);
    EXPECT_NEAR(other.maxInspiratoryPressure(), 93.6, 1e-9);
    EXPECT_NEAR(other.maxExpiratoryPressure(), 118.7, 1e-9);
}

TEST(LungModel, AgeCountsYearsOf365Point24Days) {
    // Exact equality works here because the seconds, the milliseconds and the quotient are whole
    // numbers a double holds exactly.
    EXPECT_EQ(LungModel({Sex::male, now - 31'556'736.0, 180}, now).age, 1);
    EXPECT_DOUBLE_EQ(LungModel({Sex::male, yearsAgo(30.5), 180}, now).age, 30.5);
    // A birth date in the future gives a negative age, and nothing is clamped.
    const LungModel unborn({Sex::male, now + secondsPerYear, 180}, now);
    EXPECT_DOUBLE_EQ(unborn.age, -1);
    // An age of -1 raises the male value by one year's decline: 120 + 0.41.
    EXPECT_DOUBLE_EQ(unborn.maxInspiratoryPressure(), 120.41);
    // At 250 years the female factor is 21.78 − 25.25 = −3.47, so the capacity falls below zero.
    EXPECT_LT(LungModel({Sex::female, yearsAgo(250), 160}, now).vitalCapacity(), 0);
}

}  // namespace
}  // namespace ventaro
