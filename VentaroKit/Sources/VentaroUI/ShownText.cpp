/*
 * Cuts the UTF-8 text to the header's two limits before converting it to a QString.
 */
#include "VentaroUI/ShownText.h"

#include "VentaroCore/UnicodeText.h"

namespace ventaro::ShownText {

QString line(std::string_view text) {
    return QString::fromStdString(unicodeText::namePrefix(text, characters, bytes));
}

}  // namespace ventaro::ShownText
