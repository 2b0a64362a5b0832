#include "VentaroUI/FocusOrigin.h"

namespace ventaro {

QQuickItem* FocusOrigin::of(QQuickItem* focused) {
    QQuickItem* item = focused;
    // A menu opened from another menu's entry leads on to that entry: bounded, as a chain of menus is.
    for (int depth = 0; item != nullptr && item->inherits("QQuickMenuItem") && depth < 8; ++depth) {
        const auto* menu = item->property("menu").value<QObject*>();
        item = menu != nullptr ? menu->property("parent").value<QQuickItem*>() : nullptr;
    }
    return item;
}

}  // namespace ventaro
