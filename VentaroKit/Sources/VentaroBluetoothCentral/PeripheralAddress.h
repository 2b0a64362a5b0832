#pragma once

// Peripheral identifiers are UUIDs. Where the Bluetooth stack names a device by its address
// (BlueZ), the identifier is derived from the address, and back: a stored identifier finds the
// same device again after a restart. Stacks that give a UUID of their own (Apple's) keep it.

#include <optional>

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QUuid>

namespace ventaro {

// A fixed prefix followed by the six address bytes, most significant first.
QUuid peripheralIdentifier(const QBluetoothAddress& address);
// The address an identifier was derived from; absent for any other UUID.
std::optional<QBluetoothAddress> peripheralAddress(const QUuid& identifier);
// The stack's own UUID for the device where it gives one, else the identifier of its address.
QUuid peripheralIdentifier(const QBluetoothDeviceInfo& device);

}  // namespace ventaro
