#pragma once

// What the central tells about a peripheral: its identifier, its own name and the state of the
// link to it, and what it advertised when a scan saw it.

#include <optional>
#include <string>
#include <vector>

#include <QUuid>

#include "VentaroBluetoothCentral/BluetoothUUID.h"

namespace ventaro {

enum class PeripheralState { disconnected, connecting, connected, disconnecting };

struct BluetoothPeripheral {
    QUuid identifier;
    std::optional<std::string> name;  // the name the peripheral gives itself, if any
    PeripheralState state = PeripheralState::disconnected;

    friend bool operator==(const BluetoothPeripheral&, const BluetoothPeripheral&) = default;
};

struct Advertisement {
    std::optional<std::string> localName;
    std::vector<BluetoothUUID> serviceUUIDs;

    friend bool operator==(const Advertisement&, const Advertisement&) = default;
};

}  // namespace ventaro
