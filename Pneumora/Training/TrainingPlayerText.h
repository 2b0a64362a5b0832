#pragma once

// The texts of the training player that do not depend on the screen's size: the session clock,
// the pattern score, the round and the time left in a phase.

#include <cstdint>
#include <optional>
#include <string>

#include "VentaroCore/BreathPacer.h"
#include "VentaroCore/Exercise.h"

namespace ventaro::TrainingPlayerText {

// Whole minutes, a colon and two-digit seconds, rounded to the nearest second ("1:15"); "–" for a
// value that is not a number.
std::string clock(double seconds);
// The same, rounded up to a whole second: the time left in a phase (4.2 s shows 0:05).
std::string countdown(double seconds);
// Seconds rounded up, for speaking; absent for a value that is not a number.
std::optional<double> roundedUp(double seconds);

// The share of good breaths among the judged ones, in whole percent; 100 before any is judged.
std::int64_t patternPercent(std::int64_t good, std::int64_t bad);
std::string patternText(std::int64_t percent);         // "80% on pattern"
std::string patternSpokenLabel(std::int64_t percent);  // "80 percent on pattern"
std::string patternSpokenValue(BreathPacer::Compliance compliance);

// "Round 3 of 8" for an exercise of a set number of rounds with several patterns; else absent.
// It counts the exercise's patterns: each pattern is one round of the table.
std::optional<std::string> roundText(const Exercise& exercise, std::size_t patternIndex);

}  // namespace ventaro::TrainingPlayerText
