#include "VentaroUI/ComparisonHeader.h"

#include <cmath>
#include <memory>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace ventaro {
namespace {

std::string format(Date date, const icu::Locale& locale, std::unique_ptr<icu::TimeZone> zone) {
    const double milliseconds = date.unixSeconds() * 1000;
    if (!std::isfinite(milliseconds)) return "–";
    UErrorCode status = U_ZERO_ERROR;
    // Day, abbreviated month, hour and minute, ordered and on the clock the locale prefers.
    std::unique_ptr<icu::DateFormat> formatter(
        icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString(u"dMMMjmm"), locale, status));
    if (U_FAILURE(status) || !formatter) return "–";
    if (zone) formatter->adoptTimeZone(zone.release());
    icu::UnicodeString text;
    formatter->format(milliseconds, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace

ComparisonHeader ComparisonHeader::make(Date previousDate) {
    ComparisonHeader header;
    header.date = QString::fromStdString(format(previousDate, icu::Locale::getDefault(), nullptr));
    header.stackedText = QStringLiteral("Now, then ") + header.date;
    return header;
}

std::string ComparisonHeader::dateText(Date date, const char* locale, std::string_view zoneName) {
    const icu::UnicodeString zone = icu::UnicodeString::fromUTF8(
        icu::StringPiece(zoneName.data(), static_cast<int32_t>(zoneName.size())));
    return format(date, icu::Locale(locale), std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(zone)));
}

}  // namespace ventaro
