#include "Pneumora/App/DigitsTestSupport.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "VentaroUI/DigitFont.h"

namespace ventaro::fixtures {

ProportionalDigitsFont::ProportionalDigitsFont(const QString& file) : previous_(QGuiApplication::font()) {
    // The font stays known to the process: screens made with it may still draw after this goes.
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0) return;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) return;
    QFont font = previous_;
    font.setFamilies({families.front()});
    QGuiApplication::setFont(font);
    inUse_ = !DigitFont::hasEqualDigits(QGuiApplication::font());
}

ProportionalDigitsFont::~ProportionalDigitsFont() { QGuiApplication::setFont(previous_); }

bool hasEqualDigits(QQuickItem* item) {
    return item != nullptr && DigitFont::hasEqualDigits(item->property("font").value<QFont>());
}

}  // namespace ventaro::fixtures
