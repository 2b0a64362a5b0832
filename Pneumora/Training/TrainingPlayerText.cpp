/*
 * Turns the session's numbers into the texts of the training player. clock() and countdown() share
 * one formatter and differ only in how they round, and the pattern texts take the percentage that
 * patternPercent() works out.
 */
#include "Pneumora/Training/TrainingPlayerText.h"

#include <cmath>

#include <fmt/format.h>

#include "VentaroCore/NumberConversion.h"

namespace ventaro::TrainingPlayerText {
namespace {

std::string minutesAndSeconds(std::optional<std::int64_t> seconds) {
    if (!seconds) return "–";
    // The sign is taken off first, because / and % keep it in C++: −75 becomes 1 and 15 behind one
    // minus, "−1:15", instead of carrying a minus in both parts.
    const std::int64_t magnitude = *seconds < 0 ? -*seconds : *seconds;
    return fmt::format("{}{}:{:02}", *seconds < 0 ? "−" : "", magnitude / 60, magnitude % 60);
}

}  // namespace

std::string clock(double seconds) {
    return minutesAndSeconds(checkedRound<std::int64_t>(seconds));
}

std::string countdown(double seconds) {
    return minutesAndSeconds(checkedCast<std::int64_t>(std::ceil(seconds)));
}

std::optional<double> roundedUp(double seconds) {
    if (!std::isfinite(seconds)) return std::nullopt;
    return std::ceil(seconds);
}

std::int64_t patternPercent(std::int64_t good, std::int64_t bad) {
    // Added as doubles, so that two very large counts cannot overflow.
    const double judged = static_cast<double>(good) + static_cast<double>(bad);
    // Leaves before the division when nothing has been judged, which would otherwise be 0 / 0.
    if (judged < 1) return 100;
    return checkedRound<std::int64_t>(static_cast<double>(good) / judged * 100).value_or(100);
}

std::string patternText(std::int64_t percent) {
    return fmt::format("{}% on pattern", percent);
}

std::string patternSpokenLabel(std::int64_t percent) {
    return fmt::format("{} percent on pattern", percent);
}

std::string patternSpokenValue(BreathPacer::Compliance compliance) {
    switch (compliance) {
        case BreathPacer::Compliance::bad:
            return "off pattern now";
        case BreathPacer::Compliance::good:
            return "on pattern now";
        case BreathPacer::Compliance::neutral:
            break;
    }
    return "";
}

std::optional<std::string> roundText(const Exercise& exercise, std::size_t patternIndex) {
    // A single pattern gives no text even with rounds set, as "Round 1 of 1" would tell nothing.
    if (!exercise.rounds || exercise.patterns.size() < 2) return std::nullopt;
    return fmt::format("Round {} of {}", patternIndex + 1, exercise.patterns.size());
}

}  // namespace ventaro::TrainingPlayerText
