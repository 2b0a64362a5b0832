#pragma once

// The live pressure chart of a running session: the last window of the trace as an area and a
// line, the zero rule and, when the phase has one, the dashed target rule. Pressures in cmH2O.

#include <optional>
#include <string>

#include <QList>
#include <QPointF>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "VentaroSessions/LiveTrace.h"
#include "VentaroUI/ChartDomain.h"

namespace ventaro {

struct PressureChart {
    Q_GADGET
    QML_VALUE_TYPE(pressureChart)
    Q_PROPERTY(QList<QPointF> points MEMBER points)
    Q_PROPERTY(ventaro::ChartDomain xDomain MEMBER xDomain)
    Q_PROPERTY(ventaro::ChartDomain yDomain MEMBER yDomain)
    Q_PROPERTY(bool hasTarget MEMBER hasTarget)
    Q_PROPERTY(double target MEMBER target)
    Q_PROPERTY(QVariantList xLabels MEMBER xLabels)
    Q_PROPERTY(QVariantList yLabels MEMBER yLabels)
    Q_PROPERTY(QString spokenValue MEMBER spokenValue)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(QString unit READ unit CONSTANT)
    Q_PROPERTY(QString targetCaption READ targetCaption CONSTANT)

public:
    QList<QPointF> points;  // (time s, pressure cmH2O), oldest first
    ChartDomain xDomain{0, 1};
    ChartDomain yDomain{-10, 10};
    bool hasTarget = false;
    double target = 0;
    QVariantList xLabels;
    QVariantList yLabels;
    QString spokenValue;

    static QString accessibleName() { return QStringLiteral("Pressure chart"); }
    static QString unit() { return QStringLiteral("cmH₂O"); }
    static QString targetCaption() { return QStringLiteral("Target"); }

    // target: the pressure to aim for, signed like the trace; a target that is not finite is none.
    static PressureChart make(const LiveTrace& trace, std::optional<double> target);

    // The last window seconds, ending at the later of the window and the last point's time.
    static ChartDomain xDomainOf(const LiveTrace& trace);
    // From the least of −10, the trace's lowest pressure and the target to the greatest of 10, the
    // highest pressure and the target; extremes that are not finite are passed over.
    static ChartDomain yDomainOf(const LiveTrace& trace, std::optional<double> target);
    // The last point's spoken pressure ("No pressure" without points), then the target's amount.
    static std::string spokenValueOf(const LiveTrace& trace, std::optional<double> target);

    // The least height at which the labels stand apart, for labels of the given line height: the
    // unit line, a plot that keeps one and a half lines and a gap per step of the y axis (the
    // labels at the ends are held inside the plot, half a line in from their values), and the time
    // labels under it.
    Q_INVOKABLE double leastHeight(double labelHeight) const;
    static constexpr int axisSteps = 4;  // the most steps the axes are given
    static constexpr double labelGap = 2;

    friend bool operator==(const PressureChart&, const PressureChart&) = default;
};

}  // namespace ventaro
