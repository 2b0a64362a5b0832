#include "VentaroCore/BreathPeaks.h"

namespace ventaro {

void BreathPeaks::update(double flow, double pressure) {
    updateInspiratory(flow, pressure);
    updateExpiratory(flow, pressure);
}

// Written as comparisons so that a value that is not a number leaves a peak unchanged.
void BreathPeaks::updateInspiratory(double flow, double pressure) {
    if (flow > inspiratoryFlow) inspiratoryFlow = flow;
    if (pressure < inspiratoryPressure) inspiratoryPressure = pressure;
}

void BreathPeaks::updateExpiratory(double flow, double pressure) {
    if (flow < expiratoryFlow) expiratoryFlow = flow;
    if (pressure > expiratoryPressure) expiratoryPressure = pressure;
}

}  // namespace ventaro
