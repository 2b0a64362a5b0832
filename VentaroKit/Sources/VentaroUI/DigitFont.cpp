/*
 * Chooses a font family for numbers by measuring the advance widths of the digits.
 */
#include "VentaroUI/DigitFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace ventaro {

QString DigitFont::family() { return familyFor(QGuiApplication::font()); }

QString DigitFont::familyFor(const QFont& font) {
    // QFontInfo names the family actually in use, which may differ from the one requested.
    if (hasEqualDigits(font)) return QFontInfo(font).family();
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

bool DigitFont::hasEqualDigits(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
    for (char digit = '1'; digit <= '9'; ++digit) {
        // Compared exactly: even a fractional difference rejects the font.
        if (metrics.horizontalAdvance(QLatin1Char(digit)) != zero) return false;
    }
    return true;
}

}  // namespace ventaro
