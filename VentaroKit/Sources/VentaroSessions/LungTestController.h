#pragma once

// Runs the three-step lung test on the trainer and produces its result. For each step the user
// sets the trainer's dials, the trainer is zeroed, then the step measures its breaths on a step
// time line that stands still while paused. It handles a pause by the user, a lost and returned
// trainer, and zeroing again after a long pause. It has no timer: only calls from the screen,
// trainer readings and the trainer watch move it on.
//
// Every callback it installs on the trainer or the watch holds it weakly.

#include <map>
#include <memory>
#include <optional>

#include <QObject>

#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroCore/Date.h"
#include "VentaroCore/LungTestResult.h"
#include "VentaroCore/LungTestStep.h"
#include "VentaroCore/LungTestStepRun.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroSessions/LiveTrace.h"
#include "VentaroSessions/SessionPause.h"
#include "VentaroSessions/SessionTimeline.h"
#include "VentaroSessions/TrainerWatch.h"

namespace ventaro {

class LungTestController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(ventaro::LungTestController::Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(std::optional<ventaro::LungTestStepRun> run READ run NOTIFY runChanged)
    Q_PROPERTY(ventaro::LiveTrace trace READ trace NOTIFY traceChanged)
    Q_PROPERTY(std::optional<ventaro::LungTestResult> result READ result NOTIFY resultChanged)
    Q_PROPERTY(bool zeroWasUnstable READ zeroWasUnstable NOTIFY zeroWasUnstableChanged)
    Q_PROPERTY(std::optional<ventaro::SessionPause> pauseReason READ pauseReason NOTIFY pauseReasonChanged)
    Q_PROPERTY(std::optional<ventaro::Date> finishedAt READ finishedAt NOTIFY finishedAtChanged)

public:
    // Where the test stands; every case but finished belongs to a step.
    struct Phase {
        enum class Kind { setDial, zeroing, running, finished };
        Kind kind = Kind::setDial;
        LungTestStep step = LungTestStep::breathOutStrength;

        static Phase setDial(LungTestStep step) { return {Kind::setDial, step}; }
        static Phase zeroing(LungTestStep step) { return {Kind::zeroing, step}; }
        static Phase running(LungTestStep step) { return {Kind::running, step}; }
        static Phase finished() { return {Kind::finished, LungTestStep::lungCapacity}; }

        friend bool operator==(const Phase& a, const Phase& b) {
            return a.kind == b.kind && (a.kind == Kind::finished || a.step == b.step);
        }
    };

    static constexpr double traceWindow = 10;  // s

    // Installs nothing yet. The clock and the trainer object must outlive the controller.
    LungTestController(Clock& clock, VentaroDevice& device, QObject* parent = nullptr);
    ~LungTestController() override;

    // Zeroes the trainer for the step whose dials are set, when the trainer streams.
    void startStep();
    void togglePause();
    void pause();
    // Ends a pause by the user or one after the trainer came back.
    void resume();
    // Back to setting the dials of the current step.
    void retryStep();
    // Forgets the whole test and begins again with the first step.
    void restart();
    // Detaches from the trainer; the state stays for the screen.
    void cancel();

    const Phase& phase() const { return phase_; }
    std::optional<LungTestStep> currentStep() const;
    const std::optional<LungTestStepRun>& run() const { return run_; }
    const LiveTrace& trace() const { return trace_; }
    const std::optional<LungTestResult>& result() const { return result_; }
    bool zeroWasUnstable() const { return zeroWasUnstable_; }
    const std::optional<SessionPause>& pauseReason() const { return pauseReason_; }
    const std::optional<Date>& finishedAt() const { return finishedAt_; }
    bool isPaused() const { return pauseReason_.has_value(); }
    bool canPause() const { return phase_.kind == Phase::Kind::running && !isPaused(); }
    const std::map<LungTestStep, LungTestStepRun>& completed() const { return completed_; }

signals:
    void phaseChanged();
    void runChanged();
    void traceChanged();
    void resultChanged();
    void zeroWasUnstableChanged();
    void pauseReasonChanged();
    void finishedAtChanged();

private:
    void handle(const PressureReading& reading);
    void zero(const PressureReading& reading, LungTestStep step);
    void measure(const PressureReading& reading, LungTestStep step);
    void finish(LungTestStep step, const LungTestStepRun& run);
    void enterPause(SessionPause reason);
    void trainerLost();
    void trainerBack();
    void clearPause();
    void restartZeroing();
    void stopWatch();
    void clearReadingCallback() { device_.setOnReading({}); }

    void setPhase(Phase phase);
    void setPauseReason(std::optional<SessionPause> reason);

    Clock& clock_;
    VentaroDevice& device_;
    Phase phase_;
    std::optional<LungTestStepRun> run_;
    LiveTrace trace_{traceWindow};
    std::optional<LungTestResult> result_;
    bool zeroWasUnstable_ = false;
    std::map<LungTestStep, LungTestStepRun> completed_;
    std::optional<SessionPause> pauseReason_;
    std::optional<Date> finishedAt_;
    SessionTimeline timeline_;  // the zeroing, the flow model and the step time of the current step
    std::unique_ptr<TrainerWatch> watch_;  // kept across steps
};

}  // namespace ventaro
