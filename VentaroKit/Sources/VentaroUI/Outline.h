#pragma once

// Closed outlines of round shapes as point lists, for the shapes that draw many of them in one path.

#include <QPolygonF>
#include <QRectF>

namespace ventaro::Outline {

// The ellipse inside the rectangle, through the given number of points (at least 3).
QPolygonF ellipse(const QRectF& bounds, int points);
// The rectangle with its corners rounded by the radius (held to half the shorter side).
QPolygonF roundedRect(const QRectF& rect, double radius);

}  // namespace ventaro::Outline
