/*
 * Words pressures and durations for speech, rounding to whole units before choosing the text.
 * pressure() adds the direction to what amount() returns, while duration() splits rounded seconds
 * into minutes and a rest.
 */
#include "VentaroUI/SpokenValue.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/Units.h"

namespace ventaro::SpokenValue {
namespace {

// Half a hectopascal: the smallest pressure worth speaking.
constexpr double silentBelow = 0.5 * Units::cmH2OPerHectopascal;

std::string count(std::uint64_t value, const char* unit) {
    return fmt::format("{} {}{}", value, unit, value == 1 ? "" : "s");
}

}  // namespace

std::string pressure(double cmH2O) {
    if (!std::isfinite(cmH2O)) return {};
    // The limit is about 0.51, so whatever passes rounds to at least 1 and pressure() never speaks
    // of 0 centimeters.
    if (std::abs(cmH2O) < silentBelow) return "No pressure";
    return amount(cmH2O) + (cmH2O < 0 ? ", breath-in" : ", breath-out");
}

std::string amount(double cmH2O) {
    if (!std::isfinite(cmH2O)) return {};
    return numberFormat::fixed(std::abs(cmH2O), 0) + " centimeters of water";
}

std::string duration(double seconds) {
    const auto whole = checkedRound<std::int64_t>(seconds);
    if (!whole) return {};
    // Negating in unsigned arithmetic also works for the lowest int64 value, whose positive
    // counterpart does not fit in int64.
    const std::uint64_t magnitude = *whole < 0 ? 0 - static_cast<std::uint64_t>(*whole) : static_cast<std::uint64_t>(*whole);
    const std::uint64_t minutes = magnitude / 60;
    const std::uint64_t rest = magnitude % 60;
    std::string text;
    if (minutes == 0) text = count(rest, "second");
    else if (rest == 0) text = count(minutes, "minute");
    else text = count(minutes, "minute") + ", " + count(rest, "second");
    // The sign comes from the rounded value, so -0.4 gives "0 seconds" without "minus".
    return *whole < 0 ? "minus " + text : text;
}

}  // namespace ventaro::SpokenValue
