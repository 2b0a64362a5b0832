#pragma once

// The look of a Live Activity's phase, from its text alone: the widget does not know which screen
// sent it.

#include <optional>
#include <string>
#include <string_view>

#include "VentaroCore/Date.h"
#include "VentaroShared/SessionActivityAttributes.h"

namespace ventaro {

namespace SessionPhaseStyle {

enum class Kind { inhale, exhale, hold, other };

// By plain substrings of the lower-cased text, in this order: "hold" or "apnea", "out" or
// "exhale", "in"; anything else is other.
Kind kind(std::string_view phaseText);

struct Look {
    std::string symbol;
    std::string color;  // a colour name of WidgetColors

    friend bool operator==(const Look&, const Look&) = default;
};

// Paused has its own look whatever the phase; otherwise the phase's kind decides.
Look look(const SessionActivityAttributes::ContentState& state);

// "Paused" while paused, else the phase text.
std::string phaseLine(const SessionActivityAttributes::ContentState& state);

}  // namespace SessionPhaseStyle

namespace PhaseCountdown {

// The time left to the phase end as minutes and seconds ("4:05"; minutes go past 59, hours are
// never shown), "0:00" once it is past; absent while paused or without an end.
std::optional<std::string> text(const SessionActivityAttributes::ContentState& state, Date now);

// Seconds from now to the moment that text changes next (at most 1), so a countdown is redrawn
// as the session's own clock passes a whole second; absent when it will not change.
std::optional<double> nextChange(const SessionActivityAttributes::ContentState& state, Date now);

}  // namespace PhaseCountdown

}  // namespace ventaro
