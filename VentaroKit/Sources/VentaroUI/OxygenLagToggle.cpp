/*
 * Makes the switch for the oxygen shift from the lag measured on the holds. Without a usable lag
 * it returns the default, hidden toggle with a lag of 0.
 */
#include "VentaroUI/OxygenLagToggle.h"

#include <cmath>

#include "VentaroUI/HeartRateText.h"

namespace ventaro {

OxygenLagToggle OxygenLagToggle::make(const std::vector<HeartRateInsights::Hold>& holds) {
    OxygenLagToggle toggle;
    const std::optional<double> lag = HeartRateInsights::oxygenLag(holds);
    // The finite check is needed because NaN would pass the comparison with zero.
    if (!lag || !std::isfinite(*lag) || *lag <= 0) return toggle;
    toggle.visible = true;
    toggle.lag = *lag;
    toggle.title = QStringLiteral("Shift SpO₂ by the sensor lag (") + QString::fromStdString(HeartRateText::whole(*lag)) +
                   QStringLiteral(" s)");
    // Counts the holds behind the lag, which can be fewer than the holds passed in.
    const std::size_t count = HeartRateInsights::oxygenLagHoldCount(holds);
    toggle.caption = count == 1 ? QStringLiteral("Measured on 1 hold, from its end to the oxygen low.")
                                : QStringLiteral("Measured on %1 holds, from their end to the oxygen low.").arg(count);
    return toggle;
}

}  // namespace ventaro
