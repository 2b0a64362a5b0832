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
#include "VentaroSessions/CueDriver.h"

namespace ventaro {

class ApneaCueDriver final : public CueDriver {
    Q_OBJECT

public:
    // Nothing runs and nothing sounds before start.
    ApneaCueDriver(ApneaTestController& controller, CueDriverContext context, AudioSettings settings,
                   SessionCueCallback onEvent = {}, QObject* parent = nullptr);
    ~ApneaCueDriver() override;

    void start();
    // Silences the audio, which is kept.
    void stop();

    // The planner's view of the controller, phase time rounded down and seconds left up to whole
    // seconds.
    static ApneaCuePlanner::Snapshot snapshot(const ApneaTestController& controller);

private:
    void update();

    QPointer<ApneaTestController> controller_;
    ApneaCuePlanner planner_;
    std::optional<ApneaCuePlanner::Snapshot> last_;
    std::unique_ptr<ChangeObserver> observer_;
};

}  // namespace ventaro
