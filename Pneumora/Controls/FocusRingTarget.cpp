/*
 * Works out which control gets the ring and where it stands, from two sources: the event filter
 * tracks whether keys or pointer were used last, and the window reports focus changes. Both lead
 * to update(), which picks the target and calls place() when it differs. place() also runs after
 * each frame's animations, and emits only when the rectangle differs, so bindings stay quiet while
 * nothing moves.
 */
#include "Pneumora/Controls/FocusRingTarget.h"

#include <algorithm>

#include <QEvent>

#include "Pneumora/Controls/RowKeys.h"

namespace ventaro {
namespace {

// A combo box whose list is open: the list marks the entry Return picks, and a ring around the
// box would stand over another entry.
bool listOpen(const QQuickItem& control) {
    const auto* popup = control.property("popup").value<QObject*>();
    return popup != nullptr && popup->property("visible").toBool();
}

}  // namespace

void FocusRingTarget::setWindow(QQuickWindow* window) {
    if (window == window_) return;
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
        connect(window_, &QQuickWindow::activeFocusItemChanged, this, &FocusRingTarget::update);
        connect(window_, &QQuickWindow::afterAnimating, this, &FocusRingTarget::place);
    }
    emit windowChanged();
    update();
}

double FocusRingTarget::radius() const {
    constexpr double plain = 4;
    if (!target_) return plain;
    const auto* background = target_->property("background").value<QQuickItem*>();
    if (background == nullptr) return plain;
    const QVariant radius = background->property("radius");
    if (!radius.isValid()) return plain;
    // Capped at half the shorter side: a background radius of 100 on a 40 by 20 control gives 10.
    return std::min(radius.toDouble(), std::min(target_->width(), target_->height()) / 2);
}

bool FocusRingTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            keyboardInUse_ = true;
            update();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            keyboardInUse_ = false;
            update();
            break;
        default: break;
    }
    // The base class returns false, so the filter only watches and the event still reaches the
    // window.
    return QObject::eventFilter(watched, event);
}

void FocusRingTarget::update() {
    QQuickItem* focused = window_ ? window_->activeFocusItem() : nullptr;
    QQuickItem* target = keyboardInUse_ ? RowKeys::control(focused) : nullptr;
    if (target == target_) return;
    target_ = target;
    emit targetChanged();
    place();
}

void FocusRingTarget::place() {
    QRectF ring;
    if (target_ && window_ && target_->isVisible() && !listOpen(*target_)) {
        // A 100 by 40 control in the window's top left corner gives (-4, -4, 108, 48), which the
        // window's bounds below cut to (0, 0, 104, 44).
        ring = target_->mapRectToScene(
            QRectF(-outset, -outset, target_->width() + 2 * outset, target_->height() + 2 * outset));
        QRectF shown(0, 0, window_->width(), window_->height());
        // Clips nest, so each clipping ancestor narrows the area further; a control scrolled
        // wholly out of one ends with an empty ring.
        for (QQuickItem* item = target_->parentItem(); item != nullptr; item = item->parentItem())
            if (item->clip()) shown &= item->mapRectToScene(item->clipRect());
        ring &= shown;
    }
    if (ring == ring_) return;
    ring_ = ring;
    emit ringChanged();
}

}  // namespace ventaro
