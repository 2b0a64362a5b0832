#pragma once

// The trainer's raw battery value as a rough percentage, by firmware generation.

#include <string_view>

namespace ventaro::Battery {

// Firmware 2's value maps to steps of 20; firmware 1's small level follows its own curve and is
// returned unchanged outside it.
int estimatedPercent(int rawValue, std::string_view firmwareMajor);

}  // namespace ventaro::Battery
