#include "VentaroUI/DateText.h"

#include <cmath>
#include <memory>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace ventaro::DateText {
namespace {

std::string format(Date date, std::u16string_view skeleton, const icu::Locale& locale,
                   std::unique_ptr<icu::TimeZone> zone) {
    const double milliseconds = date.unixSeconds() * 1000;
    if (!std::isfinite(milliseconds)) return "–";
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> formatter(icu::DateFormat::createInstanceForSkeleton(
        icu::UnicodeString(skeleton.data(), static_cast<int32_t>(skeleton.size())), locale, status));
    if (U_FAILURE(status) || !formatter) return "–";
    if (zone) formatter->adoptTimeZone(zone.release());
    icu::UnicodeString text;
    formatter->format(milliseconds, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace

std::string format(Date date, std::u16string_view skeleton) {
    return format(date, skeleton, icu::Locale::getDefault(), nullptr);
}

std::string format(Date date, std::u16string_view skeleton, const char* locale, std::string_view zoneName) {
    const icu::UnicodeString zone = icu::UnicodeString::fromUTF8(
        icu::StringPiece(zoneName.data(), static_cast<int32_t>(zoneName.size())));
    return format(date, skeleton, icu::Locale(locale), std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(zone)));
}

}  // namespace ventaro::DateText
