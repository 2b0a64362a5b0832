#pragma once

// The texts of heart rate, SpO₂ and times on the vital-sign views. Whole numbers round half away
// from zero; a value that is not finite, or too large to count, shows "–".

#include <string>
#include <vector>

#include "VentaroCore/SessionPhase.h"
#include "VentaroCore/VitalTrace.h"

namespace ventaro::HeartRateText {

// The value rounded to a whole number, "–" when it has none.
std::string whole(double value);
// "72 bpm"
std::string bpm(double value);
// "97%"
std::string percent(double value);
// Minutes and two-digit seconds, with the minus sign "−" (U+2212) before a negative time.
std::string time(double seconds);
// "Lowest 52 · average 68 · before the first hold 72 bpm"; the last part only when the phases hold
// a hold and a resting baseline before it exists. "No readings" for an empty trace.
std::string summary(const VitalTrace& trace, const std::vector<SessionPhase>& phases);
// "SpO₂ lowest 88 · average 95%"; "No readings" for an empty trace.
std::string oxygenSummary(const VitalTrace& trace);

}  // namespace ventaro::HeartRateText
