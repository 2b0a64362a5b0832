#pragma once

// The charts of stored records: breath-in and breath-out strength over the lung tests, lung
// capacity over the lung tests, and the pressure curve of one saved training session (thinned to
// at most 1500 points by a plain stride). Pressures in cmH₂O, converted from the stored hPa.

#include <memory>
#include <vector>

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/SessionTrace.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroUI/ChartDomain.h"

namespace ventaro {

struct HistoryChart {
    Q_GADGET
    QML_VALUE_TYPE(historyChart)
    // Maps with "name", "color" and "points" (a QList<QPointF>).
    Q_PROPERTY(QVariantList series MEMBER series)
    Q_PROPERTY(bool showsPoints MEMBER showsPoints)
    Q_PROPERTY(bool showsLegend MEMBER showsLegend)
    Q_PROPERTY(bool hasZeroRule MEMBER hasZeroRule)
    Q_PROPERTY(ventaro::ChartDomain xDomain MEMBER xDomain)
    Q_PROPERTY(ventaro::ChartDomain yDomain MEMBER yDomain)
    Q_PROPERTY(QVariantList xLabels MEMBER xLabels)
    Q_PROPERTY(QVariantList yLabels MEMBER yLabels)
    Q_PROPERTY(QString xTitle MEMBER xTitle)
    Q_PROPERTY(QString yTitle MEMBER yTitle)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName)

public:
    static constexpr std::int64_t maxTracePoints = 1500;
    // The most points of a series drawn with a circle each (a year of daily tests): more would
    // merge into a band, and each circle is an item of its own.
    static constexpr qsizetype maxCircledPoints = 366;

    QVariantList series;
    bool showsPoints = false;  // a circle on every point
    bool showsLegend = false;
    bool hasZeroRule = false;
    ChartDomain xDomain;
    ChartDomain yDomain;
    QVariantList xLabels;
    QVariantList yLabels;
    QString xTitle;
    QString yTitle;
    QString accessibleName;

    // The stored values of the tests: a long history is read without a record object for each.
    using Tests = std::vector<LungTestRecordValues>;
    // "Breath-in" and "Breath-out" strength per test, in the order given.
    static HistoryChart strength(const Tests& tests);
    // Vital capacity in litres per test.
    static HistoryChart capacity(const Tests& tests);
    // The session's pressure over its time in seconds, with the zero rule.
    static HistoryChart sessionTrace(const SessionTrace& trace);

    // The data range of the points with room around it; finite values only. inclusive: values
    // the range must reach (the zero of a pressure curve).
    static ChartDomain domainOf(const QVariantList& series, bool vertical, std::vector<double> inclusive = {});

    friend bool operator==(const HistoryChart&, const HistoryChart&) = default;
};

}  // namespace ventaro
