#pragma once

// What both device objects keep about their link: the central they own for good (they are its
// delegate), the one peripheral they keep, and a link the system handed back at a relaunch that
// waits for the first power-on. Callbacks about any peripheral but the kept one are ignored.

#include <memory>
#include <optional>

#include <QUuid>

#include "VentaroBluetoothCentral/BluetoothCentral.h"

namespace ventaro {

class CentralLink {
public:
    CentralLink(std::unique_ptr<BluetoothCentral> central, BluetoothCentralDelegate& delegate);
    ~CentralLink();
    CentralLink(const CentralLink&) = delete;
    CentralLink& operator=(const CentralLink&) = delete;

    BluetoothCentral& central() { return *central_; }
    bool isPoweredOn() const { return central_->state() == CentralState::poweredOn; }
    CentralState centralState() const { return central_->state(); }

    const std::optional<QUuid>& peripheral() const { return peripheral_; }
    bool isKept(const QUuid& peripheral) const { return peripheral_ == peripheral; }
    void keep(const QUuid& peripheral) { peripheral_ = peripheral; }
    void release() { peripheral_.reset(); }
    // Asks the central to end the kept peripheral's link or pending connect, if there is one.
    void cancel();

    void holdRestored(BluetoothPeripheral peripheral) { restored_ = std::move(peripheral); }
    // The restored link, once: it is taken back only at the first power-on.
    std::optional<BluetoothPeripheral> takeRestored();

private:
    std::unique_ptr<BluetoothCentral> central_;
    std::optional<QUuid> peripheral_;
    std::optional<BluetoothPeripheral> restored_;
};

}  // namespace ventaro
