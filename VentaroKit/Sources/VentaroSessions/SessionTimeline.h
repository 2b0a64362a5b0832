#pragma once

// A session's time line. On the trainer it zeroes the trainer first, then converts pressures to
// flows with the model of the zero found and gives each reading its session time; a session
// without a trainer takes its time from the wall clock. The session time stands still while
// paused. A running session may zero the trainer again after a pause (re-zeroing): its time then
// goes on where it stopped once the new zero is found.

#include <optional>
#include <string>

#include "VentaroBluetooth/PressureReading.h"
#include "VentaroCore/Date.h"
#include "VentaroCore/DialSetting.h"
#include "VentaroCore/Durations.h"
#include "VentaroCore/FlowModel.h"
#include "VentaroCore/SessionClock.h"
#include "VentaroCore/Zeroing.h"

namespace ventaro {

class SessionTimeline {
public:
    static constexpr Milliseconds step{50};  // the trainer's typical sample interval

    // A new zeroing; a re-zeroing in progress stays one.
    void restartZeroing() { zeroing_ = Zeroing::forSession(); }
    // A new zeroing of a running session.
    void rezero();
    bool isRezeroing() const { return isRezeroing_; }

    // One trainer reading while zeroing. Once the zero is found it builds the flow model for the
    // trainer's firmware and name and the dial, starts the session time at this reading (or
    // resumes it after a re-zeroing) and returns the zeroing's result.
    std::optional<Zeroing::Result> zero(const PressureReading& reading, const std::string& firmwareMajor,
                                        const std::optional<std::string>& deviceName,
                                        const DialSetting& dial);
    // The model of the last zero found.
    const std::optional<FlowModel>& flow() const { return flow_; }
    // The session time of a trainer reading; absent while paused.
    std::optional<Milliseconds> time(const PressureReading& reading);

    // Without a trainer the session time runs from `now` on.
    void startOnWallClock(Date now);
    bool runsOnWallClock() const { return wallClockStart_.has_value(); }
    // The session time at `now` of a session on the wall clock; absent while paused.
    std::optional<Milliseconds> time(Date now);

    // The session time of the latest reading or tick; absent before the first.
    std::optional<Milliseconds> elapsed() const;

    // Stops the session time. Of overlapping pauses the first one's start is kept.
    void pause(Date now);
    // Forgets the pause; true when it lasted long enough that the trainer must be zeroed again.
    bool endPause(Date now);
    // Lets the session time go on after a pause.
    void resume() { clock_.resume(); }
    // Stops the session time for good, leaving any pause as it is.
    void stop() { clock_.pause(); }

private:
    Zeroing zeroing_ = Zeroing::forSession();
    std::optional<FlowModel> flow_;
    bool isRezeroing_ = false;
    SessionClock clock_{step.count()};
    std::optional<Date> wallClockStart_;
    std::optional<Date> pausedAt_;
};

}  // namespace ventaro
