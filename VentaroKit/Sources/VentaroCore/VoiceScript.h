#pragma once

// The sentences sessions can speak, as a recorded voice pack holds them: one recording per
// sentence, found by the sentence's file stem. Sentences that differ only in case, accents or
// punctuation share a stem and so one recording.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/Exercise.h"

namespace ventaro::VoiceScript {

// The longest hold time, in seconds, whose callout has a recording; longer holds are synthesised.
inline constexpr std::int64_t longestCallout = 900;

// Lower-case ASCII letters and digits, each run of anything else one "-" between them:
// "Breathe up. Relax, with long breaths out." gives "breathe-up-relax-with-long-breaths-out".
// Empty for a text without ASCII letters or digits.
std::string fileStem(std::string_view text);

// Every line in spoken form, the first of each stem: the breath-hold lines, the instructions of
// the built-in exercises (the freediving tables as for a 180 s best) sorted by code point, the hold
// callouts up to longestCallout, and the trainer-connection lines.
std::vector<std::string> lines();
// The same with the instructions of the given exercises in place of the built-in ones.
std::vector<std::string> lines(std::span<const Exercise> exercises);

// "file,text", then one row per line: its stem with ".mp3" and the line, always quoted.
std::string csv();
std::string csv(std::span<const std::string> lines);

}  // namespace ventaro::VoiceScript
