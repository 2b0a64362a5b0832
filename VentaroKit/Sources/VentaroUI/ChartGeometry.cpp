#include "VentaroUI/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace ventaro {
namespace {

// The part of [a, b] (either order) inside [0, length]; empty (start and length 0) when none is.
std::pair<double, double> clampedSpan(double a, double b, double length) {
    if (!std::isfinite(a) || !std::isfinite(b) || !(length > 0)) return {0, 0};
    const double start = std::clamp(std::min(a, b), 0.0, length);
    const double end = std::clamp(std::max(a, b), 0.0, length);
    return {start, end - start};
}

// With more points than the plot has pixel columns, each run of points in one column keeps only
// its lowest and highest, in their order: the line looks the same, and the renderer is never
// handed more than it can draw (a long history's line stopped part way).
QList<QPointF> thinnedToColumns(QList<QPointF> points, double width) {
    if (!(static_cast<double>(points.size()) > std::max(width, 1.0))) return points;
    QList<QPointF> kept;
    kept.reserve(2 * static_cast<qsizetype>(std::ceil(width)) + 2);
    for (qsizetype first = 0; first < points.size();) {
        const double column = std::floor(points[first].x());
        qsizetype low = first;
        qsizetype high = first;
        qsizetype end = first + 1;
        for (; end < points.size() && std::floor(points[end].x()) == column; ++end) {
            if (points[end].y() < points[low].y()) low = end;
            if (points[end].y() > points[high].y()) high = end;
        }
        kept.push_back(points[std::min(low, high)]);
        if (low != high) kept.push_back(points[std::max(low, high)]);
        first = end;
    }
    return kept;
}

}  // namespace

QList<QPointF> ChartGeometry::line(const QList<QPointF>& points, ChartDomain x, ChartDomain y, double width,
                                   double height) {
    QList<QPointF> mapped;
    mapped.reserve(points.size());
    for (const QPointF& point : points) {
        const double px = ChartGeometry::x(point.x(), x, width);
        const double py = ChartGeometry::y(point.y(), y, height);
        if (std::isfinite(px) && std::isfinite(py)) mapped.push_back({px, py});
    }
    return thinnedToColumns(std::move(mapped), width);
}

QList<QPointF> ChartGeometry::area(const QList<QPointF>& points, ChartDomain x, ChartDomain y, double width,
                                   double height, double baseline) {
    QList<QPointF> outline = line(points, x, y, width, height);
    if (outline.isEmpty()) return outline;
    const double low = std::min(y.lower, y.upper);
    const double high = std::max(y.lower, y.upper);
    const double base = ChartGeometry::y(std::isfinite(baseline) ? std::clamp(baseline, low, high) : low, y, height);
    const double first = outline.front().x();
    outline.push_back({outline.back().x(), base});
    outline.push_back({first, base});
    outline.push_back(outline.front());
    return outline;
}

double ChartGeometry::x(double value, ChartDomain domain, double width) { return domain.offset(value, width); }

double ChartGeometry::y(double value, ChartDomain domain, double height) { return height - domain.offset(value, height); }

QRectF ChartGeometry::xBand(double from, double to, ChartDomain domain, double width, double height) {
    const auto [start, length] = clampedSpan(x(from, domain, width), x(to, domain, width), width);
    return {start, 0, length, std::max(height, 0.0)};
}

QRectF ChartGeometry::yBand(double from, double to, ChartDomain domain, double width, double height) {
    const auto [start, length] = clampedSpan(y(from, domain, height), y(to, domain, height), height);
    return {0, start, std::max(width, 0.0), length};
}

}  // namespace ventaro
