#pragma once

// One characteristic of a connected peripheral as the central reports it: the service that carries
// it, its own identifier and its property bits. Reads and subscriptions name it this way.

#include <cstdint>

#include "VentaroBluetoothCentral/BluetoothUUID.h"

namespace ventaro {

// The characteristic property bits as Bluetooth LE defines them.
namespace CharacteristicProperty {
inline constexpr std::uint16_t broadcast = 0x01;
inline constexpr std::uint16_t read = 0x02;
inline constexpr std::uint16_t writeWithoutResponse = 0x04;
inline constexpr std::uint16_t write = 0x08;
inline constexpr std::uint16_t notify = 0x10;
inline constexpr std::uint16_t indicate = 0x20;
inline constexpr std::uint16_t signedWrite = 0x40;
inline constexpr std::uint16_t extended = 0x80;
}  // namespace CharacteristicProperty

struct GATTCharacteristic {
    BluetoothUUID service;
    BluetoothUUID uuid;
    std::uint16_t properties = 0;

    bool has(std::uint16_t property) const { return (properties & property) == property; }

    friend bool operator==(const GATTCharacteristic&, const GATTCharacteristic&) = default;
};

}  // namespace ventaro
