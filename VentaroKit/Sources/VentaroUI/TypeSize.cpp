#include "VentaroUI/TypeSize.h"

#include <algorithm>

#include <QEvent>
#include <QFontInfo>
#include <QGuiApplication>

#include "VentaroCore/NumberConversion.h"

namespace ventaro {

TypeSize::TypeSize(QObject* parent) : QObject(parent) { qGuiApp->installEventFilter(this); }

bool TypeSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange) emit changed();
    return false;
}

int TypeSize::pixelSize(const QFont& font) {
    // A font given in points has no pixel size of its own; the font database resolves it.
    const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return size > 0 ? size : standardPixelSize;
}

double TypeSize::scale(const QFont& font) { return double(pixelSize(font)) / standardPixelSize; }

bool TypeSize::isAccessibilitySize(const QFont& font) { return scale(font) >= accessibilityScale; }

int TypeSize::readableWidth(const QFont& font) {
    // The scale is a ratio of two positive pixel sizes: always finite and small.
    return checkedRound<int>(standardReadableWidth * std::max(1.0, scale(font))).value_or(standardReadableWidth);
}

int TypeSize::pixelSize() const { return pixelSize(QGuiApplication::font()); }

double TypeSize::scale() const { return scale(QGuiApplication::font()); }

bool TypeSize::isAccessibilitySize() const { return isAccessibilitySize(QGuiApplication::font()); }

int TypeSize::readableWidth() const { return readableWidth(QGuiApplication::font()); }

}  // namespace ventaro
