#pragma once

// A date in the user's (or a given) locale and time zone, by an ICU skeleton: the locale orders
// the fields and picks its clock.

#include <string>
#include <string_view>

#include "VentaroCore/Date.h"

namespace ventaro::LocalDateText {

// skeleton: the fields wanted, e.g. u"yMMMdjmm" (abbreviated date with hour and minute).
// locale: null for the user's; zoneName: empty for the device's. "–" for a date that is not finite.
std::string format(Date date, std::u16string_view skeleton, const char* locale = nullptr,
                   std::string_view zoneName = {});

}  // namespace ventaro::LocalDateText
