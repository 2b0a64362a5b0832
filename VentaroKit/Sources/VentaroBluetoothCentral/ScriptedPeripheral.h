#pragma once

// A peripheral as a test scripts it for ScriptedBluetoothCentral: who it is, what it advertises,
// its services and characteristics with their values, and how it behaves when connected to.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QUuid>

#include "VentaroBluetoothCentral/BluetoothCentral.h"

namespace ventaro {

struct ScriptedCharacteristic {
    BluetoothUUID uuid;
    std::uint16_t properties = 0;
    std::optional<CharacteristicValue> value;  // what a read returns
};

struct ScriptedService {
    BluetoothUUID uuid;
    std::vector<ScriptedCharacteristic> characteristics;
};

struct ScriptedPeripheral {
    QUuid identifier;
    std::optional<std::string> name;  // the peripheral's own name
    Advertisement advertisement;
    std::vector<ScriptedService> services;
    // Out of range it is neither seen by scans nor connected automatically.
    bool inRange = true;
    // Known to the system before any scan (it becomes known when seen or connected).
    bool knownToSystem = false;
    // Every connect to it fails, with this error or none.
    bool refusesConnection = false;
    std::optional<BluetoothError> connectError;
};

}  // namespace ventaro
