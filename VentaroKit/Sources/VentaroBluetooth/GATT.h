/*
 * Turns the protocol's identifier texts into compile-time constants, so that code comparing or
 * looking up characteristics does not parse text at run time.
 */
#pragma once

// The trainer's characteristics as Bluetooth identifiers. The trainer object looks them up by
// these identifiers in whatever service carries them.

#include "VentaroBluetoothCentral/BluetoothUUID.h"
#include "VentaroCore/VentaroProtocol.h"

namespace ventaro::GATT {

namespace UUIDs = VentaroProtocol::UUIDs;

// fromString returns an optional, and each constant dereferences it unchecked. Because the
// initializers are constexpr, a text that does not parse stops the build here instead of giving a
// bad identifier at run time. A new characteristic should be added in the same form to keep that
// check.
inline constexpr BluetoothUUID batteryLevel = *BluetoothUUID::fromString(UUIDs::batteryLevel);
inline constexpr BluetoothUUID serialNumber = *BluetoothUUID::fromString(UUIDs::serialNumber);
inline constexpr BluetoothUUID firmwareVersion = *BluetoothUUID::fromString(UUIDs::firmwareVersion);
inline constexpr BluetoothUUID hardwareVersion = *BluetoothUUID::fromString(UUIDs::hardwareVersion);
inline constexpr BluetoothUUID pressureMeasurementV1 =
    *BluetoothUUID::fromString(UUIDs::pressureMeasurementV1);
inline constexpr BluetoothUUID calibrationData = *BluetoothUUID::fromString(UUIDs::calibrationData);
inline constexpr BluetoothUUID pressureRawData = *BluetoothUUID::fromString(UUIDs::pressureRawData);
inline constexpr BluetoothUUID pressureCalculatedData =
    *BluetoothUUID::fromString(UUIDs::pressureCalculatedData);
inline constexpr BluetoothUUID unknownAF04 = *BluetoothUUID::fromString(UUIDs::unknownAF04);
inline constexpr BluetoothUUID gyroOrientation = *BluetoothUUID::fromString(UUIDs::gyroOrientation);

}  // namespace ventaro::GATT
