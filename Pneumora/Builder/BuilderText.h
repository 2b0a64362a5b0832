#pragma once

// The texts the exercise builder's steps share: the titles of the display styles, kinds of breath
// and directions, lengths in minutes, counted words and the one-line summary of a phase.

#include <cstdint>
#include <string>
#include <string_view>

#include "VentaroCore/CustomExerciseDraft.h"
#include "VentaroCore/Exercise.h"

namespace ventaro::BuilderText {

std::string_view displayTitle(Exercise::Display display);          // "Pressure graph", …
std::string_view ventilationTitle(Exercise::Ventilation ventilation);  // "Breathe", …
std::string_view directionTitle(Exercise::Direction direction);     // "In", "Out", "Either"

// "5 min" for whole minutes, else "90 s".
std::string minutes(std::int64_t seconds);
// "1 round", "3 rounds".
std::string counted(std::int64_t count, std::string_view word);
// "Breathe, breath in, ends after a time", then "get-ready" and "pressure target" when set.
std::string phaseSummary(const CustomExerciseDraft::Segment& phase);

}  // namespace ventaro::BuilderText
