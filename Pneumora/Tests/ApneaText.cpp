/*
 * Turns stored holds and dates into display text, checking the number of a hold before it is
 * formatted.
 */
#include "Pneumora/Tests/ApneaText.h"

#include <cstdint>

#include "VentaroCore/FreedivingTables.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroUI/DateText.h"

namespace ventaro::ApneaText {

std::string duration(double seconds) {
    // The result is empty for a number that cannot be counted, so that is tested before its sign.
    const auto whole = checkedRound<std::int64_t>(seconds);
    if (!whole || *whole < 0) return "–";
    return FreedivingTables::format(seconds);
}

std::string day(Date date) { return DateText::format(date, u"yMMMd"); }

std::string dayAndTime(Date date) { return DateText::format(date, u"yMMMdjmm"); }

}  // namespace ventaro::ApneaText
