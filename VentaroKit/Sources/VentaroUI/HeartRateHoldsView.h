#pragma once

// One block per breath hold with its dive-response figures: the heart rate from the start to the
// low, how far and how soon it fell, the rebound and the rate after the rest, SpO₂ and perfusion.

#include <string>
#include <vector>

#include <QVariantList>

#include "VentaroCore/HeartRateInsights.h"

namespace ventaro::HeartRateHoldsView {

// Maps with "title" ("Hold 1"), "duration", "headline", "detail" and "oxygenLine" (empty when
// there is none) and "accessibleText" (the lines read together), one per hold in order.
QVariantList rows(const std::vector<HeartRateInsights::Hold>& holds);

// "72 → 55 bpm", "low 55 bpm" or "No readings".
std::string headline(const HeartRateInsights::Hold& hold);
// "Down 17 in 1:05 · rebound 80 · after the rest 70", or that the signal was lost.
std::string detail(const HeartRateInsights::Hold& hold);
// "SpO₂ 97 → 88, lowest 25 s after the hold · perfusion 2.1 → 1.4"; empty when there is nothing.
std::string oxygenLine(const HeartRateInsights::Hold& hold);

}  // namespace ventaro::HeartRateHoldsView
