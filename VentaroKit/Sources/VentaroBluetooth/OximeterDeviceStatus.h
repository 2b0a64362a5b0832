#pragma once

// The state of the oximeter's link, as the oximeter object shows it; a failure carries the message
// the user sees.

#include <string>
#include <utility>

namespace ventaro {

struct OximeterDeviceStatus {
    enum class Kind {
        failed,
        bluetoothOff,
        idle,
        scanning,
        connecting,
        connected,
        waiting  // the link dropped; a reconnection to the same oximeter is pending
    };

    OximeterDeviceStatus(Kind state = Kind::bluetoothOff) : kind(state) {}  // NOLINT: a status is its kind
    static OximeterDeviceStatus failed(std::string message) {
        OximeterDeviceStatus status(Kind::failed);
        status.message = std::move(message);
        return status;
    }

    // An oximeter is being connected, is connected or is waited for: scanning and the automatic
    // reconnection hold off.
    bool isBusy() const {
        return kind == Kind::connecting || kind == Kind::connected || kind == Kind::waiting;
    }

    Kind kind;
    std::string message;  // for failed only

    friend bool operator==(const OximeterDeviceStatus&, const OximeterDeviceStatus&) = default;
};

}  // namespace ventaro
