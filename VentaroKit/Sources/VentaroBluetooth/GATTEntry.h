#pragma once

// One row of the trainer's discovered-characteristics table, as the diagnostics screen shows it.

#include <cstdint>
#include <string>
#include <vector>

#include "VentaroBluetoothCentral/GATTCharacteristic.h"

namespace ventaro {

struct GATTEntry {
    std::string service;         // the service's identifier text
    std::string characteristic;  // the characteristic's identifier text
    std::vector<std::string> properties;

    static GATTEntry from(const GATTCharacteristic& characteristic);
    // The names of the property bits that have one, in a fixed order.
    static std::vector<std::string> describe(std::uint16_t properties);

    std::string id() const { return service + "/" + characteristic; }

    friend bool operator==(const GATTEntry&, const GATTEntry&) = default;
};

}  // namespace ventaro
