#pragma once

// Runs one guided training session from its start to its result. On the trainer it resets the
// baseline, zeroes the pressure, builds the flow model and feeds every reading to the pacer and
// the session's recording, on a session time line that stands still while paused. It pauses and
// resumes (by the user, on a trainer loss and return, on system events), zeroes again after a
// long pause or a reconnection, records the oximeter's vital signs on the session's time line,
// adds a recovery after an exercise with breath holds when an oximeter is connected, and runs
// exercises made only of timed segments on a timer when no trainer streams.
//
// Every callback it installs on the trainer, the oximeter, the watch or a timer holds it weakly.
// Pausing, the trainer's loss and return: TrainingControllerPausing.cpp.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "VentaroBluetooth/OximeterDevice.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroCore/BreathPacer.h"
#include "VentaroCore/Durations.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/TimerHandle.h"
#include "VentaroSessions/BreathRecording.h"
#include "VentaroSessions/LiveTrace.h"
#include "VentaroSessions/SessionPause.h"
#include "VentaroSessions/SessionSources.h"
#include "VentaroSessions/SessionTimeline.h"
#include "VentaroSessions/TrainingPhaseLog.h"
#include "VentaroSessions/TrainingResult.h"
#include "VentaroSessions/VitalSigns.h"

namespace ventaro {

class TrainingController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(ventaro::TrainingController::Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(ventaro::BreathPacer pacer READ pacer NOTIFY pacerChanged)
    Q_PROPERTY(ventaro::LiveTrace trace READ trace NOTIFY traceChanged)
    Q_PROPERTY(std::optional<ventaro::TrainingResult> result READ result NOTIFY resultChanged)
    Q_PROPERTY(bool zeroWasUnstable READ zeroWasUnstable NOTIFY zeroWasUnstableChanged)
    Q_PROPERTY(std::optional<ventaro::SessionPause> pauseReason READ pauseReason NOTIFY pauseReasonChanged)
    Q_PROPERTY(ventaro::VitalTrace heartRate READ heartRate NOTIFY heartRateChanged)
    Q_PROPERTY(ventaro::VitalTrace oxygen READ oxygen NOTIFY oxygenChanged)
    Q_PROPERTY(ventaro::VitalTrace perfusion READ perfusion NOTIFY perfusionChanged)
    Q_PROPERTY(std::optional<double> currentHeartRate READ currentHeartRate NOTIFY currentHeartRateChanged)
    Q_PROPERTY(std::optional<double> currentOxygen READ currentOxygen NOTIFY currentOxygenChanged)
    Q_PROPERTY(std::optional<double> currentPerfusion READ currentPerfusion NOTIFY currentPerfusionChanged)
    Q_PROPERTY(bool isRecovering READ isRecovering NOTIFY isRecoveringChanged)
    Q_PROPERTY(
        std::optional<double> recoverySecondsLeft READ recoverySecondsLeft NOTIFY recoverySecondsLeftChanged)
    Q_PROPERTY(bool isTimerOnly READ isTimerOnly NOTIFY isTimerOnlyChanged)
    Q_PROPERTY(
        std::optional<double> personalBest READ personalBest WRITE setPersonalBest NOTIFY personalBestChanged)

public:
    enum class Phase { zeroing, running, finished };
    Q_ENUM(Phase)

    // The latest lung test: vital capacity in litres, the breath-in strength as the positive value
    // it was recorded as, the breath-out strength; each absent without a test.
    struct LungTest {
        std::optional<double> vitalCapacity;
        std::optional<double> maxInspiratoryPressure;
        std::optional<double> maxExpiratoryPressure;
    };

    static constexpr double recoverySeconds = 60;
    // Session time up to which a restart needs no confirmation.
    static constexpr double quickRestartSeconds = 20;
    static constexpr const char* recoveryText = "BREATHE CALMLY";
    static constexpr Seconds timerInterval{0.05};  // the tick of a timer-only session

    // Installs nothing yet. The clock and the trainer object must outlive the controller.
    TrainingController(Clock& clock, VentaroDevice& device, Exercise exercise, TrainingLevel level,
                       std::int64_t durationSec, LungTest lungTest, QObject* parent = nullptr);
    ~TrainingController() override;

    // Set before start.
    void setOximeter(OximeterDevice* oximeter) { sources_.setOximeter(oximeter); }
    void setPersonalBest(std::optional<double> seconds);

    void start();
    // Finishes a running or re-zeroing session with its result; otherwise only detaches.
    void stop();
    void togglePause();
    void pause();
    void resume();
    void enterPause(SessionPause reason);
    // Detaches this controller and returns a new, started one for the same session setup.
    std::unique_ptr<TrainingController> restarted();

    Phase phase() const { return phase_; }
    bool isDone() const { return phase_ == Phase::finished; }
    const BreathPacer& pacer() const { return pacer_; }
    const LiveTrace& trace() const { return recording_.liveTrace(); }
    const std::optional<TrainingResult>& result() const { return result_; }
    bool zeroWasUnstable() const { return zeroWasUnstable_; }
    const std::optional<SessionPause>& pauseReason() const { return pauseReason_; }
    bool isPaused() const { return pauseReason_.has_value(); }
    bool canPause() const { return phase_ == Phase::running && !isPaused(); }
    const VitalTrace& heartRate() const { return vitals_.heartRate(); }
    const VitalTrace& oxygen() const { return vitals_.oxygen(); }
    const VitalTrace& perfusion() const { return vitals_.perfusion(); }
    const std::optional<double>& currentHeartRate() const { return vitals_.currentHeartRate(); }
    const std::optional<double>& currentOxygen() const { return vitals_.currentOxygen(); }
    const std::optional<double>& currentPerfusion() const { return vitals_.currentPerfusion(); }
    bool isRecovering() const { return recoveryEnd_.has_value(); }
    bool isTimerOnly() const { return timeline_.runsOnWallClock(); }
    const std::optional<double>& personalBest() const { return personalBest_; }
    const std::optional<Date>& lastReadingDate() const { return lastReadingDate_; }
    const std::vector<SessionPhase>& phases() const { return phaseLog_.phases(); }
    const Exercise& exercise() const { return pacer_.exercise(); }
    TrainingLevel level() const { return setup_.level; }
    std::int64_t durationSec() const { return setup_.durationSec; }
    const DialSetting& dial() const { return exercise().dials[setup_.level]; }
    // J per breath-in; absent without a work target or without a lung test.
    std::optional<double> targetWork() const;

    // What the player shows of the current instruction.
    std::int64_t instructionIndex() const;
    std::string instruction() const;
    std::optional<double> instructionLength() const;  // s
    std::optional<double> instructionSecondsLeft() const;
    const std::optional<double>& recoverySecondsLeft() const { return recoverySecondsLeft_; }

    bool canRunWithoutTrainer() const { return exercise().isTimedOnly(); }
    bool restartNeedsConfirmation() const { return elapsedSeconds() > quickRestartSeconds; }
    double elapsedSeconds() const { return Seconds(pacedTime()).count(); }
    double remainingSeconds() const;

signals:
    void phaseChanged();
    void pacerChanged();
    void traceChanged();
    void resultChanged();
    void zeroWasUnstableChanged();
    void pauseReasonChanged();
    void heartRateChanged();
    void oxygenChanged();
    void perfusionChanged();
    void currentHeartRateChanged();
    void currentOxygenChanged();
    void currentPerfusionChanged();
    void isRecoveringChanged();
    void recoverySecondsLeftChanged();
    void isTimerOnlyChanged();
    void personalBestChanged();

private:
    // What the session was created with, kept for a restart.
    struct Setup {
        TrainingLevel level;
        std::int64_t durationSec;
        LungTest lungTest;
    };

    void handle(const PressureReading& reading);
    void zero(const PressureReading& reading);
    void pace(const PressureReading& reading, Milliseconds time);
    void startTimer();
    void tick();
    // Logs the phase the session is in at its latest time, or at `time` when that is known.
    void logPhase();
    void logPhase(Milliseconds time);
    void pacerDone();
    bool wantsRecovery() const;
    void finish();
    // Clears what this controller installed on the devices, the timer and the watch.
    void detach();
    void startZeroing();
    void trainerLost();
    void trainerBack();
    void record(const OximeterReading& reading, Date date);
    std::optional<Seconds> sessionTime(Date date) const;
    Milliseconds pacedTime() const { return Milliseconds(pacer_.chapterTime()); }
    // Takes the session trace over: called once, when the session ends.
    TrainingResult makeResult();

    void setPhase(Phase phase);
    void setZeroWasUnstable(bool unstable);
    void setPauseReason(std::optional<SessionPause> reason);
    void updateRecoverySecondsLeft();

    Clock& mainClock_;
    SessionSources sources_;
    Setup setup_;
    Phase phase_ = Phase::zeroing;
    BreathPacer pacer_;
    std::optional<TrainingResult> result_;
    bool zeroWasUnstable_ = false;
    std::optional<SessionPause> pauseReason_;
    SessionTimeline timeline_;
    std::optional<Date> lastReadingDate_;
    BreathRecording recording_;
    VitalSigns vitals_;
    std::optional<Milliseconds> recoveryEnd_;    // on the session time line; present while recovering
    std::optional<double> recoverySecondsLeft_;  // s; follows the session time while recovering
    TrainingPhaseLog phaseLog_;
    std::optional<double> personalBest_;
    TimerHandle timer_;
};

}  // namespace ventaro
