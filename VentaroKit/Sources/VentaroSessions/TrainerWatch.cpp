#include "VentaroSessions/TrainerWatch.h"

#include <utility>

namespace ventaro {
namespace {

using Kind = VentaroDeviceStatus::Kind;

// A connection or reconnection is under way.
bool isConnecting(Kind kind) {
    return kind == Kind::scanning || kind == Kind::connecting || kind == Kind::connected ||
           kind == Kind::measuringDrift;
}

}  // namespace

TrainerWatch::TrainerWatch(Clock& clock, VentaroDevice& device, std::function<void()> onLost,
                           std::function<void()> onBack)
    : clock_(clock),
      device_(device),
      deviceID_(device.deviceID()),
      deviceName_(device.deviceName()),
      onLost_(std::move(onLost)),
      onBack_(std::move(onBack)) {
    observer_.emplace(clock_, [this] { statusChanged(); });
    observer_->watch(&device_, &VentaroDevice::statusChanged);
}

void TrainerWatch::stop() {
    if (!isActive()) return;
    observer_.reset();
    retry_.cancel();
    if (lost_ && isConnecting(device_.status().kind)) device_.disconnect();
}

// The owner's callback comes last in each case, and runs from a copy: the owner may stop or even
// destroy the watch from it.
void TrainerWatch::statusChanged() {
    const Kind kind = device_.status().kind;
    if (kind == Kind::streaming) {
        if (!lost_) return;
        lost_ = false;
        retry_.cancel();
        if (onBack_) {
            const auto onBack = onBack_;
            onBack();
        }
    } else if (kind == Kind::failed || kind == Kind::bluetoothOff || kind == Kind::idle) {
        const bool newlyLost = !std::exchange(lost_, true);
        scheduleReconnect();
        if (newlyLost && onLost_) {
            const auto onLost = onLost_;
            onLost();
        }
    }
}

void TrainerWatch::scheduleReconnect() {
    // Without an identifier the trainer can only come back by some other route.
    if (!deviceID_) return;
    const double delay = device_.status().kind == Kind::idle ? idleRetryDelay : failureRetryDelay;
    retry_ = clock_.scheduleOnce(delay, [this] { retry(); });
}

void TrainerWatch::retry() {
    if (!isActive() || !lost_) return;
    device_.reconnect(*deviceID_, deviceName_);
}

}  // namespace ventaro
