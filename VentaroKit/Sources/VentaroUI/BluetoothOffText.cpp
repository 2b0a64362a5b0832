/*
 * Chooses the status text for unusable Bluetooth: an unsupported state gets advice, every other
 * state the short text.
 */
#include "VentaroUI/BluetoothOffText.h"

namespace ventaro {

std::string bluetoothOffText(CentralState state) {
    if (state == CentralState::unsupported)
        return "No Bluetooth adapter found. Check that the computer has one and that its Bluetooth service is "
               "running.";
    return "Bluetooth is off";
}

}  // namespace ventaro
