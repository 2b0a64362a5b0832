#pragma once

// Sines of many angles at once, for the audio render thread where the library sine is too slow
// for sixteen oscillators per sample. Within a few units in the last place of std::sin; for huge
// angles the reduction loses about as much as the angle itself already carries from its own
// rounding. Only arithmetic: no allocation, no lock.

#include <span>

namespace ventaro::fastSine {

// out[i] = sin(angles[i]); out must be at least as long as angles.
void sines(std::span<const double> angles, std::span<double> out) noexcept;

}  // namespace ventaro::fastSine
