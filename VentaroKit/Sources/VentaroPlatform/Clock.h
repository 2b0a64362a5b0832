#pragma once

// The current time and the main thread's timers and queue. Everything scheduled here runs on the
// main thread; QtClock is the app's clock, ManualClock lets tests move time by hand.

#include <functional>

#include "VentaroCore/Date.h"
#include "VentaroPlatform/TimerHandle.h"

namespace ventaro {

class Clock {
public:
    virtual ~Clock() = default;

    virtual Date now() const = 0;

    // Runs work on the main thread after the work in hand, in the order posted.
    virtual void post(std::function<void()> work) = 0;

    // Runs work once after delaySeconds (finite, not negative). Throws std::invalid_argument on a
    // bad delay or empty work.
    [[nodiscard]] TimerHandle scheduleOnce(double delaySeconds, std::function<void()> work);

    // Runs work every intervalSeconds (finite, positive), on a fixed rate from now. Throws
    // std::invalid_argument on a bad interval or empty work.
    [[nodiscard]] TimerHandle scheduleRepeating(double intervalSeconds, std::function<void()> work);

protected:
    // Called with checked arguments.
    virtual TimerHandle schedule(double seconds, bool repeats, std::function<void()> work) = 0;
};

}  // namespace ventaro
