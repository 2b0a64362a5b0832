#pragma once

// The trainer's discovered characteristics as the Bluetooth services list shows and copies them.

#include <string>
#include <vector>

#include "VentaroBluetooth/GATTEntry.h"

namespace ventaro::DeviceServicesText {

// A characteristic that can be written to: a property name starting with "write" ("signed write"
// does not count).
bool isWritable(const GATTEntry& entry);
// The properties joined by ", ".
std::string properties(const GATTEntry& entry);
// One line per entry (service, two blanks, characteristic, two blanks, properties) joined by line
// feeds, none after the last.
std::string copyText(const std::vector<GATTEntry>& entries);

}  // namespace ventaro::DeviceServicesText
