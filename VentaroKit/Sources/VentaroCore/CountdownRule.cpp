/*
 * Rounds the seconds left up to a whole tick, so 2.1 gives 3, while 3.2 gives 4 and stays silent.
 */
#include "VentaroCore/CountdownRule.h"

#include <cmath>
#include <cstdint>

#include "VentaroCore/NumberConversion.h"

namespace ventaro::CountdownRule {

std::optional<int> tick(double secondsLeft, double phaseLength) {
    // The negated comparisons also turn away NaN.
    if (!(phaseLength >= minimumPhaseSeconds) || !(secondsLeft > 0)) return std::nullopt;
    const std::optional<std::int64_t> whole = checkedCast<std::int64_t>(std::ceil(secondsLeft));
    if (!whole || *whole > seconds) return std::nullopt;
    return static_cast<int>(*whole);
}

}  // namespace ventaro::CountdownRule
