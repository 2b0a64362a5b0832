#pragma once

// The state of the trainer's link, as the trainer object shows it; a failure carries the message
// the user sees.

#include <string>
#include <utility>

namespace ventaro {

struct VentaroDeviceStatus {
    enum class Kind {
        failed,
        bluetoothOff,
        idle,
        scanning,
        connecting,
        connected,
        measuringDrift,
        streaming
    };

    VentaroDeviceStatus(Kind state = Kind::bluetoothOff) : kind(state) {}  // NOLINT: a status is its kind
    static VentaroDeviceStatus failed(std::string message) {
        VentaroDeviceStatus status(Kind::failed);
        status.message = std::move(message);
        return status;
    }

    // A trainer is being connected or is connected: scan and reconnect wait.
    bool isBusy() const {
        return kind == Kind::connecting || kind == Kind::connected || kind == Kind::measuringDrift ||
               kind == Kind::streaming;
    }

    Kind kind;
    std::string message;  // for failed only

    friend bool operator==(const VentaroDeviceStatus&, const VentaroDeviceStatus&) = default;
};

}  // namespace ventaro
