/*
 * Formats a date through an ICU formatter made from a skeleton, and falls back to a dash when the
 * date or the formatter is unusable.
 */
#include "VentaroUI/DateText.h"

#include <cmath>
#include <memory>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace ventaro::DateText {

std::string format(Date date, std::u16string_view skeleton, const char* locale, std::string_view zone) {
    // ICU counts in milliseconds; checking after the multiplication also catches a finite value
    // that overflows to infinity.
    const double milliseconds = date.unixSeconds() * 1000;
    if (!std::isfinite(milliseconds)) return "–";
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale chosen = locale != nullptr ? icu::Locale(locale) : icu::Locale::getDefault();
    std::unique_ptr<icu::DateFormat> formatter(icu::DateFormat::createInstanceForSkeleton(
        icu::UnicodeString(skeleton.data(), static_cast<int32_t>(skeleton.size())), chosen, status));
    if (U_FAILURE(status) || !formatter) return "–";
    // The formatter takes ownership of the zone; without one it keeps ICU's default.
    if (!zone.empty())
        formatter->adoptTimeZone(icu::TimeZone::createTimeZone(
            icu::UnicodeString::fromUTF8(icu::StringPiece(zone.data(), static_cast<int32_t>(zone.size())))));
    icu::UnicodeString text;
    formatter->format(milliseconds, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace ventaro::DateText
