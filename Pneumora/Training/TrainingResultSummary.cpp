/*
 * Puts a training result into words: the score decides the header if there is one, then the
 * compliance, and the timer text is what remains.
 */
#include "Pneumora/Training/TrainingResultSummary.h"

#include <cmath>
#include <cstdint>

#include "VentaroCore/FreedivingTables.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/Units.h"

namespace ventaro::TrainingResultSummary {

namespace {

// A value that is not finite becomes a dash; a unit added by the caller still follows it.
std::string fixed(double value, int decimals) {
    return std::isfinite(value) ? numberFormat::fixed(value, decimals) : "–";
}

}  // namespace

Header header(const TrainingResult& result) {
    if (result.score) {
        Header header{std::string(result.grade().value_or("")), "Score " + std::to_string(*result.score) + " of 100",
                      {}, false};
        // Works of 1.26 and 1.5 read as 1.3 J with a target of 1.5 J.
        if (result.averageWork && result.targetWork)
            header.workLine = "Average breath-in work " + fixed(*result.averageWork, 1) + " J, target " +
                fixed(*result.targetWork, 1) + " J";
        return header;
    }
    if (result.compliance) {
        // A compliance of 0.749 gives 75. If the rounding yields no number, a dash stands in its
        // place.
        const auto percent = checkedRound<std::int64_t>(*result.compliance * 100);
        return {std::string(rawValue(result.quality())),
                (percent ? std::to_string(*percent) : std::string("–")) + "% of the time on pattern", {}, false};
    }
    return {"Done", "Ran on the timer without the trainer, so nothing was scored.", {}, true};
}

std::vector<Figure> figures(const TrainingResult& result) {
    std::vector<Figure> figures = {
        {"Time", FreedivingTables::format(result.totalTime)},
        {"Breaths", std::to_string(result.breathCount)},
        {"Strongest breath-in", fixed(Units::cmH2O(result.maxInhalePressure), 0) + " cmH₂O"},
    };
    // Appended last, so the other figures keep their positions whether or not power was measured.
    if (result.averagePower) figures.push_back({"Average power", fixed(*result.averagePower, 2)});
    return figures;
}

}  // namespace ventaro::TrainingResultSummary
