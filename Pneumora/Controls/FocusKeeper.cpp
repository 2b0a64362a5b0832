#include "Pneumora/Controls/FocusKeeper.h"

#include <algorithm>
#include <utility>

#include <QRegularExpression>
#include <QTimer>

#include "Pneumora/Controls/PopupItems.h"
#include "VentaroUI/FocusOrigin.h"

namespace ventaro {
namespace {

// A popup over part of the window (a menu, a dialog, a list) holds the keys for a moment and gives
// them back itself; one over all of it (a sheet, a game's cover) is the page the user works on.
bool passing(const QQuickItem* popup) {
    const QQuickWindow* window = popup != nullptr ? popup->window() : nullptr;
    return popup != nullptr && (window == nullptr || popup->width() < window->width() || popup->height() < window->height());
}

// What the keys may reach: the topmost open popup that takes the keys and lets nothing behind it
// have them, else the window's pages (none). Its item; the popup is its parent object.
QQuickItem* topLayer(const QQuickWindow& window) {
    QQuickItem* top = nullptr;
    for (QQuickItem* item : shownPopupItems(window)) {
        const QObject* popup = item->parent();
        if (popup == nullptr || !popup->property("opened").toBool() || !popup->property("modal").toBool() ||
            !popup->property("focus").toBool())
            continue;
        // Popups stack by their z, the later opened above at the same z.
        if (top == nullptr || item->z() >= top->z()) top = item;
    }
    return top;
}

// Whether the item lies in the layer (anywhere in the window when there is no popup on top).
bool within(const QQuickItem* item, const QQuickItem* layer) {
    return layer == nullptr || (item != nullptr && (item == layer || layer->isAncestorOf(item)));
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

void FocusKeeper::forgetClosedSheets() {
    std::erase_if(sheets_, [](const auto& kept) { return kept.first.isNull() || !kept.first->isVisible(); });
}

FocusKeeper::Place& FocusKeeper::placeOn(QQuickItem* sheet) {
    if (sheet == nullptr) return pages_;
    const auto kept = std::find_if(sheets_.begin(), sheets_.end(), [&](const auto& place) { return place.first == sheet; });
    return kept != sheets_.end() ? kept->second : sheets_.emplace_back(sheet, Place{}).second;
}

void FocusKeeper::focusChanged() {
    QQuickItem* focused = window_ ? window_->activeFocusItem() : nullptr;
    forgetClosedSheets();
    QQuickItem* popup = popupItemOf(focused);
    // A menu or dialog gives the keys back itself.
    if (focused != nullptr && passing(popup)) return;
    if (focused != nullptr && focused->activeFocusOnTab() && within(focused, topLayer(*window_))) {
        placeOn(popup) = Place{focused, FocusOrigin::names(focused)};
        return;
    }
    // Once the change that took the control away has made its successor, and once a list that
    // puts itself back in place after such a change (with Qt.callLater, as the History list does)
    // has done so: the successor is then made where the control was. A row that a list or
    // repeater lets go of loses the keys before it leaves the window: whether it went is known
    // only then. Popups open and close in steps: what lies on top is known only then too.
    if (!std::exchange(restoring_, true))
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, &FocusKeeper::restore); });
}

QQuickItem* FocusKeeper::successor(const QStringList& lost, QQuickItem& page) {
    layOutViews(lost, page);
    for (const QStringList& names : successors(lost))
        if (QQuickItem* found = FocusOrigin::find(&page, names)) return found;
    // A list or section left empty (the row's nearest named ancestor): its first control.
    if (const qsizetype row = rowAt(lost); row >= 0 && row + 1 < lost.size())
        if (QQuickItem* around = FocusOrigin::find(&page, lost.mid(row + 1))) return firstControl(around);
    return nullptr;
}

void FocusKeeper::restore() {
    restoring_ = false;
    if (!window_) return;
    forgetClosedSheets();
    QQuickItem* focused = window_->activeFocusItem();
    if (focused != nullptr && passing(popupItemOf(focused))) return;
    QQuickItem* top = topLayer(*window_);
    // The keys fell to nothing, or to a page that a sheet or dialog covers.
    const bool covered = !within(focused, top);
    // The place kept on what lies on top; none on a dialog, which then takes the keys itself.
    Place none;
    Place& place = passing(top) ? none : placeOn(top);
    if (!covered && ((focused != nullptr && focused->activeFocusOnTab()) || !gone(place.control))) return;
    QQuickItem* target = !gone(place.control) ? place.control.data()
                                               : successor(place.names, top != nullptr ? *top : *window_->contentItem());
    place.names.clear();
    // Else the sheet or dialog itself, as when it opened: its screen has the keys, and Escape.
    if (target == nullptr && covered) target = top;
    if (target != nullptr) target->forceActiveFocus(Qt::OtherFocusReason);
}

}  // namespace ventaro
