#pragma once

// What the device screen reaches of the app: the trainer, the automatic connect and the standard
// settings that keep its switch. All must outlive every device screen.

#include "Pneumora/App/AutoConnect.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroPlatform/Defaults.h"

namespace ventaro {

struct DeviceServices {
    VentaroDevice& device;
    AutoConnect& autoConnect;
    Defaults& standardDefaults;

    // The app's, for a screen made in QML; a screen made before the app made its services is a
    // programming error.
    static DeviceServices current();
};

}  // namespace ventaro
