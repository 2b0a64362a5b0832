#pragma once

// Turns a running training into sound and screen events: each new instruction spoken once, the
// 3-2-1 countdown of a step's last seconds, the end sequence once, an alert at once and every 15 s
// while the trainer is lost and one when it is back, and a SessionCueEvent for each of them and
// for every pause and resume. What is said comes from its TrainingCuePlanner; the sound from its
// own SessionAudio, made when the session first runs (after zeroing) or at the first trainer
// alert. It owns the TrainingSystemEvents that pause the training on interruptions and when
// readings stop in the background.
//
// Controller changes are judged once per burst, on the main thread, after they were applied.
// The views create a driver per controller and never restart a stopped one.

#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>

#include "VentaroCore/AudioSettings.h"
#include "VentaroCore/TrainingCuePlanner.h"
#include "VentaroPlatform/ChangeObserver.h"
#include "VentaroPlatform/TimerHandle.h"
#include "VentaroSessions/CueDriver.h"
#include "VentaroSessions/TrainingController.h"
#include "VentaroSessions/TrainingSystemEvents.h"

namespace ventaro {

class TrainingCueDriver final : public CueDriver {
    Q_OBJECT

public:
    static constexpr double lostAlertInterval = 15.0;  // s

    // Nothing runs and nothing sounds before start.
    TrainingCueDriver(TrainingController& controller, CueDriverContext context, AudioSettings settings,
                      SessionCueCallback onEvent = {}, QObject* parent = nullptr);
    ~TrainingCueDriver() override;

    void start();
    // Silences the audio (which is kept) and ends the alerts and the system events.
    void stop();

    const TrainingSystemEvents* systemEvents() const { return system_.get(); }

    // The planner's view of the controller, seconds left rounded up to whole seconds.
    static TrainingCuePlanner::Snapshot snapshot(const TrainingController& controller);

private:
    void update();
    // These return false when the event callback stopped or released the driver: nothing more
    // may be done then.
    bool updateConnection();
    bool alertConnection(bool lost);

    QPointer<TrainingController> controller_;
    TrainingCuePlanner planner_;
    std::optional<TrainingCuePlanner::Snapshot> last_;
    bool wasPaused_ = false;
    bool wasLost_ = false;
    TimerHandle lostAlert_;
    std::unique_ptr<TrainingSystemEvents> system_;
    std::unique_ptr<ChangeObserver> observer_;
};

}  // namespace ventaro
