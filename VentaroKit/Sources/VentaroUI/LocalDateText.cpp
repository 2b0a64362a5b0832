/*
 * Formats through ICU, giving a dash instead of an error when the date or the formatter is
 * unusable.
 */
#include "VentaroUI/LocalDateText.h"

#include <cmath>
#include <memory>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace ventaro::LocalDateText {

std::string format(Date date, std::u16string_view skeleton, const char* locale, std::string_view zoneName) {
    // ICU counts dates in milliseconds since 1970. The check comes after the multiplication, so a
    // product that overflows to infinity also gives the dash.
    const double milliseconds = date.unixSeconds() * 1000;
    if (!std::isfinite(milliseconds)) return "–";
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale chosen = locale ? icu::Locale(locale) : icu::Locale::getDefault();
    std::unique_ptr<icu::DateFormat> formatter(icu::DateFormat::createInstanceForSkeleton(
        icu::UnicodeString(skeleton.data(), static_cast<int32_t>(skeleton.size())), chosen, status));
    if (U_FAILURE(status) || !formatter) return "–";
    // The formatter takes ownership of the zone. ICU answers an unknown zone name with GMT rather
    // than null.
    if (!zoneName.empty())
        formatter->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
            icu::StringPiece(zoneName.data(), static_cast<int32_t>(zoneName.size())))));
    icu::UnicodeString text;
    formatter->format(milliseconds, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace ventaro::LocalDateText
