/*
 * Pins the stored text of a profile and what reading accepts. Writing is compared as exact text
 * and reading as whole profiles, so a changed key, key order or number format fails here before it
 * can orphan stored data.
 */
#include "VentaroCore/UserProfile.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Sex = UserProfile::Sex;

TEST(UserProfile, DefaultsToNoSpecifiedSexAndNoBodyData) {
    const UserProfile profile;
    EXPECT_EQ(profile.sex, Sex::other);
    EXPECT_FALSE(profile.birthDate);
    EXPECT_FALSE(profile.heightCm);
    EXPECT_EQ(title(Sex::male), "Male");
    EXPECT_EQ(title(Sex::female), "Female");
    EXPECT_EQ(title(Sex::other), "Not specified");
}

TEST(UserProfile, StoredFormRoundTripsWithTheDateAsSecondsSince2001) {
    // Negative seconds lie before 2001. The fractions .5 and .25 are exact in binary, so the
    // profile read back can be compared with plain equality.
    const UserProfile full{Sex::female, Date{-315'619'200.5}, 165.25};
    EXPECT_EQ(full.data(), R"({"birthDate":-315619200.5,"heightCm":165.25,"sex":"female"})");
    EXPECT_EQ(UserProfile::fromData(*full.data()), full);

    const UserProfile bare{Sex::male, std::nullopt, std::nullopt};
    EXPECT_EQ(bare.data(), R"({"sex":"male"})");
    EXPECT_EQ(UserProfile::fromData(R"({"sex":"male"})"), bare);
}

TEST(UserProfile, ReadingIgnoresUnknownKeysAndTakesNullAsAbsent) {
    // The zero birth date must come back as a present date, unlike the null height.
    EXPECT_EQ(UserProfile::fromData(R"({"heightCm":null,"birthDate":0,"sex":"other","name":"x"})"),
              (UserProfile{Sex::other, Date{0}, std::nullopt}));
}

TEST(UserProfile, AnythingButTheStoredFormReadsAsAbsent) {
    // Raw values match by case, so "Male" is refused although title shows it, and numbers are not
    // converted from strings or booleans.
    const char* refused[] = {
        "",
        "[]",
        R"({})",
        R"({"heightCm":170})",
        R"({"sex":"Male"})",
        R"({"sex":"diverse"})",
        R"({"sex":1})",
        R"({"sex":null})",
        R"({"sex":"male","heightCm":"170"})",
        R"({"sex":"male","birthDate":"2001-01-01"})",
        R"({"sex":"male","birthDate":true})",
    };
    for (const char* data : refused) EXPECT_FALSE(UserProfile::fromData(data)) << data;
}

TEST(UserProfile, NonFiniteValuesCannotBeStored) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE((UserProfile{Sex::male, std::nullopt, inf}).data());
    EXPECT_FALSE((UserProfile{Sex::male, Date{std::numeric_limits<double>::quiet_NaN()}, 180}).data());
}

}  // namespace
}  // namespace ventaro
