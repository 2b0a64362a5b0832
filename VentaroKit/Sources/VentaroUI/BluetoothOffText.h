#pragma once

// What a device's status says while Bluetooth cannot be used, the same for the trainer and the
// oximeter: one cause, one text.

#include <string>

#include "VentaroBluetoothCentral/BluetoothCentral.h"

namespace ventaro {

// "Bluetooth is off", or, without any adapter, where to look.
std::string bluetoothOffText(CentralState state);

}  // namespace ventaro
