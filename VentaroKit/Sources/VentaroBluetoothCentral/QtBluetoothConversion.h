#pragma once

// Translations between Qt Bluetooth's values and the central interface's: attribute identifiers,
// characteristic property bits, the client configuration value that turns updates on or off,
// the adapter's state and error texts.

#include <cstdint>
#include <string_view>

#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyController>
#include <QString>

#include "VentaroBluetoothCentral/BluetoothCentral.h"
#include "VentaroBluetoothCentral/BluetoothUUID.h"

namespace ventaro {

BluetoothUUID toBluetoothUUID(const QBluetoothUuid& uuid);
QBluetoothUuid toQBluetoothUuid(const BluetoothUUID& uuid);

// Bluetooth LE's own property bits (CharacteristicProperty) of Qt's property flags.
std::uint16_t propertyBits(QLowEnergyCharacteristic::PropertyTypes properties);

// What to write to the client characteristic configuration descriptor: notifications where the
// characteristic offers them, else indications; empty when it offers neither.
QByteArray clientConfiguration(std::uint16_t properties, bool enabled);

// No adapter counts as unsupported; an adapter that is off, as powered off.
CentralState centralState(bool adapterPresent, QBluetoothLocalDevice::HostMode mode);

// Qt's description of an error, or the fixed text where Qt gives none.
BluetoothError bluetoothError(const QString& description, std::string_view fallback);

// Errors with which a stack gives up reaching a peripheral that is out of range or silent; a
// connect that meets one is tried again. Errors of the local side end the connect.
bool isConnectTimeout(QLowEnergyController::Error error);

}  // namespace ventaro
