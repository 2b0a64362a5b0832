#include "Pneumora/Controls/ReturnKeyActivation.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace ventaro {
namespace {

// A combo box whose list is closed and whose text is not typed in: Space opens its list, and so
// does Return here. With the list open the box handles Return itself (it picks the entry).
bool closedList(QQuickItem* item) {
    if (!item->inherits("QQuickComboBox") || item->property("editable").toBool()) return false;
    const auto* list = item->property("popup").value<QObject*>();
    return list != nullptr && !list->property("visible").toBool();
}

}  // namespace

bool ReturnKeyActivation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    auto* window = qobject_cast<QQuickWindow*>(watched);
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    if (focused == nullptr || !(focused->inherits("QQuickAbstractButton") || closedList(focused))) return false;
    QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
    QCoreApplication::sendEvent(focused, &space);
    return true;
}

}  // namespace ventaro
