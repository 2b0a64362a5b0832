#pragma once

// One request that a device object made of ScriptedBluetoothCentral, as the central logs it.

#include <optional>
#include <string>
#include <vector>

#include <QUuid>

#include "VentaroBluetoothCentral/BluetoothUUID.h"

namespace ventaro {

struct ScriptedRequest {
    enum class Kind {
        scan,
        stopScan,
        knownPeripheral,
        connect,
        restoredConnect,  // a connect the system kept for the app across a relaunch
        cancelConnection,
        discoverServices,
        discoverCharacteristics,
        read,
        setNotify,
    };
    enum class Outcome {
        pending,  // its answer has not been delivered yet
        done,     // answered, or needs no answer
        dropped,  // never answered: Bluetooth was off, or the link ended first
    };

    int id = 0;  // position in the log
    Kind kind = Kind::scan;
    QUuid peripheral;                             // null for scans
    std::vector<BluetoothUUID> filter;            // scan, discoverServices, discoverCharacteristics
    std::optional<BluetoothUUID> service;         // discoverCharacteristics, read, setNotify
    std::optional<BluetoothUUID> characteristic;  // read, setNotify
    bool enable = false;                          // setNotify
    Outcome outcome = Outcome::pending;

    // The kind and its identifiers, without the peripheral: "scan", "scan 180D", "connect",
    // "discoverCharacteristics 180A", "read 2A26", "notify on 2A37".
    std::string text() const;
};

}  // namespace ventaro
