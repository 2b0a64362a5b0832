#pragma once

// One vital sign over session time: a line per run of readings (a gap of more than 20 s breaks
// it), the breath holds shaded, an optional dashed rule at the first contraction, and scales chosen
// by the unit: "%" for SpO₂, "PI %" for perfusion, anything else for heart rate.

#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/SessionPhase.h"
#include "VentaroCore/VitalTrace.h"
#include "VentaroUI/ChartDomain.h"

namespace ventaro {

struct VitalChart {
    Q_GADGET
    QML_VALUE_TYPE(vitalChart)
    Q_PROPERTY(QVariantList runs MEMBER runs)
    Q_PROPERTY(QColor lineColor MEMBER lineColor)
    Q_PROPERTY(QVariantList holds MEMBER holds)
    Q_PROPERTY(bool hasContraction MEMBER hasContraction)
    Q_PROPERTY(double contraction MEMBER contraction)
    Q_PROPERTY(ventaro::ChartDomain xDomain MEMBER xDomain)
    Q_PROPERTY(ventaro::ChartDomain yDomain MEMBER yDomain)
    Q_PROPERTY(QVariantList xLabels MEMBER xLabels)
    Q_PROPERTY(QVariantList yLabels MEMBER yLabels)
    Q_PROPERTY(QString yTitle MEMBER yTitle)
    Q_PROPERTY(bool compact MEMBER compact)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName)
    Q_PROPERTY(QString spokenValue MEMBER spokenValue)
    Q_PROPERTY(QString contractionCaption READ contractionCaption CONSTANT)

public:
    struct Options {
        std::optional<double> contraction = std::nullopt;  // s, not shifted
        std::string unit = "bpm";
        QString colorRole = QStringLiteral("pink");
        double shift = 0;                  // s taken off every reading's time
        std::optional<ChartDomain> domain = std::nullopt;  // the x range, else the computed one
        bool showsTimeAxis = true;
        bool compact = false;  // no y title and fewer y labels
    };

    QVariantList runs;   // each a QList<QPointF> of (shifted time, value)
    QColor lineColor;
    QVariantList holds;  // maps with "from" and "to", in s
    bool hasContraction = false;
    double contraction = 0;
    ChartDomain xDomain;
    ChartDomain yDomain;
    QVariantList xLabels;  // none without the time axis
    QVariantList yLabels;
    QString yTitle;
    bool compact = false;
    QString accessibleName;  // the unit and " chart"
    QString spokenValue;     // "from 52 to 88 bpm", or "No readings"

    static QString contractionCaption() { return QStringLiteral("Contraction"); }

    static VitalChart make(const VitalTrace& trace, const std::vector<SessionPhase>& phases, const Options& options);
    // The two fixed charts: heart rate in pink and SpO₂ in blue, with the time axis.
    static VitalChart heartRate(const VitalTrace& trace, const std::vector<SessionPhase>& phases,
                                std::optional<double> contraction);
    static VitalChart oxygen(const VitalTrace& trace, const std::vector<SessionPhase>& phases,
                             std::optional<double> contraction, double shift);

    // From the earlier of the first reading and the first phase's start to the latest of the last
    // reading, the last phase's end and one second past the start (0 and 1 stand in for what is
    // missing); readings unshifted.
    static ChartDomain xDomainOf(const VitalTrace& trace, const std::vector<SessionPhase>& phases);
    // The unit's value range around the trace's lowest and highest value (50 and 100 when empty).
    static ChartDomain yDomainOf(const VitalTrace& trace, const std::string& unit);
    static std::string spokenValueOf(const VitalTrace& trace, const std::string& unit);

    friend bool operator==(const VitalChart&, const VitalChart&) = default;
};

}  // namespace ventaro
