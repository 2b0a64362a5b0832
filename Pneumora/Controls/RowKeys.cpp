#include "Pneumora/Controls/RowKeys.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QPointer>
#include <QQuickWindow>

#include "Pneumora/Controls/FocusScrolling.h"
#include "Pneumora/Controls/PopupItems.h"

namespace ventaro {
namespace {

// ListView's PositionMode values.
constexpr int visibleMode = 3;
constexpr int containMode = 4;

// The window itself holds the keys: its root, or the content item or overlay under it.
bool heldByWindow(const QQuickItem& focused) {
    const QQuickItem* root = focused.window() != nullptr ? focused.window()->contentItem() : nullptr;
    return &focused == root || (root != nullptr && focused.parentItem() == root);
}

// The keys back to the list, while the window itself holds them. A popup that closes hands them
// on itself; one that goes with its row (a row's menu) does not: once it has gone.
void takeBack(const QPointer<QQuickItem>& list) {
    QQuickWindow* window = list ? list->window() : nullptr;
    QQuickItem* now = window != nullptr ? window->activeFocusItem() : nullptr;
    if (now == nullptr || !heldByWindow(*now) || !list->isVisible()) return;
    // A popup that shows or fades out.
    if (const std::vector<QQuickItem*> popups = shownPopupItems(*window); !popups.empty()) {
        QQuickItem* popup = popups.front();
        const auto again = [list] { QMetaObject::invokeMethod(list, [list] { takeBack(list); }, Qt::QueuedConnection); };
        QObject::connect(popup, &QQuickItem::visibleChanged, list, again, Qt::SingleShotConnection);
        QObject::connect(popup, &QObject::destroyed, list, again, Qt::SingleShotConnection);
        return;
    }
    list->forceActiveFocus(Qt::OtherFocusReason);
}

QQuickItem* currentRow(const QQuickItem& list) { return list.property("currentItem").value<QQuickItem*>(); }

int indexAt(QQuickItem& list, QPointF point) {
    int index = -1;
    QMetaObject::invokeMethod(&list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, point.x()), Q_ARG(qreal, point.y()));
    return index;
}

// Makes the row current and shows it, in the list and in what scrolls around it. Positioning the
// view also ends the view's own following of its current row, which would otherwise pull the list
// back to it later, once the user has scrolled elsewhere.
void makeCurrent(QQuickItem& list, int index, int mode) {
    list.setProperty("currentIndex", index);
    QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, mode));
    if (QQuickItem* row = currentRow(list); row != nullptr && mode == containMode) FocusScrolling::reveal(*row);
}

// The height of what shows of the list: the list itself when it scrolls, else the scroll view it
// stands in.
double shownHeight(QQuickItem& list) {
    for (QQuickItem* item = &list; item != nullptr; item = item->parentItem())
        if (item->inherits("QQuickFlickable") && item->property("contentHeight").toDouble() > item->height() + 0.5)
            return item->height();
    return list.height();
}

// The row a page away from the current one: the one that shows there, or as many rows as the
// current one's height gives.
int pageFrom(QQuickItem& list, int current, int direction) {
    QQuickItem* row = currentRow(list);
    if (row == nullptr) return current + direction;
    const double step = std::max(shownHeight(list) - row->height(), row->height());
    const int there = indexAt(list, QPointF(row->x() + row->width() / 2, row->y() + row->height() / 2 + direction * step));
    if (there >= 0 && there != current) return there;
    return current + direction * std::max(1, static_cast<int>(std::floor(step / std::max(row->height(), 1.0))));
}

// Hands the keys of a list without rows to the control before or after it in reading order that
// is nearer in the window's tree: how far up from the list its branch meets the list's.
void handOn(QQuickItem& list) {
    const auto distance = [&list](QQuickItem* control) {
        int steps = 0;
        for (QQuickItem* up = &list; up != nullptr; up = up->parentItem(), ++steps)
            if (control != nullptr && control != &list && up->isAncestorOf(control)) return steps;
        return std::numeric_limits<int>::max();
    };
    QQuickItem* after = list.nextItemInFocusChain(true);
    QQuickItem* before = list.nextItemInFocusChain(false);
    QQuickItem* nearest = distance(before) < distance(after) ? before : after;
    if (nearest != nullptr && nearest != &list) nearest->forceActiveFocus(Qt::TabFocusReason);
}

}  // namespace

bool RowKeys::move(QQuickItem* list, int key, int modifiers) {
    if (list == nullptr || (modifiers & ~Qt::KeypadModifier) != 0) return false;
    const int count = list->property("count").toInt();
    if (count <= 0) return false;
    const int current = list->property("currentIndex").toInt();
    int target = current;
    switch (key) {
        case Qt::Key_Up: target = current - 1; break;
        case Qt::Key_Down: target = current + 1; break;
        case Qt::Key_PageUp: target = pageFrom(*list, current, -1); break;
        case Qt::Key_PageDown: target = pageFrom(*list, current, 1); break;
        case Qt::Key_Home: target = 0; break;
        case Qt::Key_End: target = count - 1; break;
        default: return false;
    }
    makeCurrent(*list, std::clamp(target, 0, count - 1), containMode);
    return true;
}

bool RowKeys::follow(QQuickItem* list, QQuickItem* focused, bool hadKeys) {
    if (list == nullptr || focused == nullptr || popupItemOf(focused) != nullptr) return hadKeys;
    if (heldByWindow(*focused)) {
        if (hadKeys) QMetaObject::invokeMethod(list, [list] { takeBack(list); }, Qt::QueuedConnection);
        return hadKeys;
    }
    if (focused == list) return true;
    if (!list->isAncestorOf(focused)) return false;
    auto* content = list->property("contentItem").value<QQuickItem*>();
    QQuickItem* row = focused;
    while (row != nullptr && row->parentItem() != content) row = row->parentItem();
    if (row == nullptr || row == currentRow(*list)) return true;
    // A heading, the header or the footer is no row.
    const int index = indexAt(*list, QPointF(row->x() + row->width() / 2, row->y() + row->height() / 2));
    if (index >= 0) makeCurrent(*list, index, visibleMode);
    return true;
}

void RowKeys::passOn(QQuickItem* list) {
    if (list == nullptr) return;
    // Once the change that emptied the list has ended, if the list still has the keys and no rows.
    QMetaObject::invokeMethod(list, [list] {
        if (list->hasActiveFocus() && list->property("count").toInt() == 0) handOn(*list);
    }, Qt::QueuedConnection);
}

QQuickItem* RowKeys::control(QQuickItem* focused) {
    if (focused == nullptr || focused->activeFocusOnTab()) return focused;
    for (QQuickItem* item = focused->parentItem(); item != nullptr; item = item->parentItem()) {
        if (!item->inherits("QQuickItemView")) continue;
        QQuickItem* row = currentRow(*item);
        return item->activeFocusOnTab() && row != nullptr && (row == focused || row->isAncestorOf(focused)) ? focused
                                                                                                              : nullptr;
    }
    return nullptr;
}

}  // namespace ventaro
