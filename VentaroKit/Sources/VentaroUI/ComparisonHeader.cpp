#include "VentaroUI/ComparisonHeader.h"

#include "VentaroUI/LocalDateText.h"

namespace ventaro {

namespace {

// Day, abbreviated month, hour and minute, ordered and on the clock the locale prefers.
constexpr std::u16string_view dayMonthAndTime = u"dMMMjmm";

}  // namespace

ComparisonHeader ComparisonHeader::make(Date previousDate) {
    ComparisonHeader header;
    header.date = QString::fromStdString(LocalDateText::format(previousDate, dayMonthAndTime));
    header.stackedText = QStringLiteral("Now, then ") + header.date;
    return header;
}

std::string ComparisonHeader::dateText(Date date, const char* locale, std::string_view zoneName) {
    return LocalDateText::format(date, dayMonthAndTime, locale, zoneName);
}

}  // namespace ventaro
