#pragma once

// Session time in ms from raw time stamps (trainer sample times or timer ticks): stands still while
// paused, continues one step after a resume, and re-anchors when the raw clock jumps backwards.

#include <optional>

namespace ventaro {

class SessionClock {
public:
    static constexpr double rezeroAfter = 30;  // s of pause after which the trainer is zeroed again

    explicit SessionClock(double step) : step_(step) {}

    void start(double raw);
    // The session time for a raw time, or nothing while paused.
    std::optional<double> time(double raw);
    void pause() { isPaused_ = true; }
    void resume();

    static bool needsRezero(double pausedSeconds, bool trainerReconnected);

    bool isPaused() const { return isPaused_; }
    std::optional<double> elapsed() const { return elapsed_; }
    std::optional<double> offset() const { return offset_; }
    std::optional<double> lastRaw() const { return lastRaw_; }
    double step() const { return step_; }

    friend bool operator==(const SessionClock&, const SessionClock&) = default;

private:
    bool isPaused_ = false;
    std::optional<double> elapsed_;
    std::optional<double> offset_;  // raw time of session time 0 in the current run
    std::optional<double> lastRaw_;
    double step_;  // typical raw interval, used to continue after re-anchoring
};

}  // namespace ventaro
