#pragma once

// The spoken (screen reader) wording of pressures and durations on every live screen. A value that
// is not finite, or too large to count in whole seconds, is left unspoken (empty text).

#include <string>

namespace ventaro::SpokenValue {

// Below half a hectopascal: "No pressure"; otherwise whole centimetres of water with the direction,
// ", breath-in" for a negative pressure and ", breath-out" otherwise.
std::string pressure(double cmH2O);
// Whole centimetres of water of the magnitude, without a direction.
std::string amount(double cmH2O);
// Whole seconds (halves away from zero) in minutes and seconds with spelled-out units, leaving
// out a part that is zero: "1 minute, 35 seconds", "2 minutes", "0 seconds".
std::string duration(double seconds);

}  // namespace ventaro::SpokenValue
