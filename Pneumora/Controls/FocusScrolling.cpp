#include "Pneumora/Controls/FocusScrolling.h"

#include <algorithm>
#include <utility>

#include <QEvent>

#include "Pneumora/Controls/RowKeys.h"

namespace ventaro {

namespace {

// Room left between the item and the view's edge, so that the focus ring shows too.
constexpr double margin = 8;

double number(const QObject& object, const char* name) { return object.property(name).toDouble(); }

// The scroll position along one axis that shows [start, end] in a view of the length, from the
// current position; the content spans [lowest, highest] positions.
double shown(double position, double length, double start, double end, double lowest, double highest) {
    double target = position;
    if (end - start > length || start < position)
        target = start;
    else if (end > position + length)
        target = end - length;
    return std::clamp(target, lowest, std::max(lowest, highest));
}

// The names of one direction's properties of a Flickable.
struct Axis {
    const char* origin;
    const char* startMargin;
    const char* endMargin;
    const char* content;
    const char* position;
};
constexpr Axis vertical{"originY", "topMargin", "bottomMargin", "contentHeight", "contentY"};
constexpr Axis horizontal{"originX", "leftMargin", "rightMargin", "contentWidth", "contentX"};

// Moves the flickable along one direction, when its content is longer than it, until the area
// from start to end shows.
void scrollAlong(QQuickItem& flickable, const Axis& axis, double size, double start, double end) {
    const double contentSize = number(flickable, axis.content);
    if (contentSize <= size) return;
    const double origin = number(flickable, axis.origin);
    const double lowest = origin - number(flickable, axis.startMargin);
    const double highest = origin + contentSize + number(flickable, axis.endMargin) - size;
    const double position = number(flickable, axis.position);
    const double target = shown(position, size, start, end, lowest, highest);
    if (target != position) flickable.setProperty(axis.position, target);
}

void scroll(QQuickItem& flickable, const QQuickItem& item) {
    auto* content = flickable.property("contentItem").value<QQuickItem*>();
    if (content == nullptr) return;
    const QRectF area = item.mapRectToItem(content, QRectF(0, 0, item.width(), item.height()))
                            .adjusted(-margin, -margin, margin, margin);
    scrollAlong(flickable, vertical, flickable.height(), area.top(), area.bottom());
    scrollAlong(flickable, horizontal, flickable.width(), area.left(), area.right());
}

// Where the item lies in the content of the innermost list or scroll view that holds it.
QRectF placeInContent(const QQuickItem& item) {
    for (QQuickItem* ancestor = item.parentItem(); ancestor != nullptr; ancestor = ancestor->parentItem())
        if (ancestor->inherits("QQuickFlickable"))
            if (auto* content = ancestor->property("contentItem").value<QQuickItem*>())
                return item.mapRectToItem(content, QRectF(0, 0, item.width(), item.height()));
    return {};
}

}  // namespace

void FocusScrolling::follow(QQuickWindow& window) {
    window_ = &window;
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::activeFocusItemChanged, this, &FocusScrolling::focusChanged);
    connect(&window, &QQuickWindow::afterAnimating, this, &FocusScrolling::keepShown);
}

bool FocusScrolling::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::Wheel: kept_ = nullptr; break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

void FocusScrolling::focusChanged() {
    QQuickItem* focused = window_ ? window_->activeFocusItem() : nullptr;
    kept_ = RowKeys::control(focused);
    toShow_ = kept_ && !kept_->activeFocusOnTab();
    if (!kept_) return;
    if (!toShow_) reveal(*kept_);
    keptPlace_ = placeInContent(*kept_);
}

void FocusScrolling::keepShown() {
    if (!kept_ || !kept_->isVisible()) return;
    const QRectF place = placeInContent(*kept_);
    if (place == keptPlace_ && !std::exchange(toShow_, false)) return;
    keptPlace_ = place;
    reveal(*kept_);
}

void FocusScrolling::reveal(QQuickItem& item) {
    for (QQuickItem* ancestor = item.parentItem(); ancestor != nullptr; ancestor = ancestor->parentItem())
        if (ancestor->inherits("QQuickFlickable")) scroll(*ancestor, item);
}

}  // namespace ventaro
