#pragma once

// Breathing trainers as the scripted Bluetooth central simulates them, laid out as the two
// firmware generations lay out their services, so tests run the trainer object against a trainer
// without a radio. Tests change values and notify through the central.

#include <string>

#include <QUuid>

#include "VentaroBluetoothCentral/ScriptedPeripheral.h"

namespace ventaro::ScriptedTrainer {

// Device information (firmware "1.4.2"), battery and pressure on the heart-rate measurement.
ScriptedPeripheral firmware1(const QUuid& identifier, const std::string& name = "Ventaro Air 0042");

// Device information (firmware "2.0.7"), battery, the pressure service with calibration, raw
// samples and the diagnostics characteristics, and the orientation service.
ScriptedPeripheral firmware2(const QUuid& identifier, const std::string& name = "Ventaro Pro 0007");
// A firmware-1 pressure notification: a 24-bit pressure in hundredths of hPa and a reading index.
// A pressure the packet cannot carry throws std::invalid_argument.
CharacteristicValue firmware1Packet(double hPa);

}  // namespace ventaro::ScriptedTrainer
