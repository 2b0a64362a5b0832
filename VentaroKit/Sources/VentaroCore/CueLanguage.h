#pragma once

// The language of spoken cues, and how a displayed instruction becomes the text that is spoken.

#include <string>
#include <string_view>

namespace ventaro::CueLanguage {

inline constexpr std::string_view code = "en";

// Chemical formulas spelled out letter by letter ("CO₂" → "C O 2"), then sentence case, so a
// shouted upper-case instruction is not spelled out by the synthesiser.
std::string spoken(std::string_view displayText);

}  // namespace ventaro::CueLanguage
