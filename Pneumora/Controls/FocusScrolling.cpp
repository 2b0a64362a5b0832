#include "Pneumora/Controls/FocusScrolling.h"

#include <algorithm>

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

void scroll(QQuickItem& flickable, const QQuickItem& item) {
    auto* content = flickable.property("contentItem").value<QQuickItem*>();
    if (content == nullptr) return;
    const QRectF area = item.mapRectToItem(content, QRectF(0, 0, item.width(), item.height()))
                            .adjusted(-margin, -margin, margin, margin);
    const double width = flickable.width();
    const double height = flickable.height();
    const double contentWidth = number(flickable, "contentWidth");
    const double contentHeight = number(flickable, "contentHeight");
    if (contentHeight > height) {
        const double lowest = number(flickable, "originY") - number(flickable, "topMargin");
        const double highest = number(flickable, "originY") + contentHeight + number(flickable, "bottomMargin") - height;
        const double y = number(flickable, "contentY");
        const double target = shown(y, height, area.top(), area.bottom(), lowest, highest);
        if (target != y) flickable.setProperty("contentY", target);
    }
    if (contentWidth > width) {
        const double lowest = number(flickable, "originX") - number(flickable, "leftMargin");
        const double highest = number(flickable, "originX") + contentWidth + number(flickable, "rightMargin") - width;
        const double x = number(flickable, "contentX");
        const double target = shown(x, width, area.left(), area.right(), lowest, highest);
        if (target != x) flickable.setProperty("contentX", target);
    }
}

}  // namespace

void FocusScrolling::follow(QQuickWindow& window) {
    window_ = &window;
    connect(&window, &QQuickWindow::activeFocusItemChanged, this, [this] {
        QQuickItem* focused = window_ ? window_->activeFocusItem() : nullptr;
        if (focused != nullptr && focused->activeFocusOnTab()) reveal(*focused);
    });
}

void FocusScrolling::reveal(QQuickItem& item) {
    for (QQuickItem* ancestor = item.parentItem(); ancestor != nullptr; ancestor = ancestor->parentItem())
        if (ancestor->inherits("QQuickFlickable")) scroll(*ancestor, item);
}

}  // namespace ventaro
