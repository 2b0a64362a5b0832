/*
 * Sorts a phase into a kind and gives that kind its short label and colour role. of() makes the
 * decision, and legend() runs it over a list of phases and drops repeats. shortName() and color()
 * work from the stored kind and text alone, so the phase is not needed once its kind is made.
 */
#include "VentaroUI/PhaseKind.h"

#include <algorithm>

#include "VentaroCore/UnicodeText.h"

namespace ventaro {

PhaseKind PhaseKind::of(const SessionPhase& phase) {
    using V = Exercise::Ventilation;
    // Ventilation is asked before direction, so a free or hyper phase that also has a direction
    // stays breathe or fast.
    if (phase.ventilation == V::hyper) return {Case::fast, {}};
    if (phase.ventilation == V::free) return {Case::breathe, {}};
    if (phase.ventilation == V::hold) return {Case::hold, {}};
    switch (phase.direction) {
        case Exercise::Direction::in: return {Case::breatheIn, {}};
        case Exercise::Direction::out: return {Case::breatheOut, {}};
        case Exercise::Direction::undefined: break;
    }
    return {Case::other, unicodeText::capitalized(phase.text)};
}

std::vector<PhaseKind> PhaseKind::legend(std::span<const SessionPhase> phases) {
    std::vector<PhaseKind> kinds;
    for (const SessionPhase& phase : phases) {
        PhaseKind kind = of(phase);
        // Equality covers the text too, so two `other` phases with different texts each get an
        // entry, while two breaths in share one.
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(std::move(kind));
    }
    return kinds;
}

std::string PhaseKind::shortName() const {
    switch (kind) {
        case Case::hold: return "Hold";
        case Case::breathe: return "Breathe";
        case Case::breatheIn: return "In";
        case Case::breatheOut: return "Out";
        case Case::fast: return "Fast";
        case Case::other: break;
    }
    return text;
}

std::string_view PhaseKind::color() const {
    switch (kind) {
        case Case::hold: return "accent";
        case Case::breathe: return "gray";
        case Case::breatheIn: return "green";
        case Case::breatheOut: return "indigo";
        case Case::fast: return "orange";
        case Case::other: break;
    }
    return "brown";
}

}  // namespace ventaro
