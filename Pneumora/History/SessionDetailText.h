#pragma once

// The texts of a saved session's detail that are not record summaries: the breath rows, the
// breaths header and its empty texts, and the footer under the vitals. Numbers are formatted
// without locale; a value that is not finite (only a damaged history file holds one) shows "–".

#include <optional>
#include <string>

#include "VentaroCore/BreathEntry.h"

namespace ventaro::SessionDetailText {

struct BreathRow {
    std::string number;     // "1"
    std::string direction;  // "In" or "Out"
    std::string line;       // "at 3.2 s · 1.5 s long · 0.85 L"
    std::string detail;     // "Peak 51 cmH₂O · 1.20 L/s · work 0.42 J"
};

BreathRow breathRow(int number, const BreathEntry& breath);
// "Breaths (12)", or "Breaths" when there are none.
std::string breathsHeader(std::size_t count);
// Why a session shows no breaths: none were counted, or it was saved without breath detail.
std::string noBreaths(bool hasDetail);
// What the vitals' footer explains, or nothing.
std::optional<std::string> vitalsFooter(bool hasLag, bool hasOxygen, bool hasHolds);

}  // namespace ventaro::SessionDetailText
