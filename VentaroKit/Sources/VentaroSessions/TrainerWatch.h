#pragma once

// Follows the trainer's link through one session: tells its owner once when the trainer is lost,
// keeps reconnecting to the same trainer until it streams again, then tells its owner once that
// it is back. The owner decides what the session does. The owner's callbacks should hold the
// owner weakly; the watch holds the trainer object, which must outlive it.

#include <functional>
#include <optional>
#include <string>

#include <QUuid>

#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroPlatform/ChangeObserver.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/TimerHandle.h"

namespace ventaro {

class TrainerWatch {
public:
    // Reconnecting after the trainer went idle (a clean drop) and after a failure or with
    // Bluetooth off, which need longer to settle.
    static constexpr double idleRetryDelay = 0.3;
    static constexpr double failureRetryDelay = 2.0;

    // The trainer's identifier and name are taken now. The status found now is not judged; only
    // later changes are.
    TrainerWatch(Clock& clock, VentaroDevice& device, std::function<void()> onLost,
                 std::function<void()> onBack);
    TrainerWatch(const TrainerWatch&) = delete;
    TrainerWatch& operator=(const TrainerWatch&) = delete;

    // Ends the watch. A reconnection the watch may have started is given up; a trainer that
    // streams stays connected.
    void stop();

    // Lost and not yet streaming again; kept after stop.
    bool isLost() const { return lost_; }

private:
    bool isActive() const { return observer_.has_value(); }
    void statusChanged();
    void scheduleReconnect();
    void retry();

    Clock& clock_;
    VentaroDevice& device_;
    const std::optional<QUuid> deviceID_;
    const std::optional<std::string> deviceName_;
    std::function<void()> onLost_;
    std::function<void()> onBack_;
    bool lost_ = false;
    TimerHandle retry_;
    std::optional<ChangeObserver> observer_;  // present while the watch is active
};

}  // namespace ventaro
