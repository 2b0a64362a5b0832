#pragma once

// A finger pulse oximeter as the scripted Bluetooth central simulates it, advertising its service
// and notifying its readings, so tests run the oximeter object without a radio.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QUuid>

#include "VentaroBluetoothCentral/ScriptedPeripheral.h"

namespace ventaro::ScriptedOximeter {

ScriptedPeripheral peripheral(const QUuid& identifier, std::optional<std::string> name = "BerryMed");
// A reading notification: pulse in beats per minute, SpO₂ in per cent, perfusion in tenths.
CharacteristicValue readingPacket(std::uint8_t pulse, std::uint8_t oxygen = 98, std::uint8_t perfusion = 45);
// A pulse-wave notification with the samples in order.
CharacteristicValue waveformPacket(const std::vector<std::uint8_t>& samples);
// The characteristic the readings arrive on.
BluetoothUUID dataCharacteristic();

}  // namespace ventaro::ScriptedOximeter
