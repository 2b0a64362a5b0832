#pragma once

// Times in session code: chrono durations over double, because sample times and session times
// carry fractions of a millisecond.

#include <chrono>

namespace ventaro {

using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::duration<double, std::milli>;

}  // namespace ventaro
