#pragma once

// The vertical pressure gauge: a track filled from the bottom by the pressure's share of the full
// value, green once the target is reached, with the target's line across it.

#include <optional>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

struct PressureGauge {
    Q_GADGET
    QML_VALUE_TYPE(pressureGauge)
    Q_PROPERTY(double fillShare MEMBER fillShare)
    Q_PROPERTY(bool hasTarget MEMBER hasTarget)
    Q_PROPERTY(double targetShare MEMBER targetShare)
    Q_PROPERTY(bool reached MEMBER reached)
    Q_PROPERTY(QString fillRole MEMBER fillRole)
    Q_PROPERTY(QString spokenValue MEMBER spokenValue)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)

public:
    double fillShare = 0;    // 0…1 of the height
    bool hasTarget = false;
    double targetShare = 0;  // 0…1 of the height, where the target line sits
    bool reached = false;
    QString fillRole = QStringLiteral("accent");
    QString spokenValue;

    static QString accessibleName() { return QStringLiteral("Pressure"); }

    // value and target are magnitudes in cmH2O; maxValue fills the gauge. Shares are held in 0…1;
    // a full value that is not positive, or a value that is not finite, fills nothing.
    static PressureGauge make(double value, std::optional<double> target, double maxValue);

    friend bool operator==(const PressureGauge&, const PressureGauge&) = default;
};

}  // namespace ventaro
