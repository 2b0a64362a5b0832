#pragma once

// Turns a breath-hold test into sound and screen events: the line of each phase, the breathe-up's
// changing instruction, the countdown before the hold, the hold time every 30 s and the end
// sequence, with a phaseChanged event on entering the breathe-up, the final breath and the hold.
// What is said comes from its ApneaCuePlanner; the sound from its own SessionAudio, made when the
// test first leaves ready, stopped whenever it returns to ready and started again when it leaves.
//
// The controller ticks every 0.1 s; the driver acts only when a whole second, the phase, the
// phase's length or the instruction changes. Changes are judged once per burst, on the main
// thread, after they were applied.

#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>

#include "VentaroCore/ApneaCuePlanner.h"
#include "VentaroCore/AudioSettings.h"
#include "VentaroPlatform/ChangeObserver.h"
#include "VentaroSessions/ApneaTestController.h"
#include "VentaroSessions/CueDriverContext.h"
#include "VentaroSessions/SessionAudio.h"
#include "VentaroSessions/SessionCueEvent.h"

namespace ventaro {

class ApneaCueDriver final : public QObject {
    Q_OBJECT

public:
    // Nothing runs and nothing sounds before start.
    ApneaCueDriver(ApneaTestController& controller, CueDriverContext context, AudioSettings settings,
                   SessionCueCallback onEvent = {}, QObject* parent = nullptr);
    ~ApneaCueDriver() override;

    void start();
    // Silences the audio, which is kept.
    void stop();

    const AudioSettings& settings() const { return settings_; }
    // Applied to the audio at once when it exists.
    void setSettings(AudioSettings settings);
    const SessionCueCallback& onEvent() const { return onEvent_; }
    void setOnEvent(SessionCueCallback onEvent) { onEvent_ = std::move(onEvent); }

    bool isActive() const { return active_; }
    SessionAudio* audio() const { return audio_.get(); }

    // The planner's view of the controller, phase time rounded down and seconds left up to whole
    // seconds.
    static ApneaCuePlanner::Snapshot snapshot(const ApneaTestController& controller);

private:
    void update();
    // False when the event callback stopped or released the driver.
    bool send(const SessionCueEvent& event);

    QPointer<ApneaTestController> controller_;
    CueDriverContext context_;
    AudioSettings settings_;
    SessionCueCallback onEvent_;
    std::unique_ptr<SessionAudio> audio_;
    ApneaCuePlanner planner_;
    std::optional<ApneaCuePlanner::Snapshot> last_;
    bool active_ = false;
    std::unique_ptr<ChangeObserver> observer_;
};

}  // namespace ventaro
