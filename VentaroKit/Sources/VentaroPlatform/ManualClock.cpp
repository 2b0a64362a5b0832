/*
 * Runs posted work and timers on the caller's thread while advance() moves time forward. timers_
 * is sorted by due time and then creation number, so its first entry is the next to fire. Each
 * round of advance() empties posted_ and then fires one timer, until none is due by the target
 * time. Work may post, schedule and cancel on the way, but must not advance the clock.
 */
#include "VentaroPlatform/ManualClock.h"

#include <cmath>
#include <stdexcept>

#include "VentaroCore/NumberConversion.h"

namespace ventaro {
namespace {

// Rounds to the nearest nanosecond: 0.05 becomes 50000000 and 1e-12 becomes 0. NaN and values too
// large for 64 bits are refused.
std::int64_t nanoseconds(double seconds) {
    const auto value = checkedRound<std::int64_t>(seconds * 1e9);
    if (!value) throw std::invalid_argument("A time step must be a finite number of seconds");
    return *value;
}

// Marks the clock as running its work; clears the mark however that work ends, so a test may go
// on after an exception.
class RunningScope {
public:
    explicit RunningScope(bool& running) : running_(running) {
        // Thrown before the mark is set; the destructor of this scope then does not run, so the
        // outer run keeps its mark.
        if (running_) throw std::logic_error("The manual clock cannot be advanced from work it runs");
        running_ = true;
    }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;
    ~RunningScope() { running_ = false; }

private:
    bool& running_;
};

}  // namespace

ManualClock::ManualClock(Date start) : start_(start) {}

Date ManualClock::now() const {
    return start_ + static_cast<double>(elapsed_) / 1e9;
}

void ManualClock::post(std::function<void()> work) {
    if (!work) throw std::invalid_argument("Posted work must not be empty");
    posted_.push_back(std::move(work));
}

TimerHandle ManualClock::schedule(double seconds, bool repeats, std::function<void()> work) {
    const std::int64_t step = nanoseconds(seconds);
    // A step of 0 would put the timer back at the same due time for ever, and advance() would not
    // end.
    if (repeats && step <= 0)
        throw std::invalid_argument("A repeating timer's interval is below a nanosecond");
    auto state = std::make_shared<TimerState>();
    const TimerKey key{elapsed_ + step, created_++};
    timers_.emplace(
        key, Timer{repeats ? step : 0, state, std::make_shared<std::function<void()>>(std::move(work))});
    return TimerHandle(state);
}

void ManualClock::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument("A clock moves forward by a finite number of seconds, not negative");
    const std::int64_t until = elapsed_ + nanoseconds(seconds);
    RunningScope scope(running_);
    while (true) {
        while (!posted_.empty()) {
            // Taken off the queue before it runs, so work that throws is not run again by the next
            // advance().
            auto work = std::move(posted_.front());
            posted_.pop_front();
            work();
        }
        if (!fireNextDue(until)) break;
    }
    // Covers the time after the last timer. If work throws, this is skipped and the clock stays at
    // the time reached.
    elapsed_ = until;
}

void ManualClock::runPosted() {
    advance(0);
}

bool ManualClock::fireNextDue(std::int64_t until) {
    while (!timers_.empty() && !timers_.begin()->second.state->active) timers_.erase(timers_.begin());
    if (timers_.empty() || timers_.begin()->first.first > until) return false;

    auto node = timers_.extract(timers_.begin());
    // A copy, because the node may be moved back into the map below; it also keeps the work alive
    // while it runs.
    const Timer timer = node.mapped();
    elapsed_ = node.key().first;
    if (timer.interval > 0) {
        // Counts from the due time and keeps the creation number, so the rate does not drift and
        // ties keep their order.
        node.key().first += timer.interval;
        timers_.insert(std::move(node));
    } else {
        // Cleared before the work runs, so the work already sees its own timer as finished.
        timer.state->active = false;
    }
    (*timer.work)();
    return true;
}

}  // namespace ventaro
