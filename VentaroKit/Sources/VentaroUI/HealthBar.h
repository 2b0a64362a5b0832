#pragma once

// The ship game's health: a heart and a small bar, green above 30 and red from 30 down.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

struct HealthBar {
    Q_GADGET
    QML_VALUE_TYPE(healthBar)
    Q_PROPERTY(double fillWidth MEMBER fillWidth)
    Q_PROPERTY(QString fillRole MEMBER fillRole)
    Q_PROPERTY(QString spokenValue MEMBER spokenValue)
    Q_PROPERTY(double trackWidth READ trackWidth CONSTANT)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)

public:
    double fillWidth = 0;  // of trackWidth
    QString fillRole = QStringLiteral("red");
    QString spokenValue;

    static double trackWidth() { return 160; }
    static QString accessibleName() { return QStringLiteral("Health"); }

    // health: percent, 0…100 as the game keeps it.
    static HealthBar make(double health);

    friend bool operator==(const HealthBar&, const HealthBar&) = default;
};

}  // namespace ventaro
