#pragma once

// Turning the Qt event loop in tests that wait for sockets, daemons or posted work.

#include <functional>

namespace ventaro::test {

// Turns the event loop until the condition holds or ten seconds pass; false on the time-out.
bool spinUntil(const std::function<bool()>& condition);
// Turns the event loop for a short while and at least twenty times, for "nothing more happens"
// checks and for short exchanges of posted work.
void spinBriefly();

}  // namespace ventaro::test
