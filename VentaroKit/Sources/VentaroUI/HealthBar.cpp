/*
 * Turns a health percentage into the bar's fill width, colour role and spoken text, leaving the
 * defaults when the value is not finite.
 */
#include "VentaroUI/HealthBar.h"

#include <cmath>

#include "VentaroCore/NumberFormat.h"

namespace ventaro {

HealthBar HealthBar::make(double health) {
    HealthBar bar;
    if (!std::isfinite(health)) return bar;
    bar.fillWidth = health * trackWidth() / 100;
    bar.fillRole = health > 30 ? QStringLiteral("green") : QStringLiteral("red");
    bar.spokenValue = QString::fromStdString(numberFormat::fixed(std::round(health), 0) + " percent");
    return bar;
}

}  // namespace ventaro
