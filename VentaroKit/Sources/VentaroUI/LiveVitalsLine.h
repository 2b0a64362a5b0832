#pragma once

// The live vitals line of a running session: heart rate, the lowest heart rate so far and SpO₂,
// each when known; nothing at all without heart rate and SpO₂.

#include <optional>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

struct LiveVitalsLine {
    Q_GADGET
    QML_VALUE_TYPE(liveVitalsLine)
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(QString heartRate MEMBER heartRate)
    Q_PROPERTY(QString lowest MEMBER lowest)
    Q_PROPERTY(QString oxygen MEMBER oxygen)
    Q_PROPERTY(QString heartGlyph MEMBER heartGlyph)
    Q_PROPERTY(QString oxygenGlyph MEMBER oxygenGlyph)
    Q_PROPERTY(QString spokenValue MEMBER spokenValue)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)

public:
    bool visible = false;
    QString heartRate;  // "72 bpm", empty when unknown
    QString lowest;     // "low 55", empty when unknown
    QString oxygen;     // "SpO₂ 97%", empty when unknown
    QString heartGlyph;
    QString oxygenGlyph;
    QString spokenValue;  // "72 bpm, oxygen 97%"

    static QString accessibleName() { return QStringLiteral("Vitals"); }

    static LiveVitalsLine make(std::optional<double> heartRate, std::optional<double> oxygen,
                               std::optional<double> lowestHeartRate);

    friend bool operator==(const LiveVitalsLine&, const LiveVitalsLine&) = default;
};

}  // namespace ventaro
