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

QStringList FocusOrigin::names(QQuickItem* item) {
    QStringList found;
    for (; item != nullptr; item = item->parentItem())
        if (!item->objectName().isEmpty()) found.push_back(item->objectName());
    return found;
}

QQuickItem* FocusOrigin::find(QQuickItem* root, const QStringList& wanted) {
    if (root == nullptr || wanted.isEmpty() || !root->isVisible()) return nullptr;
    if (root->objectName() == wanted.front() && names(root) == wanted) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* item = find(child, wanted)) return item;
    return nullptr;
}

}  // namespace ventaro
