#pragma once

// Dates as the user reads them: the fields an ICU skeleton names ("yMMMd", "dMMMjmm" …), ordered
// and spelled as the locale prefers, in the user's locale and time zone or in given ones.

#include <string>
#include <string_view>

#include "VentaroCore/Date.h"

namespace ventaro::DateText {

// "–" for a date that is not finite or cannot be formatted.
std::string format(Date date, std::u16string_view skeleton);
// The same in the given locale ("en_US") and zone ("Europe/Berlin").
std::string format(Date date, std::u16string_view skeleton, const char* locale, std::string_view zoneName);

}  // namespace ventaro::DateText
