#include "Pneumora/App/WindowPlacement.h"

namespace ventaro::WindowPlacement {

QRect openingGeometry(const QRect& available) {
    if (available.isEmpty()) return QRect(QPoint(0, 0), phoneSize);
    const QSize size = phoneSize.boundedTo(available.size());
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(available.center());
    return geometry;
}

}  // namespace ventaro::WindowPlacement
