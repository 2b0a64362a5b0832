/*
 * Recognises popups by Qt Quick's class names as it walks the item tree, upwards from an item or
 * down from the window's content.
 */
#include "Pneumora/Controls/PopupItems.h"

namespace ventaro {

QQuickItem* popupItemOf(QQuickItem* item) {
    // Starts at the item itself, so a popup's own item yields itself.
    for (; item != nullptr; item = item->parentItem())
        if (item->inherits("QQuickPopupItem")) return item;
    return nullptr;
}

std::vector<QQuickItem*> shownPopupItems(const QQuickWindow& window) {
    std::vector<QQuickItem*> shown;
    for (QQuickItem* layer : window.contentItem()->childItems())
        if (layer->inherits("QQuickOverlay"))
            for (QQuickItem* item : layer->childItems())
                if (item->isVisible() && item->inherits("QQuickPopupItem")) shown.push_back(item);
    return shown;
}

}  // namespace ventaro
