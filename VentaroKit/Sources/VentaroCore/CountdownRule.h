#pragma once

// The 3-2-1 countdown at the end of a timed step. Short steps never count down, so a quick
// breath rhythm is not drowned in ticks.

#include <optional>

namespace ventaro::CountdownRule {

inline constexpr double minimumPhaseSeconds = 5.0;
inline constexpr int seconds = 3;  // the countdown covers the last three seconds

// The tick (3, 2 or 1) for the seconds left, the seconds rounded up; absent before the last three
// seconds, at 0, in a step shorter than minimumPhaseSeconds, and for values that are not finite.
std::optional<int> tick(double secondsLeft, double phaseLength);

}  // namespace ventaro::CountdownRule
