#pragma once

// The pressure bar display: a vertical bar from the middle line up for a breath in and down for a
// breath out (normalised, 1 at the user's full strength), the phase's target zone and line, the
// pressure in large digits with its direction and target, and a small live chart.

#include <optional>
#include <string>

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/BreathPacer.h"
#include "VentaroSessions/LiveTrace.h"
#include "VentaroUI/PressureChart.h"

namespace ventaro {

struct PressureBarDisplay {
    Q_GADGET
    QML_VALUE_TYPE(pressureBarDisplay)
    Q_PROPERTY(double live MEMBER live)
    Q_PROPERTY(bool hasTarget MEMBER hasTarget)
    Q_PROPERTY(double target MEMBER target)
    Q_PROPERTY(bool reached MEMBER reached)
    Q_PROPERTY(QColor barColor MEMBER barColor)
    Q_PROPERTY(QString pressureText MEMBER pressureText)
    Q_PROPERTY(QString directionText MEMBER directionText)
    Q_PROPERTY(QString targetText MEMBER targetText)
    Q_PROPERTY(QColor targetColor MEMBER targetColor)
    Q_PROPERTY(QString targetGlyph MEMBER targetGlyph)
    Q_PROPERTY(ventaro::PressureChart chart MEMBER chart)
    Q_PROPERTY(QString spokenValue MEMBER spokenValue)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(QString widestPressureText READ widestPressureText CONSTANT)
    Q_PROPERTY(double chartShare READ chartShare CONSTANT)

public:
    double live = 0;    // normalised pressure, held in −1…1 for the bar
    bool hasTarget = false;
    double target = 0;  // normalised target, held in −1…1
    bool reached = false;
    QColor barColor;
    QString pressureText;   // "31 cmH₂O"
    QString directionText;  // "Breath-in", "Breath-out" or "No pressure"
    QString targetText;     // "Target 30 cmH₂O", empty without a target
    QColor targetColor;
    QString targetGlyph;
    PressureChart chart;
    QString spokenValue;

    static QString accessibleName() { return QStringLiteral("Pressure"); }
    // The reading of the most digits a breath gives, whose width the reading keeps whatever it
    // shows, so the display does not move sideways as the reading changes.
    static QString widestPressureText();
    // The small chart's height, of the bar's.
    static double chartShare() { return 0.6; }

    // The least bar height at which the texts beside the bar (textsHeight, with their spacing but
    // without the chart) and the chart at its least height fit the bar's height.
    Q_INVOKABLE double leastHeight(double textsHeight, double chartLeastHeight) const;

    static PressureBarDisplay make(const BreathPacer& pacer, const LiveTrace& trace);

    // Where the parts sit in a bar of the given size: the target zone (from the top down to the
    // target's level for a breath-in target, from that level to the bottom otherwise), the target
    // line (3 high on the level), and the live bar (inset by 10 on each side, at least 2 high).
    Q_INVOKABLE QRectF zone(double width, double height) const;
    Q_INVOKABLE QRectF targetLine(double width, double height) const;
    Q_INVOKABLE QRectF bar(double width, double height) const;

    // pressure and target in hPa: "31 centimeters of water, breath-in, target 30 centimeters of
    // water, reached".
    static std::string spokenValueOf(double pressure, std::optional<double> target, bool reached);

    friend bool operator==(const PressureBarDisplay&, const PressureBarDisplay&) = default;
};

}  // namespace ventaro
