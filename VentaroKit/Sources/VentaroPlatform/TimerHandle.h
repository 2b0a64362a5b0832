#pragma once

// The owner's hold on a scheduled timer or delayed work item. Cancelling, replacing or destroying
// the handle stops the timer, so a timer never outlives the object that keeps its handle.

#include <functional>
#include <memory>
#include <utility>

namespace ventaro {

// Shared by a clock and the handle of one of its timers: whether the timer may still fire.
struct TimerState {
    bool active = true;
    // Set by the clock while it holds the timer: frees it at once on cancelling, so timers that
    // are cancelled long before they fall due never pile up in the clock.
    std::function<void()> stop;
};

class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<TimerState> state) : state_(std::move(state)) {}
    TimerHandle(TimerHandle&& other) noexcept = default;
    TimerHandle& operator=(TimerHandle&& other) noexcept {
        if (this != &other) {
            cancel();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    ~TimerHandle() { cancel(); }

    void cancel() {
        if (state_ && state_->active) {
            state_->active = false;
            if (auto stop = std::exchange(state_->stop, nullptr)) stop();
        }
        state_.reset();
    }

    // A repeating timer until cancelled; a one-shot timer until cancelled or fired.
    bool isActive() const { return state_ && state_->active; }

private:
    std::shared_ptr<TimerState> state_;
};

}  // namespace ventaro
