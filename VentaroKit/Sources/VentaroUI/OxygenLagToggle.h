#pragma once

// The switch that shifts the SpO₂ curve earlier by the oximeter's measured lag; shown only when
// the holds give a lag above zero.

#include <vector>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/HeartRateInsights.h"

namespace ventaro {

struct OxygenLagToggle {
    Q_GADGET
    QML_VALUE_TYPE(oxygenLagToggle)
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(double lag MEMBER lag)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString caption MEMBER caption)

public:
    bool visible = false;
    double lag = 0;  // s, the shift a screen applies while the switch is on
    QString title;    // "Shift SpO₂ by the sensor lag (25 s)"
    QString caption;  // which holds the lag was measured on

    static OxygenLagToggle make(const std::vector<HeartRateInsights::Hold>& holds);

    friend bool operator==(const OxygenLagToggle&, const OxygenLagToggle&) = default;
};

}  // namespace ventaro
