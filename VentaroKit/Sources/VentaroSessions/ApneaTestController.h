#pragma once

// Runs the static apnea test: a relaxed breathe-up of a chosen length, one final breath, the timed
// breath hold with an optional first-contraction mark and, with a connected pulse oximeter, a
// recovery recording after the hold. It uses no trainer and takes its time from the wall clock.
// Every oximeter reading is kept with its date; afterwards the vital signs are given as traces on
// the hold's clock (the hold starts at 0), together with the test's phases. The screen stores
// them; there is no result record.
//
// Every callback it installs on the oximeter or a timer holds it weakly.

#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>

#include "VentaroBluetooth/OximeterDevice.h"
#include "VentaroCore/Date.h"
#include "VentaroCore/OximeterReading.h"
#include "VentaroCore/SessionPhase.h"
#include "VentaroCore/VitalTrace.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/TimerHandle.h"

namespace ventaro {

class ApneaTestController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(ventaro::ApneaTestController::Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(double phaseTime READ phaseTime NOTIFY phaseTimeChanged)
    Q_PROPERTY(double holdTime READ holdTime NOTIFY holdTimeChanged)
    Q_PROPERTY(double breatheUpSeconds READ breatheUpSeconds WRITE setBreatheUpSeconds NOTIFY
                   breatheUpSecondsChanged)
    Q_PROPERTY(std::optional<double> firstContraction READ firstContraction NOTIFY firstContractionChanged)
    Q_PROPERTY(std::optional<double> currentHeartRate READ currentHeartRate NOTIFY currentHeartRateChanged)
    Q_PROPERTY(std::optional<double> currentOxygen READ currentOxygen NOTIFY currentOxygenChanged)
    Q_PROPERTY(std::optional<double> currentPerfusion READ currentPerfusion NOTIFY currentPerfusionChanged)
    Q_PROPERTY(std::optional<double> recoverySecondsLeft READ recoverySecondsLeft NOTIFY
                   recoverySecondsLeftChanged)
    Q_PROPERTY(int readingCount READ readingCount NOTIFY readingCountChanged)

public:
    enum class Phase { ready, breatheUp, finalBreath, hold, finished };
    Q_ENUM(Phase)

    static constexpr double finalBreathSeconds = 5;
    static constexpr double recoverySeconds = 60;
    static constexpr double defaultBreatheUpSeconds = 120;
    static constexpr double tickInterval = 0.1;           // s
    static constexpr double recoveryTickInterval = 0.25;  // s

    // The clock must outlive the controller.
    explicit ApneaTestController(Clock& clock, QObject* parent = nullptr);
    ~ApneaTestController() override;

    // Set before start; the oximeter may go away at any time.
    void setOximeter(OximeterDevice* oximeter) { oximeter_ = oximeter; }
    OximeterDevice* oximeter() const { return oximeter_.data(); }
    // 0 means no breathe-up; a change during the breathe-up counts from the next tick.
    void setBreatheUpSeconds(double seconds);

    void start();
    void skipToFinalBreath();
    void markContraction();
    // Ends the hold; in any other phase the same as cancel.
    void stop();
    // Stops everything and forgets the readings; the breathe-up length and the oximeter stay.
    void cancel();

    Phase phase() const { return phase_; }
    double phaseTime() const { return phaseTime_; }
    double holdTime() const { return holdTime_; }
    double breatheUpSeconds() const { return breatheUpSeconds_; }
    const std::optional<double>& firstContraction() const { return firstContraction_; }
    const std::optional<double>& currentHeartRate() const { return currentHeartRate_; }
    const std::optional<double>& currentOxygen() const { return currentOxygen_; }
    const std::optional<double>& currentPerfusion() const { return currentPerfusion_; }
    const std::optional<double>& recoverySecondsLeft() const { return recoverySecondsLeft_; }
    int readingCount() const { return readingCount_; }
    const std::optional<Date>& holdStart() const { return holdStart_; }

    // 4 s in and 8 s out, in a 12 s cycle from the phase's start.
    std::string breatheUpInstruction() const;
    // Of the breathe-up or the final breath; never negative, 0 in the other phases.
    double secondsLeft() const;
    // How many seconds of readings exist after the hold ended; only once finished.
    std::optional<double> recoverySecondsRecorded() const;
    // On the hold's clock; absent before the hold or without readings.
    std::optional<VitalTrace> heartRateTrace() const { return trace(heartRateReadings_); }
    std::optional<VitalTrace> oxygenTrace() const { return trace(oxygenReadings_); }
    std::optional<VitalTrace> perfusionTrace() const { return trace(perfusionReadings_); }
    std::vector<SessionPhase> phases() const;
    // The lowest pulse since the hold began.
    std::optional<double> lowestHoldHeartRate() const;

signals:
    void phaseChanged();
    void phaseTimeChanged();
    void holdTimeChanged();
    void breatheUpSecondsChanged();
    void firstContractionChanged();
    void currentHeartRateChanged();
    void currentOxygenChanged();
    void currentPerfusionChanged();
    void recoverySecondsLeftChanged();
    void readingCountChanged();

private:
    struct DatedValue {
        Date date;
        double value = 0;
    };

    void record(const OximeterReading& reading, Date date);
    // The latest value, and unless the test is ready, the value with its date.
    void record(std::optional<double> value, Date date, std::optional<double>& current,
                std::vector<DatedValue>& readings, void (ApneaTestController::*changed)());
    void enter(Phase phase);
    void tick();
    void recoveryTick();
    void endRecovery();
    void clearOximeterCallback();
    std::optional<VitalTrace> trace(const std::vector<DatedValue>& readings) const;

    void setPhaseTime(double seconds);
    void setHoldTime(double seconds);
    void setRecoverySecondsLeft(std::optional<double> seconds);
    void setFirstContraction(std::optional<double> seconds);

    Clock& clock_;
    Phase phase_ = Phase::ready;
    double phaseTime_ = 0;
    double holdTime_ = 0;
    double breatheUpSeconds_ = defaultBreatheUpSeconds;
    std::optional<double> firstContraction_;
    std::optional<double> currentHeartRate_;
    std::optional<double> currentOxygen_;
    std::optional<double> currentPerfusion_;
    QPointer<OximeterDevice> oximeter_;
    std::optional<double> recoverySecondsLeft_;
    int readingCount_ = 0;
    TimerHandle recoveryTimer_;
    std::optional<Date> recoveryEnd_;
    TimerHandle timer_;
    Date phaseStart_;
    std::optional<Date> holdStart_;
    std::vector<DatedValue> heartRateReadings_;
    std::vector<DatedValue> oxygenReadings_;
    std::vector<DatedValue> perfusionReadings_;
};

}  // namespace ventaro
