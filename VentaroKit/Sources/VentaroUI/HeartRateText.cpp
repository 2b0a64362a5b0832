/*
 * Formats vital-sign values and sums up whole traces in one line. The unit helpers and both
 * summaries round through whole(), so an unusable number looks the same in all of them. The
 * summaries collect the parts that exist and leave separators, the unit and the empty case to
 * joined().
 */
#include "VentaroUI/HeartRateText.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "VentaroCore/FreedivingTables.h"
#include "VentaroCore/HeartRateInsights.h"
#include "VentaroCore/NumberConversion.h"

namespace ventaro::HeartRateText {
namespace {

constexpr std::string_view separator = " \u00b7 ";

// The suffix is the unit shared by all parts and is added once at the end. With no parts the
// fallback is returned without it.
std::string joined(const std::vector<std::string>& parts, std::string_view suffix) {
    if (parts.empty()) return "No readings";
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : std::string(separator)) + part;
    return text + std::string(suffix);
}

}  // namespace

// checkedRound gives no value when the result cannot be held in 64 bits, as for NaN or 1e300,
// which avoids an undefined conversion.
std::string whole(double value) {
    const std::optional<std::int64_t> rounded = checkedRound<std::int64_t>(value);
    return rounded ? fmt::format("{}", *rounded) : "–";
}

std::string bpm(double value) { return whole(value) + " bpm"; }

std::string percent(double value) { return whole(value) + "%"; }

// The sign is taken off first and the rest formatted as a positive time, so -30 gives "−0:30". NaN
// fails the comparison and goes to format() as it is.
std::string time(double seconds) {
    if (seconds < 0) return "\u2212" + FreedivingTables::format(-seconds);
    return FreedivingTables::format(seconds);
}

std::string summary(const VitalTrace& trace, const std::vector<SessionPhase>& phases) {
    std::vector<std::string> parts;
    if (const auto lowest = trace.lowest()) parts.push_back("Lowest " + whole(lowest->value));
    if (const auto average = trace.average()) parts.push_back("average " + whole(*average));
    // The baseline is labelled as lying before the first hold, so it is asked for only when the
    // phases contain one.
    const bool hasHold = std::any_of(phases.begin(), phases.end(), [](const SessionPhase& p) { return p.isHold(); });
    if (hasHold)
        if (const auto baseline = HeartRateInsights::baseline(trace, phases))
            parts.push_back("before the first hold " + whole(*baseline));
    return joined(parts, " bpm");
}

std::string oxygenSummary(const VitalTrace& trace) {
    std::vector<std::string> parts;
    if (const auto lowest = trace.lowest()) parts.push_back("SpO\u2082 lowest " + whole(lowest->value));
    if (const auto average = trace.average()) parts.push_back("average " + whole(*average));
    return joined(parts, "%");
}

}  // namespace ventaro::HeartRateText
