#pragma once

// The one checked way from a double to an integer: NaN, infinities and values out of the target's
// range give an absent value instead of undefined behaviour.

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace ventaro {

// Truncates toward zero, as a plain integer conversion would.
template <std::integral Int>
std::optional<Int> checkedCast(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double truncated = std::trunc(value);
    // Bounds as doubles: min is a power of two (exact); max + 1 is a power of two (exact).
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double upperExclusive =
        (static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1)) * 2.0;
    if (truncated < lower || truncated >= upperExclusive) return std::nullopt;
    return static_cast<Int>(truncated);
}

// Rounds half away from zero first.
template <std::integral Int>
std::optional<Int> checkedRound(double value) {
    return checkedCast<Int>(std::round(value));
}

}  // namespace ventaro
