/*
 * Restacks sibling items to match a given list, moving each one directly after the entry before
 * it.
 */
#include "VentaroUI/ReadingOrder.h"

#include <QQuickItem>

namespace ventaro {

void ReadingOrder::arrange(const QVariantList& items) {
    QQuickItem* previous = nullptr;
    for (const QVariant& entry : items) {
        auto* item = entry.value<QQuickItem*>();
        if (item != nullptr && previous != nullptr && item != previous && item->parentItem() != nullptr &&
            item->parentItem() == previous->parentItem())
            item->stackAfter(previous);
        // Also set when the entry is no item, so the next one has nothing to follow and stays put.
        previous = item;
    }
}

}  // namespace ventaro
