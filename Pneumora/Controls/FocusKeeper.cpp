#include "Pneumora/Controls/FocusKeeper.h"

#include <utility>

#include <QRegularExpression>
#include <QTimer>

#include "VentaroUI/FocusOrigin.h"

namespace ventaro {
namespace {

bool inPopup(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem())
        if (item->inherits("QQuickPopupItem")) return true;
    return false;
}

bool gone(const QQuickItem* item) { return item == nullptr || item->window() == nullptr || !item->isVisible(); }

// The first shown control under the item that Tab stops at, in tree order.
QQuickItem* firstControl(QQuickItem* item) {
    if (!item->isVisible() || !item->isEnabled()) return nullptr;
    if (item->activeFocusOnTab()) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = firstControl(child)) return found;
    return nullptr;
}

const QRegularExpression& rowName() {
    static const QRegularExpression pattern(QStringLiteral("^(.+_)(\\d+)$"));
    return pattern;
}

// Where the control's row stands in its names: the first name "…_N"; -1 for a control in no row.
qsizetype rowAt(const QStringList& names) {
    for (qsizetype i = 0; i < names.size(); ++i)
        if (rowName().match(names.at(i)).hasMatch()) return i;
    return -1;
}

// The item views the control lies in make their rows only when they lay out, after the change.
void layOutViews(const QStringList& names, QQuickItem& root) {
    for (qsizetype i = 1; i < names.size(); ++i)
        if (QQuickItem* view = FocusOrigin::find(&root, names.mid(i)); view != nullptr && view->inherits("QQuickItemView"))
            QMetaObject::invokeMethod(view, "forceLayout");
}

}  // namespace

void FocusKeeper::follow(QQuickWindow& window) {
    window_ = &window;
    connect(&window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::focusChanged);
}

QList<QStringList> FocusKeeper::successors(const QStringList& names) {
    if (names.isEmpty()) return {};
    QList<QStringList> found{names};
    const qsizetype at = rowAt(names);
    if (at < 0) return found;
    const QRegularExpressionMatch row = rowName().match(names.at(at));
    if (row.captured(2).toInt() > 0) {
        QStringList before = names;
        before[at] = row.captured(1) + QString::number(row.captured(2).toInt() - 1);
        found.push_back(before);
    }
    return found;
}

void FocusKeeper::focusChanged() {
    QQuickItem* focused = window_ ? window_->activeFocusItem() : nullptr;
    if (focused != nullptr && inPopup(focused)) return;
    if (focused != nullptr && focused->activeFocusOnTab()) {
        last_ = focused;
        lastNames_ = FocusOrigin::names(focused);
        return;
    }
    // Once the change that took the control away has made its successor, and once a list that
    // puts itself back in place after such a change (with Qt.callLater, as the History list does)
    // has done so: the successor is then made where the control was. A row that a list or
    // repeater lets go of loses the keys before it leaves the window: whether it went is known
    // only then.
    if (!lastNames_.isEmpty() && !std::exchange(restoring_, true))
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, &FocusKeeper::restore); });
}

void FocusKeeper::restore() {
    restoring_ = false;
    if (!window_) return;
    QQuickItem* focused = window_->activeFocusItem();
    if ((focused != nullptr && (inPopup(focused) || focused->activeFocusOnTab())) || !gone(last_)) return;
    QQuickItem* root = window_->contentItem();
    layOutViews(lastNames_, *root);
    QQuickItem* target = nullptr;
    for (const QStringList& names : successors(lastNames_))
        if ((target = FocusOrigin::find(root, names)) != nullptr) break;
    // A list or section left empty (the row's nearest named ancestor): its first control.
    if (const qsizetype row = rowAt(lastNames_); target == nullptr && row >= 0 && row + 1 < lastNames_.size())
        if (QQuickItem* around = FocusOrigin::find(root, lastNames_.mid(row + 1))) target = firstControl(around);
    lastNames_.clear();
    if (target != nullptr) target->forceActiveFocus(Qt::OtherFocusReason);
}

}  // namespace ventaro
