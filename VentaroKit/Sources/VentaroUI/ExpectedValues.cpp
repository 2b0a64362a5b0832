/*
 * Sets a test's measured values beside those LungModel gives for the profile at the time passed
 * in, as finished texts. Both columns go through the same conversion and rounding, so they can be
 * compared as shown.
 */
#include "VentaroUI/ExpectedValues.h"

#include <cmath>

#include "VentaroCore/LungModel.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/Units.h"

namespace ventaro::ExpectedValues {

namespace {

// A value that is not finite becomes a dash but keeps its unit: NaN litres gives "– L".
std::string fixed(double value, int decimals, std::string_view unit) {
    return (std::isfinite(value) ? numberFormat::fixed(value, decimals) : std::string("–")) + std::string(unit);
}

}  // namespace

std::vector<ExpectedValueRow> rows(const MeasuredLungValues& measured, const UserProfile& profile, Date now) {
    const LungModel model(profile, now);
    return {
        {"Lung capacity", fixed(measured.vitalCapacity, 2, " L"), fixed(model.vitalCapacity(), 2, " L")},
        {"Breath-in strength", fixed(Units::cmH2O(measured.maxInspiratoryPressure), 0, " cmH₂O"),
         fixed(model.maxInspiratoryPressure(), 0, " cmH₂O")},
        {"Breath-out strength", fixed(Units::cmH2O(measured.maxExpiratoryPressure), 0, " cmH₂O"),
         fixed(model.maxExpiratoryPressure(), 0, " cmH₂O")},
    };
}

}  // namespace ventaro::ExpectedValues
