#pragma once

// A clock for tests: time stands still until the test advances it, and timers and posted work run
// only then, on the test's thread, so controllers are tested without waiting. Time is counted in
// whole nanoseconds, so steps like 0.05 s add up exactly.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "VentaroPlatform/Clock.h"

namespace ventaro {

class ManualClock final : public Clock {
public:
    explicit ManualClock(Date start = Date{});

    Date now() const override;
    void post(std::function<void()> work) override;

    // Moves time forward by seconds (finite, not negative). Posted work runs first; then each
    // timer due by the new time fires in the order of its due time, ties in the order the timers
    // were created, with now() at its due time; work posted on the way runs before the next
    // timer. Timers scheduled on the way fire too when they fall due within the step.
    void advance(double seconds);

    // Runs posted work, and the work that it posts, without moving time.
    void runPosted();

private:
    struct Timer {
        std::int64_t interval = 0;  // nanoseconds; 0 for a one-shot timer
        std::shared_ptr<TimerState> state;
        std::shared_ptr<std::function<void()>> work;
    };
    // Due time in nanoseconds since the start, then creation order.
    using TimerKey = std::pair<std::int64_t, std::uint64_t>;

    TimerHandle schedule(double seconds, bool repeats, std::function<void()> work) override;
    bool fireNextDue(std::int64_t until);

    Date start_;
    std::int64_t elapsed_ = 0;  // nanoseconds since start_
    std::uint64_t created_ = 0;
    std::map<TimerKey, Timer> timers_;
    std::deque<std::function<void()>> posted_;
    bool running_ = false;
};

}  // namespace ventaro
