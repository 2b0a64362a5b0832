#include "Pneumora/Controls/ReturnKeyActivation.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace ventaro {

bool ReturnKeyActivation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    auto* window = qobject_cast<QQuickWindow*>(watched);
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    if (focused == nullptr || !focused->inherits("QQuickAbstractButton")) return false;
    QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
    QCoreApplication::sendEvent(focused, &space);
    return true;
}

}  // namespace ventaro
