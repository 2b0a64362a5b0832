#pragma once

// Keeps the trainer connected without the user asking: whenever the trainer is idle it asks for
// the last trainer again, a failure is retried once two seconds later, and a trainer that streams
// is remembered for next time. The switch and the last trainer live in the standard defaults.
// The trainer screen pauses it while the user has disconnected by hand. Main thread only.

#include <vector>

#include <QObject>

#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"

namespace ventaro {

class AutoConnect : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool pausedByUser READ pausedByUser WRITE setPausedByUser NOTIFY pausedByUserChanged)

public:
    static constexpr const char* switchKey = "autoConnect";
    static constexpr const char* trainerIDKey = "lastTrainerID";
    static constexpr const char* trainerNameKey = "lastTrainerName";
    static constexpr double retrySeconds = 2;

    // The trainer, the standard defaults and the clock must outlive this object.
    AutoConnect(VentaroDevice& trainer, Defaults& defaults, Clock& clock, QObject* parent = nullptr);

    // The switch, read at each use: on unless a Boolean false is stored.
    bool isOn() const;

    bool pausedByUser() const { return pausedByUser_; }
    void setPausedByUser(bool paused);

    // Acts on the trainer's status now and on every change of it from now on; a second call adds
    // nothing.
    void start();
    // Acts on the trainer's current status.
    void statusChanged();
    // Asks the trainer for the last trainer, when the switch is on, the user has not paused and
    // a trainer is remembered.
    void connectLast();

signals:
    void pausedByUserChanged();

private:
    void remember();

    VentaroDevice& trainer_;
    Defaults& defaults_;
    Clock& clock_;
    bool pausedByUser_ = false;
    bool started_ = false;
    // Each failure's retry runs to its end; kept only so that none outlives this object.
    std::vector<TimerHandle> retries_;
};

}  // namespace ventaro
