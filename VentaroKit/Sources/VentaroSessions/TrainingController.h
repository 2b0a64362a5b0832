#pragma once

// Runs one guided training session from its start to its result. On the trainer it resets the
// baseline, zeroes the pressure, builds the flow model and feeds every reading to the pacer, the
// breath log, the traces and the breath-work tracker, on a session clock that stands still while
// paused. It pauses and resumes (by the user, on a trainer loss and return, on system events),
// zeroes again after a long pause or a reconnection, records the oximeter's vital signs on the
// session's time line, adds a recovery after an exercise with breath holds when an oximeter is
// connected, and runs exercises made only of timed segments on a timer when no trainer streams.
//
// Every callback it installs on the trainer, the oximeter, the watch or a timer holds it weakly.
// Pausing, the trainer's loss and return: TrainingControllerPausing.cpp. Vital signs:
// TrainingControllerVitals.cpp.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QPointer>

#include "VentaroBluetooth/OximeterDevice.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroCore/BreathLog.h"
#include "VentaroCore/BreathPacer.h"
#include "VentaroCore/BreathWorkTracker.h"
#include "VentaroCore/FlowModel.h"
#include "VentaroCore/SessionClock.h"
#include "VentaroCore/SessionTrace.h"
#include "VentaroCore/VitalTrace.h"
#include "VentaroCore/Zeroing.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/TimerHandle.h"
#include "VentaroSessions/LiveTrace.h"
#include "VentaroSessions/SessionPause.h"
#include "VentaroSessions/TrainerWatch.h"
#include "VentaroSessions/TrainingPhaseLog.h"
#include "VentaroSessions/TrainingResult.h"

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
    static constexpr double timerInterval = 0.05;  // s, the tick of a timer-only session

    // Installs nothing yet. The clock and the trainer object must outlive the controller.
    TrainingController(Clock& clock, VentaroDevice& device, Exercise exercise, TrainingLevel level,
                       std::int64_t durationSec, LungTest lungTest, QObject* parent = nullptr);
    ~TrainingController() override;

    // Set before start.
    void setOximeter(OximeterDevice* oximeter) { oximeter_ = oximeter; }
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
    const LiveTrace& trace() const { return trace_; }
    const std::optional<TrainingResult>& result() const { return result_; }
    bool zeroWasUnstable() const { return zeroWasUnstable_; }
    const std::optional<SessionPause>& pauseReason() const { return pauseReason_; }
    bool isPaused() const { return pauseReason_.has_value(); }
    bool canPause() const { return phase_ == Phase::running && !isPaused(); }
    const VitalTrace& heartRate() const { return heartRate_; }
    const VitalTrace& oxygen() const { return oxygen_; }
    const VitalTrace& perfusion() const { return perfusion_; }
    const std::optional<double>& currentHeartRate() const { return currentHeartRate_; }
    const std::optional<double>& currentOxygen() const { return currentOxygen_; }
    const std::optional<double>& currentPerfusion() const { return currentPerfusion_; }
    bool isRecovering() const { return isRecovering_; }
    bool isTimerOnly() const { return isTimerOnly_; }
    const std::optional<double>& personalBest() const { return personalBest_; }
    const std::optional<Date>& lastReadingDate() const { return lastReadingDate_; }
    const std::vector<SessionPhase>& phases() const { return phaseLog_.phases(); }
    const Exercise& exercise() const { return pacer_.exercise(); }
    TrainingLevel level() const { return level_; }
    std::int64_t durationSec() const { return durationSec_; }
    const DialSetting& dial() const { return dial_; }
    const std::optional<double>& targetWork() const { return targetWork_; }

    // What the player shows of the current instruction.
    std::int64_t instructionIndex() const;
    std::string instruction() const;
    std::optional<double> instructionLength() const;  // s
    std::optional<double> instructionSecondsLeft() const;
    std::optional<double> recoverySecondsLeft() const;

    bool canRunWithoutTrainer() const { return exercise().isTimedOnly(); }
    bool restartNeedsConfirmation() const { return elapsedSeconds() > quickRestartSeconds; }
    double elapsedSeconds() const { return pacer_.chapterTime() / 1000; }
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
    void isTimerOnlyChanged();
    void personalBestChanged();

private:
    void handle(const PressureReading& reading);
    void zero(const PressureReading& reading, double raw);
    void pace(const PressureReading& reading, double time);
    void startTimer();
    void tick();
    void logPhase();
    void pacerDone();
    bool wantsRecovery() const;
    void finish();
    // Clears what this controller installed on the devices, the timer and the watch.
    void detach();
    void startZeroing();
    void trainerLost();
    void trainerBack();
    void record(const OximeterReading& reading, Date date);
    void recordVital(double value, Date date, VitalTrace& trace, std::optional<double>& current,
                     void (TrainingController::*traceSignal)(), void (TrainingController::*currentSignal)());
    std::optional<double> sessionSeconds(Date date) const;
    TrainingResult makeResult() const;

    template <class T>
    void assign(T& field, T value, void (TrainingController::*changed)());
    void setPhase(Phase phase);
    void setZeroWasUnstable(bool unstable);
    void setPauseReason(std::optional<SessionPause> reason);
    void setIsRecovering(bool recovering);
    void setIsTimerOnly(bool timerOnly);
    void setCurrent(std::optional<double>& field, double value, void (TrainingController::*changed)());

    Clock& mainClock_;
    VentaroDevice& device_;
    TrainingLevel level_;
    std::int64_t durationSec_;
    DialSetting dial_;
    LungTest lungTest_;
    std::optional<double> targetWork_;
    Phase phase_ = Phase::zeroing;
    BreathPacer pacer_;
    LiveTrace trace_{10};
    std::optional<TrainingResult> result_;
    bool zeroWasUnstable_ = false;
    Zeroing zeroing_ = Zeroing::forSession();
    std::optional<FlowModel> flow_;
    BreathWorkTracker work_{200};
    std::optional<double> lastSampleTime_;  // ms of the previous sample handed to the work tracker
    double powerSum_ = 0;
    std::int64_t powerCount_ = 0;
    std::optional<SessionPause> pauseReason_;
    SessionClock clock_{50};
    std::optional<Date> pausedAt_;
    bool isRezeroing_ = false;  // the zeroing in progress follows a pause of a running session
    std::unique_ptr<TrainerWatch> watch_;
    BreathLog breathLog_;
    SessionTrace sessionTrace_ = SessionTrace::withRate(10);
    std::optional<Date> lastReadingDate_;
    VitalTrace heartRate_;
    VitalTrace oxygen_;
    VitalTrace perfusion_;
    std::optional<double> currentHeartRate_;
    std::optional<double> currentOxygen_;
    std::optional<double> currentPerfusion_;
    QPointer<OximeterDevice> oximeter_;
    bool isRecovering_ = false;
    std::optional<double> recoveryEnd_;  // session ms
    TrainingPhaseLog phaseLog_;
    bool isTimerOnly_ = false;
    std::optional<double> personalBest_;
    TimerHandle timer_;
    std::optional<Date> timerStart_;
    // Whether the reading callbacks installed on the trainer and the oximeter are still ours to
    // clear: after a restart the new controller owns them.
    bool subscribed_ = false;
};

}  // namespace ventaro
