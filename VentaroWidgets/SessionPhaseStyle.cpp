/*
 * Derives a phase's symbol, colour and line from its text and pause flag, and a countdown from its
 * end time. text() and nextChange() both round the time left up to whole seconds, so the delay
 * from one leads to the moment the other's result changes.
 */
#include "VentaroWidgets/SessionPhaseStyle.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/UnicodeText.h"

namespace ventaro {

// The order settles texts that match twice: "Breathing out" also contains "in", but "out" is
// tested first and makes it an exhale.
SessionPhaseStyle::Kind SessionPhaseStyle::kind(std::string_view phaseText) {
    const std::string text = unicodeText::lowercased(phaseText);
    const auto has = [&text](std::string_view part) { return text.find(part) != std::string::npos; };
    if (has("hold") || has("apnea")) return Kind::hold;
    if (has("out") || has("exhale")) return Kind::exhale;
    if (has("in")) return Kind::inhale;
    return Kind::other;
}

SessionPhaseStyle::Look SessionPhaseStyle::look(const SessionActivityAttributes::ContentState& state) {
    if (state.isPaused) return {"pause.circle.fill", "yellow"};
    switch (kind(state.phase)) {
        case Kind::inhale: return {"arrow.down.circle.fill", "cyan"};
        case Kind::exhale: return {"arrow.up.circle.fill", "orange"};
        case Kind::hold: return {"stopwatch.fill", "purple"};
        case Kind::other: break;
    }
    return {"wind", "green"};
}

std::string SessionPhaseStyle::phaseLine(const SessionActivityAttributes::ContentState& state) {
    return state.isPaused ? "Paused" : state.phase;
}

std::optional<std::string> PhaseCountdown::text(const SessionActivityAttributes::ContentState& state, Date now) {
    if (state.isPaused || !state.phaseEnd) return std::nullopt;
    // Whole seconds left, counting the started one, so the text reaches 0:00 as the phase ends.
    const auto left = checkedCast<std::int64_t>(std::ceil(std::max(0.0, *state.phaseEnd - now)));
    // A number of seconds that does not fit the integer type gives no text.
    if (!left) return std::nullopt;
    return fmt::format("{}:{:02}", *left / 60, *left % 60);
}

std::optional<double> PhaseCountdown::nextChange(const SessionActivityAttributes::ContentState& state, Date now) {
    if (state.isPaused || !state.phaseEnd) return std::nullopt;
    const double left = *state.phaseEnd - now;
    // Written as a negation so that NaN is turned away too.
    if (!(left > 0) || !std::isfinite(left)) return std::nullopt;
    // With 4.2 s left the text is 0:05 and the result is 4.2 - 4 = 0.2; with exactly 4 s left it
    // is a full second.
    return left - (std::ceil(left) - 1);
}

}  // namespace ventaro
