#pragma once

// Freediving CO₂ and O₂ tables rebuilt from the user's static apnea personal best, and the
// minutes-and-seconds text the app uses for hold times. Pure functions.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "VentaroCore/Exercise.h"
#include "VentaroCore/TrainingLevel.h"

namespace ventaro::FreedivingTables {

inline constexpr std::size_t rowCount = 8;
inline constexpr std::array<std::int64_t, rowCount> co2Rests = {120, 105, 90, 75, 60, 45, 30, 15};
inline constexpr std::int64_t o2Rest = 120;
inline constexpr std::int64_t finalBreathSeconds = 3;
// Shorter bests, or none, leave the built-in tables as they are.
inline constexpr double smallestPersonalBest = 30;

using Holds = std::array<std::int64_t, rowCount>;

// The table personalised from the best when it is the CO₂ or O₂ table and the best is a number of
// at least 30 s; otherwise the exercise unchanged.
Exercise personalized(const Exercise& exercise, std::optional<double> personalBest);

// The base table with its rows and origin note rebuilt from the best. A best whose holds cannot
// be represented (not a number, or too large) leaves the base unchanged.
Exercise co2Table(double personalBest, const Exercise& base);
Exercise o2Table(double personalBest, const Exercise& base);

// Whole seconds; absent when the best is not a number or the hold is too large to time.
std::optional<std::int64_t> co2Hold(double personalBest, TrainingLevel level);
std::optional<Holds> o2Holds(double personalBest, TrainingLevel level);

// Rounded whole seconds as minutes and seconds ("2:30", "62:05"); "–:––" when that is not a number.
std::string format(double seconds);

}  // namespace ventaro::FreedivingTables
