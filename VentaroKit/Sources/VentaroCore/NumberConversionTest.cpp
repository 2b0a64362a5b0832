/*
 * Checks the conversions between doubles, integers, text and dates. The checked casts are tried on
 * both sides of each target's limits, the number texts on rounding ties and near-ties, and dates
 * on the change of reference and on the integer key. Where a conversion has no valid result, the
 * tests expect an absent value.
 */
#include "VentaroCore/NumberConversion.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "VentaroCore/Date.h"
#include "VentaroCore/NumberFormat.h"

namespace ventaro {
namespace number_conversion_test {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(NumberConversion, CheckedCastTruncatesAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(checkedCast<std::int64_t>(2.9), 2);
    EXPECT_EQ(checkedCast<std::int64_t>(-2.9), -2);
    EXPECT_EQ(checkedCast<std::int64_t>(nan), std::nullopt);
    EXPECT_EQ(checkedCast<std::int64_t>(inf), std::nullopt);
    EXPECT_EQ(checkedCast<std::int64_t>(-inf), std::nullopt);
    // The int64 maximum, 2^63 − 1, has no exact double, so 2^63 is the first double above the
    // range.
    EXPECT_EQ(checkedCast<std::int64_t>(9223372036854775808.0), std::nullopt);  // 2^63
    // The range is lopsided: −2^63 itself still fits.
    EXPECT_EQ(checkedCast<std::int64_t>(-9223372036854775808.0), INT64_MIN);
    // Truncation comes before the range check, so 255.5 becomes 255 and fits.
    EXPECT_EQ(checkedCast<std::uint8_t>(255.5), 255);
    EXPECT_EQ(checkedCast<std::uint8_t>(256.0), std::nullopt);
    EXPECT_EQ(checkedCast<std::uint8_t>(-0.5), 0);  // truncates to 0 first
    EXPECT_EQ(checkedCast<std::uint8_t>(-1.0), std::nullopt);
    EXPECT_EQ(checkedCast<int>(2147483647.0), 2147483647);
    EXPECT_EQ(checkedCast<int>(2147483648.0), std::nullopt);
}

TEST(NumberConversion, CheckedRoundGoesHalfAwayFromZero) {
    EXPECT_EQ(checkedRound<int>(2.5), 3);
    EXPECT_EQ(checkedRound<int>(-2.5), -3);
    EXPECT_EQ(checkedRound<int>(2.4999), 2);
    EXPECT_EQ(checkedRound<int>(nan), std::nullopt);
}

TEST(NumberFormat, IsLocaleIndependentAndRoundsCorrectly) {
    EXPECT_EQ(numberFormat::fixed(1.005, 2), "1.00");  // 1.005 is below the half in binary
    EXPECT_EQ(numberFormat::fixed(2.5, 0), "2");       // ties to even, as printf does
    // −0.125 is exact in binary and so a true tie; the even digit 2 wins.
    EXPECT_EQ(numberFormat::fixed(-0.125, 2), "-0.12");
    EXPECT_EQ(numberFormat::fixed(1234567.891, 1), "1234567.9");
    EXPECT_EQ(numberFormat::shortest(0.1), "0.1");
}

TEST(Date, ConvertsBetweenReferencesAndBuildsTheIdentityKey) {
    EXPECT_EQ(Date::fromUnix(978307200.0).secondsSinceReference, 0.0);
    // The two references lie 978307200 seconds apart, so 1.5 on one scale is 978307201.5 on the
    // other.
    EXPECT_EQ((Date{1.5}).unixSeconds(), 978307201.5);
    EXPECT_EQ((Date{1.2345}).identityKey(), 1235);  // 1234.5 rounds away from zero
    EXPECT_EQ((Date{-1.2345}).identityKey(), -1235);
    EXPECT_EQ((Date{1e17}).identityKey(), std::nullopt);  // × 1000 overflows 64 bits
    EXPECT_EQ((Date{nan}).identityKey(), std::nullopt);
    EXPECT_LT(Date{1}, Date{2});
    EXPECT_EQ(Date{5} - Date{2}, 3.0);
}

}  // namespace
}  // namespace ventaro
