#pragma once

// The devices a session reads from: the trainer, an optional oximeter and, while the trainer
// streams for the session, a watch on the trainer's link. It installs the session's reading
// callbacks and clears them again. The session's callbacks should hold the session weakly.

#include <functional>
#include <memory>

#include <QPointer>

#include "VentaroBluetooth/OximeterDevice.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroSessions/TrainerWatch.h"

namespace ventaro {

class SessionSources {
public:
    // The clock and the trainer object must outlive the sources.
    SessionSources(Clock& clock, VentaroDevice& trainer) : clock_(clock), trainer_(trainer) {}
    SessionSources(const SessionSources&) = delete;
    SessionSources& operator=(const SessionSources&) = delete;

    VentaroDevice& trainer() const { return trainer_; }
    OximeterDevice* oximeter() const { return oximeter_.data(); }
    void setOximeter(OximeterDevice* oximeter) { oximeter_ = oximeter; }

    // The oximeter's readings go to `onReading`, when there is an oximeter.
    void listenToOximeter(OximeterDevice::ReadingCallback onReading);
    // The trainer's readings go to `onReading`, and a watch reports the trainer's loss and return.
    void listenToTrainer(VentaroDevice::ReadingCallback onReading, std::function<void()> onLost,
                         std::function<void()> onBack);
    // Clears the reading callbacks this session installed and stops the watch. Once detached, the
    // devices' callbacks may belong to a later session, so a second detach leaves them alone.
    void detach();

private:
    Clock& clock_;
    VentaroDevice& trainer_;
    QPointer<OximeterDevice> oximeter_;
    std::unique_ptr<TrainerWatch> watch_;
    bool ownsCallbacks_ = false;
};

}  // namespace ventaro
