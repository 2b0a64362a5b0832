#pragma once

// Pauses a training when the system takes the sound away (a call) and resumes it when the
// interruption ends with leave to go on, if the user has not resumed or paused it meanwhile. While
// the app is in the background it checks every second that trainer readings still arrive and
// pauses a training whose readings stopped for more than 3 s; a training on the timer alone is
// never paused this way. Returning to the foreground checks once.
//
// Used on the main thread. The controller may go away first: then nothing happens.

#include <memory>

#include <QObject>
#include <QPointer>

#include "VentaroAudio/AudioSession.h"
#include "VentaroPlatform/AppLifecycle.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/TimerHandle.h"
#include "VentaroSessions/TrainingController.h"

namespace ventaro {

class TrainingSystemEvents final : public QObject {
    Q_OBJECT

public:
    static constexpr double backgroundCheckInterval = 1.0;  // s
    static constexpr double readingsTimeout = 3.0;          // s without a reading

    // Observes the session and the lifecycle at once, until stop.
    TrainingSystemEvents(TrainingController& controller, Clock& clock, AudioSession& session,
                         AppLifecycle& lifecycle, QObject* parent = nullptr);
    ~TrainingSystemEvents() override;

    void stop();

    bool pausedForInterruption() const { return pausedForInterruption_; }

private:
    void interruptionBegan();
    void interruptionEnded(bool shouldResume);
    void enteredBackground();
    void enteringForeground();
    void pauseIfReadingsStopped();

    QPointer<TrainingController> controller_;
    Clock& clock_;
    std::unique_ptr<QObject> observers_;  // the connections end with it
    bool pausedForInterruption_ = false;
    TimerHandle backgroundCheck_;
};

}  // namespace ventaro
