/*
 * Checks the grade at and just below the bounds, and the conversion between grades and their
 * words.
 */
#include "VentaroCore/BreathingQuality.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

// The bounds belong to the better grade: 0.95 is still perfect and 0.949 only good.
TEST(BreathingQuality, WordForACompliance) {
    const std::pair<double, BreathingQuality> cases[] = {
        {1, BreathingQuality::perfect},
        {0.95, BreathingQuality::perfect},
        {0.949, BreathingQuality::good},
        {0.75, BreathingQuality::good},
        {0.5, BreathingQuality::fair},
        {0.4999, BreathingQuality::poor},
        {0, BreathingQuality::poor},
        {-0.1, BreathingQuality::unknown},
        {std::numeric_limits<double>::quiet_NaN(), BreathingQuality::unknown},
    };
    for (const auto& [compliance, quality] : cases)
        EXPECT_EQ(breathingQuality(compliance), quality) << compliance;
}

TEST(BreathingQuality, RawValuesMatchExactly) {
    EXPECT_EQ(rawValue(BreathingQuality::fair), "Fair");
    EXPECT_EQ(fromRaw<BreathingQuality>("Unknown"), BreathingQuality::unknown);
    // Lookup is case-sensitive, so a lower-case word finds no grade instead of a near match.
    EXPECT_EQ(fromRaw<BreathingQuality>("perfect"), std::nullopt);
}

}  // namespace
}  // namespace ventaro
