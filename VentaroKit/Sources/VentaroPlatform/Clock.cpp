/*
 * Checks the arguments of both kinds of timer before handing them to the one virtual schedule, so
 * each clock implementation can rely on them.
 */
#include "VentaroPlatform/Clock.h"

#include <cmath>
#include <stdexcept>

namespace ventaro {

TimerHandle Clock::scheduleOnce(double delaySeconds, std::function<void()> work) {
    // The finite test is needed for NaN, which is not less than 0 and would pass the second test.
    // A delay of 0 is allowed.
    if (!std::isfinite(delaySeconds) || delaySeconds < 0)
        throw std::invalid_argument("A timer's delay must be a finite number of seconds, not negative");
    if (!work) throw std::invalid_argument("A timer needs work to run");
    return schedule(delaySeconds, false, std::move(work));
}

TimerHandle Clock::scheduleRepeating(double intervalSeconds, std::function<void()> work) {
    // Unlike a single delay, 0 is refused: a timer repeating every 0 seconds would never let time
    // move on.
    if (!std::isfinite(intervalSeconds) || intervalSeconds <= 0)
        throw std::invalid_argument(
            "A repeating timer's interval must be a finite, positive number of seconds");
    if (!work) throw std::invalid_argument("A timer needs work to run");
    return schedule(intervalSeconds, true, std::move(work));
}

}  // namespace ventaro
