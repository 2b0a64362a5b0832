/*
 * Builds the English texts from a breath or a few flags, without keeping any state, so the
 * functions can be called in any order.
 */
#include "Pneumora/History/SessionDetailText.h"

#include <cmath>

#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/Units.h"

namespace ventaro::SessionDetailText {

namespace {

// A value that is not finite costs just its own place, and the rest of the line stays readable:
// "at – s · 1.5 s long · 0.85 L".
std::string fixed(double value, int decimals) {
    return std::isfinite(value) ? numberFormat::fixed(value, decimals) : "–";
}

}  // namespace

BreathRow breathRow(int number, const BreathEntry& breath) {
    return {std::to_string(number), breath.direction == BreathEntry::Direction::breathOut ? "Out" : "In",
            "at " + fixed(breath.start, 1) + " s · " + fixed(breath.duration, 1) + " s long · " +
                fixed(breath.volume, 2) + " L",
            "Peak " + fixed(Units::cmH2O(breath.peakPressure), 0) + " cmH₂O · " + fixed(breath.peakFlow, 2) +
                " L/s · work " + fixed(breath.work, 2) + " J"};
}

std::string breathsHeader(std::size_t count) {
    return count == 0 ? "Breaths" : "Breaths (" + std::to_string(count) + ")";
}

std::string noBreaths(bool hasDetail) {
    return hasDetail ? "No breaths were counted in this session."
                     : "This session was saved without breath detail. Sessions saved from now on keep every breath.";
}

// The order decides: a measured lag wins over the other flags. The text about flat holds needs
// both oxygen and holds, since without either there was nothing to measure a lag from.
std::optional<std::string> vitalsFooter(bool hasLag, bool hasOxygen, bool hasHolds) {
    if (hasLag) return "A finger sensor shows the blood of 20 to 40 seconds ago. Holds whose oxygen stayed flat do not count.";
    if (hasOxygen && hasHolds) return "No hold cost 2 points of oxygen or more, so no sensor lag could be measured.";
    return std::nullopt;
}

}  // namespace ventaro::SessionDetailText
