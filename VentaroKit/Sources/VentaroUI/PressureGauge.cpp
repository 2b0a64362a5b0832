/*
 * Turns a pressure, an optional target and a full value into the shares, colour role and speech of
 * the vertical gauge. share() limits both heights to 0…1, while reaching the target is decided on
 * the values themselves.
 */
#include "VentaroUI/PressureGauge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "VentaroUI/SpokenValue.h"

namespace ventaro {
namespace {

double share(double value, double maxValue) {
    // Rules out a division by zero and keeps NaN from passing through the clamp.
    if (!std::isfinite(value) || !std::isfinite(maxValue) || maxValue <= 0) return 0;
    return std::clamp(value / maxValue, 0.0, 1.0);
}

}  // namespace

PressureGauge PressureGauge::make(double value, std::optional<double> target, double maxValue) {
    if (target && !std::isfinite(*target)) target.reset();
    PressureGauge gauge;
    gauge.fillShare = share(value, maxValue);
    gauge.hasTarget = target.has_value();
    gauge.targetShare = target ? share(*target, maxValue) : 0;
    // Shares would not do here: with a full value of 80, a value of 85 and a target of 95 both
    // fill the gauge, yet the target is not reached.
    gauge.reached = target && *target <= value;  // equal counts as reached
    gauge.fillRole = gauge.reached ? QStringLiteral("green") : QStringLiteral("accent");
    std::string spoken = SpokenValue::amount(value);
    if (target) {
        spoken += (spoken.empty() ? "" : ", ") + std::string("target ") + SpokenValue::amount(*target);
        if (gauge.reached) spoken += ", reached";
    }
    gauge.spokenValue = QString::fromStdString(spoken);
    return gauge;
}

}  // namespace ventaro
