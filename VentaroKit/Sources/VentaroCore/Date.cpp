/*
 * Reads the system clock into a Date and derives a whole-number key from one.
 */
#include "VentaroCore/Date.h"

#include <chrono>

#include "VentaroCore/NumberConversion.h"

namespace ventaro {

Date Date::now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return fromUnix(std::chrono::duration<double>(sinceEpoch).count());
}

// 1.2346 seconds become 1234.6 milliseconds and the key 1235.
std::optional<std::int64_t> Date::identityKey() const {
    return checkedRound<std::int64_t>(secondsSinceReference * 1000.0);
}

}  // namespace ventaro
