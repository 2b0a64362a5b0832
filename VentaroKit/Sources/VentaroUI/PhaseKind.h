#pragma once

// What a session phase asked for, as the instruction strip colours it: a hold, calm breathing, a
// breath in or out, fast breathing, or something else named by its own text.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/SessionPhase.h"

namespace ventaro {

struct PhaseKind {
    enum class Case { hold, breathe, breatheIn, breatheOut, fast, other };

    Case kind = Case::other;
    std::string text;  // only for `other`: the phase's text, capitalised

    friend bool operator==(const PhaseKind&, const PhaseKind&) = default;

    // Fast breathing, free breathing and holds by their ventilation, then the direction.
    static PhaseKind of(const SessionPhase& phase);
    // The distinct kinds in the order they first appear.
    static std::vector<PhaseKind> legend(std::span<const SessionPhase> phases);

    std::string shortName() const;
    // The colour role the strip and its legend fill with.
    std::string_view color() const;
};

}  // namespace ventaro
