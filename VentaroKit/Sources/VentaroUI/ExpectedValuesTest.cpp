/*
 * Checks the texts of the expected-values rows, first straight from ExpectedValues::rows and then
 * through the grid model with a clock the test moves by hand.
 */
#include "VentaroUI/ExpectedValues.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroPlatform/ManualClock.h"
#include "VentaroUI/ExpectedValuesGridModel.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

constexpr Date now{760'000'000};
// 365.24 days of 86,400 seconds.
constexpr double year = 31'556'736;

// Returns the expected column alone, so the measured values passed here do not matter.
std::vector<std::string> expected(const UserProfile& profile) {
    std::vector<std::string> texts;
    for (const auto& row : ExpectedValues::rows({4, 100, 150}, profile, now)) texts.push_back(row.expected);
    return texts;
}

TEST(ExpectedValues, ExpectedValuesFollowSexAgeAndHeight) {
    EXPECT_THAT(expected({UserProfile::Sex::male, now - 30 * year, 180}),
                ElementsAre("4.37 L", "108 cmH₂O", "149 cmH₂O"));
    EXPECT_THAT(expected({UserProfile::Sex::female, std::nullopt, 165}), ElementsAre("2.93 L", "84 cmH₂O", "97 cmH₂O"));
    // Heights of 50 and 300 must give the same texts as no height at all.
    for (const std::optional<double> height : {std::optional<double>(), std::optional(50.0), std::optional(300.0)})
        EXPECT_THAT(expected({UserProfile::Sex::male, std::nullopt, height}),
                    ElementsAre("3.58 L", "94 cmH₂O", "119 cmH₂O"));
}

TEST(ExpectedValues, MeasuredValuesInLitresAndCentimetresOfWater) {
    // 100 hPa is 101.97 cmH₂O and 150 hPa is 152.96, shown as 102 and 153.
    const auto rows = ExpectedValues::rows({4.256, 100, 150}, {}, now);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (ExpectedValueRow{"Lung capacity", "4.26 L", "3.58 L"}));
    EXPECT_EQ(rows[1].label, "Breath-in strength");
    EXPECT_EQ(rows[1].measured, "102 cmH₂O");
    EXPECT_EQ(rows[2].label, "Breath-out strength");
    EXPECT_EQ(rows[2].measured, "153 cmH₂O");
    EXPECT_EQ(ExpectedValues::rows({NAN, 0, 0}, {}, now)[0].measured, "– L");
}

TEST(ExpectedValuesGridModel, AgeMovesOnWithTheClock) {
    ManualClock clock(now);
    ExpectedValuesGridModel model({4, 100, 150}, {UserProfile::Sex::male, now - 30 * year, 180}, clock);
    EXPECT_EQ(model.rows()[0].toMap().value("expected").toString(), "4.37 L");
    EXPECT_EQ(model.rows()[1].toMap().value("measuredSpoken").toString(), "you, 102 cmH₂O");
    EXPECT_EQ(model.rows()[1].toMap().value("expectedSpoken").toString(), "expected, 108 cmH₂O");
    // The same model, with no call of setProfile, must now answer for an age of 40 instead of 30:
    // the expected breath-in strength falls from 108 to 104.
    clock.advance(10 * year);
    EXPECT_EQ(model.rows()[1].toMap().value("expected").toString(), "104 cmH₂O");
}

}  // namespace
}  // namespace ventaro
