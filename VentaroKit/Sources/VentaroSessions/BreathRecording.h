#pragma once

// What a paced session keeps of each trainer sample it paced: the breath log, the stored session
// trace, the live trace of the last 10 s, the breath work and the mean power of the samples with
// flow.

#include <cstdint>
#include <optional>
#include <utility>

#include "VentaroCore/BreathLog.h"
#include "VentaroCore/BreathWorkTracker.h"
#include "VentaroCore/Durations.h"
#include "VentaroCore/LungState.h"
#include "VentaroCore/SessionTrace.h"
#include "VentaroSessions/LiveTrace.h"

namespace ventaro {

class BreathRecording {
public:
    static constexpr double traceRate = 10;  // session trace points a second

    // Room for the session trace of a session of about `expectedSeconds` is taken at once, so
    // that a running session does not move its trace while it grows.
    explicit BreathRecording(double expectedSeconds = 0);

    // One sample, after the pacer took it: flow in L/s, pressure in hPa above the zero, the lung
    // state as the pacer left it, the time on the session clock.
    void record(const LungState& lung, double flow, double pressure, Milliseconds time);

    const BreathLog& breathLog() const { return breathLog_; }
    const SessionTrace& sessionTrace() const { return sessionTrace_; }
    // Hands the session trace over at the end of the session, leaving an empty one.
    SessionTrace takeSessionTrace() {
        return std::exchange(sessionTrace_, SessionTrace::withRate(traceRate));
    }
    const LiveTrace& liveTrace() const { return liveTrace_; }
    const BreathWorkTracker& work() const { return work_; }
    // Absent before a sample with flow.
    std::optional<double> averagePower() const;

private:
    BreathLog breathLog_;
    SessionTrace sessionTrace_ = SessionTrace::withRate(traceRate);
    LiveTrace liveTrace_{10};
    BreathWorkTracker work_{200};
    std::optional<Milliseconds> lastTime_;  // of the previous sample handed to the work tracker
    double powerSum_ = 0;
    std::int64_t powerCount_ = 0;
};

}  // namespace ventaro
