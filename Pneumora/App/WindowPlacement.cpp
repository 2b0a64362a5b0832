#include "Pneumora/App/WindowPlacement.h"

#include <algorithm>

namespace ventaro::WindowPlacement {

QRect openingGeometry(const QRect& available) {
    if (available.isEmpty()) return QRect(QPoint(0, 0), phoneSize);
    const QSize size = phoneSize.boundedTo(available.size()).expandedTo(minimumSize);
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(available.center());
    // Its title bar stays on the screen.
    geometry.moveTopLeft({std::max(geometry.left(), available.left()), std::max(geometry.top(), available.top())});
    return geometry;
}

}  // namespace ventaro::WindowPlacement
