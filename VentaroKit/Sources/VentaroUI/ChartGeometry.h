#pragma once

// Where the chart items draw: data points and values mapped into a plot of a given size, x to the
// right and y upwards. The chart items call it from their bindings with every input as an argument,
// so a change of any of them redraws.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include "VentaroUI/ChartDomain.h"

namespace ventaro {

class ChartGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The points in plot coordinates, in order; points that are not finite are left out. With more
    // points than pixel columns, each column keeps only its lowest and highest point, in order.
    Q_INVOKABLE static QList<QPointF> line(const QList<QPointF>& points, ventaro::ChartDomain x,
                                           ventaro::ChartDomain y, double width, double height);
    // The outline of the area between the line and the baseline (held inside the y domain):
    // the line, then down to the baseline under its last point and back under its first one.
    // Empty without a finite point.
    Q_INVOKABLE static QList<QPointF> area(const QList<QPointF>& points, ventaro::ChartDomain x,
                                           ventaro::ChartDomain y, double width, double height, double baseline);
    // A value's place across the plot's width and down its height; NaN when it has none.
    Q_INVOKABLE static double x(double value, ventaro::ChartDomain domain, double width);
    Q_INVOKABLE static double y(double value, ventaro::ChartDomain domain, double height);
    // The stripe from one value to another across the full other axis, held inside the plot.
    Q_INVOKABLE static QRectF xBand(double from, double to, ventaro::ChartDomain domain, double width, double height);
    Q_INVOKABLE static QRectF yBand(double from, double to, ventaro::ChartDomain domain, double width, double height);
};

}  // namespace ventaro
