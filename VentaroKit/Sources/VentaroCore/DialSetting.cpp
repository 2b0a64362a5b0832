/*
 * Defines the positions each dial offers, in the order of the dial.
 */
#include "VentaroCore/DialSetting.h"

namespace ventaro {

const std::array<std::string, 6> DialSetting::inhaleValues = {"A", "B", "C", "D", "E", "F"};
const std::array<std::string, 6> DialSetting::exhaleValues = {"1", "2", "3", "4", "5", "6"};

}  // namespace ventaro
