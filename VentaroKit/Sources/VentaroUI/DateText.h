#pragma once

// Dates as the user's locale writes them: the parts an ICU skeleton names ("yMMMd": day,
// abbreviated month and year), in the locale's order and words.

#include <string>
#include <string_view>

#include "VentaroCore/Date.h"

namespace ventaro::DateText {

// In the given locale ("en_US") and zone ("Europe/Berlin"); the user's locale and zone when they
// are empty. "–" for a date that is not finite.
std::string format(Date date, std::u16string_view skeleton, const char* locale = "", std::string_view zone = {});

}  // namespace ventaro::DateText
