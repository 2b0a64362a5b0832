#include "VentaroCore/NumberFormat.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ventaro {
namespace {

// The quick path for small values must give exactly what the general algorithm gives: values
// across the whole double range, values near a rounding half, and exact halves.
TEST(NumberFormat, FixedMatchesTheGeneralAlgorithm) {
    std::mt19937_64 random(66);
    for (int i = 0; i < 200000; ++i) {
        const int decimals = i % 7;
        double value = 0;
        switch (i % 4) {
        case 0: value = std::bit_cast<double>(random()); break;
        case 1: value = std::uniform_real_distribution<double>(-2000, 2000)(random); break;
        case 2:  // a rounding half in decimal, stored just below or above it
            value = static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) * 5 /
                    std::pow(10, decimals + 1);
            break;
        default:  // exact binary fractions, some of them exact halves
            value = std::ldexp(static_cast<double>(random() % (std::uint64_t{1} << 50)),
                               -static_cast<int>(random() % 60));
        }
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(numberFormat::fixed(value, decimals), fmt::format("{:.{}f}", value, decimals))
            << fmt::format("{:.17g} with {} decimals", value, decimals);
    }
}

TEST(NumberFormat, AppendFixedAddsToTheText) {
    std::string text = "t=";
    numberFormat::appendFixed(text, 0.125, 2);
    numberFormat::appendFixed(text, -1e12, 1);
    EXPECT_EQ(text, "t=0.12-1000000000000.0");
}

}  // namespace
}  // namespace ventaro
