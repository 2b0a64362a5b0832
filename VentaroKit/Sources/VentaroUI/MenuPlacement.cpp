/*
 * Fits each axis by itself, with the margin winning over the fit.
 */
#include "VentaroUI/MenuPlacement.h"

#include <algorithm>

namespace ventaro {

QPointF MenuPlacement::forRow(QRectF row, QSizeF menu, QSizeF window) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const double x = std::clamp(row.left() + indent, margin, std::max(margin, window.width() - margin - menu.width()));
    double y = row.bottom();
    if (y + menu.height() > window.height() - margin) {
        const double above = row.top() - menu.height();
        y = above >= margin ? above : window.height() - margin - menu.height();
    }
    return {x, std::max(margin, y)};
}

}  // namespace ventaro
