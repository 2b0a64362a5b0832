#include "VentaroUI/ComparisonHeader.h"

#include "VentaroUI/DateText.h"

namespace ventaro {
namespace {

// Day, abbreviated month, hour and minute, ordered and on the clock the locale prefers.
constexpr std::u16string_view skeleton = u"dMMMjmm";

}  // namespace

ComparisonHeader ComparisonHeader::make(Date previousDate) {
    ComparisonHeader header;
    header.date = QString::fromStdString(DateText::format(previousDate, skeleton));
    header.stackedText = QStringLiteral("Now, then ") + header.date;
    return header;
}

std::string ComparisonHeader::dateText(Date date, const char* locale, std::string_view zoneName) {
    return DateText::format(date, skeleton, locale, zoneName);
}

}  // namespace ventaro
