/*
 * Turns a key into a signed step, adds it to contentY and clamps the sum to the flickable's range,
 * margins included. The result tells the caller whether the position changed.
 */
#include "Pneumora/Controls/KeyScrolling.h"

#include <algorithm>
#include <limits>

namespace ventaro {

namespace {

double number(const QQuickItem& item, const char* name) { return item.property(name).toDouble(); }

}  // namespace

bool KeyScrolling::scroll(QQuickItem* flickable, int key) {
    if (flickable == nullptr || !flickable->inherits("QQuickFlickable")) return false;
    // A view 300 high pages by 260; one 60 high still pages by 40, not 20.
    const double height = flickable->height();
    // What is left of the view after a page: a line of the page before stays in view.
    const double page = std::max(lineStep, height - lineStep);
    // Larger than any real range, so the clamp below turns it into the exact end.
    constexpr double far = std::numeric_limits<double>::max();
    double step = 0;
    switch (key) {
        case Qt::Key_Up: step = -lineStep; break;
        case Qt::Key_Down: step = lineStep; break;
        case Qt::Key_PageUp: step = -page; break;
        case Qt::Key_PageDown: step = page; break;
        case Qt::Key_Home: step = -far; break;
        case Qt::Key_End: step = far; break;
        default: return false;
    }
    const double origin = number(*flickable, "originY");
    const double lowest = origin - number(*flickable, "topMargin");
    // Content shorter than the view would put the upper bound below the lower one, which
    // std::clamp does not allow; both then equal lowest and nothing scrolls.
    const double highest = std::max(
        lowest, origin + number(*flickable, "contentHeight") + number(*flickable, "bottomMargin") - height);
    const double position = number(*flickable, "contentY");
    const double target = std::clamp(position + step, lowest, highest);
    if (target == position) return false;
    flickable->setProperty("contentY", target);
    return true;
}

}  // namespace ventaro
