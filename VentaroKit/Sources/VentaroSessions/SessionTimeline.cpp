/*
 * Feeds one SessionClock from either trainer timestamps or the wall clock, and passes its times on
 * as Milliseconds. Readings go to zero() until it returns a result, which also sets the flow model
 * and lets the clock run; after that time() places them.
 */
#include "VentaroSessions/SessionTimeline.h"

#include <utility>

namespace ventaro {
namespace {

// Trainer sample times count from 1970 like the trainer's own clock.
Milliseconds rawTime(const PressureReading& reading) {
    return Seconds(reading.timestamp.unixSeconds());
}

std::optional<Milliseconds> milliseconds(std::optional<double> value) {
    if (!value) return std::nullopt;
    return Milliseconds(*value);
}

}  // namespace

void SessionTimeline::rezero() {
    isRezeroing_ = true;
    restartZeroing();
}

std::optional<Zeroing::Result> SessionTimeline::zero(const PressureReading& reading,
                                                     const std::string& firmwareMajor,
                                                     const std::optional<std::string>& deviceName,
                                                     const DialSetting& dial) {
    std::optional<Zeroing::Result> found = zeroing_.push(reading.pressure);
    if (!found) return std::nullopt;
    flow_.emplace(firmwareMajor, deviceName, found->zero, dial);
    // Reads and clears the flag in one step. Resuming keeps the session time reached so far, where
    // start() would begin a new one.
    if (std::exchange(isRezeroing_, false))
        clock_.resume();
    else
        clock_.start(rawTime(reading).count());
    return found;
}

std::optional<Milliseconds> SessionTimeline::time(const PressureReading& reading) {
    return milliseconds(clock_.time(rawTime(reading).count()));
}

void SessionTimeline::startOnWallClock(Date now) {
    wallClockStart_ = now;
    // Starts at 0 because time(Date) passes the milliseconds since wallClockStart_: 2.5 s later it
    // passes 2500.
    clock_.start(0);
}

std::optional<Milliseconds> SessionTimeline::time(Date now) {
    if (!wallClockStart_) return std::nullopt;
    return milliseconds(clock_.time(Milliseconds(Seconds(now - *wallClockStart_)).count()));
}

std::optional<Milliseconds> SessionTimeline::elapsed() const {
    return milliseconds(clock_.elapsed());
}

void SessionTimeline::pause(Date now) {
    clock_.pause();
    // Pauses at 10 s and 40 s that end at 70 s count as 60 s, not 30.
    if (!pausedAt_) pausedAt_ = now;
}

bool SessionTimeline::endPause(Date now) {
    // Measured before the reset below; without a pause the result is false. The clock stays
    // stopped until resume() or a completed re-zeroing.
    const bool wasLong = pausedAt_ && SessionClock::needsRezero(now - *pausedAt_, false);
    pausedAt_.reset();
    return wasLong;
}

}  // namespace ventaro
