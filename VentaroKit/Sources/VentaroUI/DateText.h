#pragma once

// Dates as the screens write them: from an ICU skeleton (the fields wanted, ordered and punctuated
// as the locale prefers), in the user's locale and time zone or in given ones.

#include <string>
#include <string_view>

#include "VentaroCore/Date.h"

namespace ventaro::DateText {

// "–" for a date that is not finite. locale ("en_US") and zone ("Europe/Berlin"), when given,
// replace the user's.
std::string format(Date date, std::u16string_view skeleton, const char* locale = nullptr,
                   std::string_view zone = {});

}  // namespace ventaro::DateText
