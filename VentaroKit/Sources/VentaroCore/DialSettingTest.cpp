/*
 * Checks small value types at their edges: a pressure conversion, a pair of dial letters and
 * digits with its JSON form and hash, and the equality of breath samples. The cases share no
 * state, so they run in any order.
 */
#include "VentaroCore/DialSetting.h"

#include <gtest/gtest.h>

#include "VentaroCore/BreathSample.h"
#include "VentaroCore/Units.h"

namespace ventaro {
namespace {

TEST(Units, ConvertsHectopascalToCentimetresOfWater) {
    EXPECT_EQ(Units::cmH2O(0), 0.0);
    // The sign survives the conversion, and at about 1.0197 per hPa -10 becomes roughly -10.197.
    EXPECT_DOUBLE_EQ(Units::cmH2O(-10), -10.1974428892);
    EXPECT_DOUBLE_EQ(Units::cmH2O(100), 101.974428892);
}

TEST(DialSetting, ListsAndDefault) {
    EXPECT_EQ(DialSetting::inhaleValues.front(), "A");
    EXPECT_EQ(DialSetting::inhaleValues.back(), "F");
    EXPECT_EQ(DialSetting::exhaleValues.front(), "1");
    EXPECT_EQ(DialSetting::exhaleValues.back(), "6");
    EXPECT_EQ(DialSetting::defaultSetting(), (DialSetting{"F", "6"}));
}

TEST(DialSetting, JsonKeepsUnlistedValuesButComparesExactly) {
    const DialSetting dial = DialSetting::fromJson(json::parse(R"({"inhale": "a", "exhale": "7"})"));
    EXPECT_EQ(dial.inhale, "a");
    EXPECT_EQ(dial.exhale, "7");
    // Reading neither upper-cases "a" nor clamps "7", so the result equals no listed pair.
    for (const auto& in : DialSetting::inhaleValues)
        for (const auto& out : DialSetting::exhaleValues) EXPECT_NE(dial, (DialSetting{in, out}));
    EXPECT_EQ(json::dump(DialSetting{"C", "2"}.toJson()), R"({"inhale":"C","exhale":"2"})");
}

TEST(DialSetting, JsonReadFailsOnMissingKeyOrWrongType) {
    EXPECT_THROW(DialSetting::fromJson(json::parse(R"({"inhale": "A"})")), DecodingError);
    EXPECT_THROW(DialSetting::fromJson(json::parse(R"({"inhale": "A", "exhale": 3})")), DecodingError);
    EXPECT_THROW(DialSetting::fromJson(json::parse(R"(["A", "3"])")), DecodingError);
}

TEST(DialSetting, HashSeparatesTheTwoDials) {
    std::hash<DialSetting> hash;
    EXPECT_EQ(hash({"A", "1"}), hash({"A", "1"}));
    // A symmetric mix, such as a plain XOR of both string hashes, would give these two the same
    // value.
    EXPECT_NE(hash({"A", "1"}), hash({"1", "A"}));
}

TEST(BreathSample, EqualityCoversPowerAndPowerIsNeverNegative) {
    EXPECT_NE((BreathSample{1, 2, 3, 6}), (BreathSample{1, 2, 3, 7}));
    EXPECT_EQ(BreathSample::make(1, -2, 3).power, 6.0);
}

}  // namespace
}  // namespace ventaro
