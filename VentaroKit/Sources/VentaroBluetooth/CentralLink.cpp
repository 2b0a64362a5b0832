/*
 * Registers the delegate for as long as the link lives, and hands over a restored peripheral once.
 */
#include "VentaroBluetooth/CentralLink.h"

#include <utility>

namespace ventaro {

CentralLink::CentralLink(std::unique_ptr<BluetoothCentral> central, BluetoothCentralDelegate& delegate)
    : central_(std::move(central)) {
    central_->setDelegate(&delegate);
}

CentralLink::~CentralLink() {
    central_->setDelegate(nullptr);
}

void CentralLink::cancel() {
    // The peripheral stays kept until release is called.
    if (peripheral_) central_->cancelConnection(*peripheral_);
}

std::optional<BluetoothPeripheral> CentralLink::takeRestored() {
    // Empties the slot while returning it, so a second call gives nothing.
    return std::exchange(restored_, std::nullopt);
}

}  // namespace ventaro
