/*
 * Checks the spoken texts with tables of inputs, concentrating on rounding edges, signs and values
 * that must stay silent.
 */
#include "VentaroUI/SpokenValue.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(SpokenValue, PressureBelowHalfAHectopascalIsNoPressure) {
    // Inputs are in centimeters of water, so 0.5 still lies below the half-hectopascal limit; the
    // two long decimals sit just on either side of it.
    const std::pair<double, std::string> cases[] = {
        {0, "No pressure"},
        {0.5, "No pressure"},
        {-0.5, "No pressure"},
        {0.50987214445, "No pressure"},
        {0.50987214446, "1 centimeters of water, breath-out"},
        {0.51, "1 centimeters of water, breath-out"},
        {-0.51, "1 centimeters of water, breath-in"},
        {-12.4, "12 centimeters of water, breath-in"},
        {30.5, "30 centimeters of water, breath-out"},  // the format rounds half to even
        {nan, ""},
        {-infinity, ""},
    };
    for (const auto& [value, spoken] : cases) EXPECT_EQ(SpokenValue::pressure(value), spoken) << value;
}

TEST(SpokenValue, AmountHasNoDirection) {
    // Rounding works on the magnitude, and amount() has no silent range, so 0.2 is spoken as 0.
    EXPECT_EQ(SpokenValue::amount(-24.6), "25 centimeters of water");
    EXPECT_EQ(SpokenValue::amount(0.2), "0 centimeters of water");
    EXPECT_EQ(SpokenValue::amount(infinity), "");
}

TEST(SpokenValue, DurationInMinutesAndSecondsLeavingOutZeroParts) {
    // Rounding precedes the split: 59.5 becomes 60 and reads as a minute. The last two finite
    // inputs lie outside the int64 range and give empty text.
    const std::pair<double, std::string> cases[] = {
        {95, "1 minute, 35 seconds"},
        {120, "2 minutes"},
        {59.5, "1 minute"},
        {90.5, "1 minute, 31 seconds"},
        {1, "1 second"},
        {0.4, "0 seconds"},
        {7260, "121 minutes"},
        {-61, "minus 1 minute, 1 second"},
        {nan, ""},
        {1e300, ""},
        {-9.3e18, ""},
    };
    for (const auto& [value, spoken] : cases) EXPECT_EQ(SpokenValue::duration(value), spoken) << value;
}

}  // namespace
}  // namespace ventaro
