#pragma once

// Which of the peripherals that the system handed back after relaunching the app the trainer
// object takes back.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "VentaroBluetoothCentral/BluetoothPeripheral.h"

namespace ventaro::RestoredConnection {

struct Candidate {
    std::optional<std::string> name;
    PeripheralState state = PeripheralState::disconnected;
};

// The first connected trainer; else the first trainer in any state; else the first peripheral
// without a name (it may be a trainer that has not told its name yet); else none.
std::optional<std::size_t> pick(const std::vector<Candidate>& candidates);

}  // namespace ventaro::RestoredConnection
