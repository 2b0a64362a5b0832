#pragma once

// The texts the apnea screens share for stored holds, which an imported history file may fill
// with any number.

#include <string>

#include "VentaroCore/Date.h"

namespace ventaro::ApneaText {

// Minutes and two-digit seconds ("2:05"); "–" for a time that is negative, not finite or too
// large to count.
std::string duration(double seconds);
// Day, abbreviated month and year in the user's locale ("Dec 14, 2026").
std::string day(Date date);
// The same with the hour and minute.
std::string dayAndTime(Date date);

}  // namespace ventaro::ApneaText
