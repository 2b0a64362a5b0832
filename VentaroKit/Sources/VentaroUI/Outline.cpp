/*
 * Builds closed polygons by stepping an angle around a centre, one for the whole ellipse or one
 * for each corner of a rectangle. With y pointing down the points run clockwise, and the first is
 * repeated at the end to close the outline.
 */
#include "VentaroUI/Outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <numbers>

#include <QtMath>

namespace ventaro::Outline {
namespace {

// Both ends of the arc count, so 5 points give steps of 90 / 4 = 22.5°. It must stay above 1, as
// the step divides by one less.
constexpr int pointsPerCorner = 5;

}  // namespace

QPolygonF ellipse(const QRectF& bounds, int points) {
    points = std::max(points, 3);
    const QPointF centre = bounds.center();
    const double rx = bounds.width() / 2;
    const double ry = bounds.height() / 2;
    QPolygonF outline;
    outline.reserve(points + 1);
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * std::numbers::pi * i / points;
        outline << QPointF(centre.x() + rx * std::cos(angle), centre.y() + ry * std::sin(angle));
    }
    outline << outline.constFirst();
    return outline;
}

QPolygonF roundedRect(const QRectF& rect, double radius) {
    // Normalized first, because a negative width or height would put the clamp's upper bound below
    // zero.
    const QRectF r = rect.normalized();
    radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
    // Corner centres clockwise from the top right, each with the angle its arc starts at (y down).
    const std::array<std::pair<QPointF, double>, 4> corners = {{
        {{r.right() - radius, r.top() + radius}, -90},
        {{r.right() - radius, r.bottom() - radius}, 0},
        {{r.left() + radius, r.bottom() - radius}, 90},
        {{r.left() + radius, r.top() + radius}, 180},
    }};
    QPolygonF outline;
    outline.reserve(4 * pointsPerCorner + 1);
    for (const auto& [centre, start] : corners) {
        for (int i = 0; i < pointsPerCorner; ++i) {
            // With radius 0 the points of a corner all fall on the corner itself.
            const double angle = qDegreesToRadians(start + 90.0 * i / (pointsPerCorner - 1));
            outline << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        }
    }
    outline << outline.constFirst();
    return outline;
}

}  // namespace ventaro::Outline
