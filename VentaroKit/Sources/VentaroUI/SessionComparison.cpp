/*
 * Chooses the earlier record to compare with and turns the two sets of figures into labelled rows.
 * The descriptor functions only describe the query; the caller runs it and passes the record it
 * finds to trainingRows or lungTestRows. Each row carries its figures twice, as display text and
 * as raw numbers in the delta. The last number of each delta is half a step of the shown
 * precision, such as 0.5 for whole numbers and 0.005 for two decimals.
 */
#include "VentaroUI/SessionComparison.h"

#include <cmath>
#include <cstdint>

#include "VentaroCore/FreedivingTables.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/Units.h"
#include "VentaroUI/DeltaRow.h"

namespace ventaro::SessionComparison {

namespace {

// A value that is infinite or not a number becomes a bare dash, without the unit.
std::string fixed(double value, int decimals, std::string_view unit = {}) {
    if (!std::isfinite(value)) return "–";
    return numberFormat::fixed(value, decimals) + std::string(unit);
}

std::string levelWord(TrainingLevel level) { return std::string(rawValue(level)); }

// Both pressures are converted before anything else, so the texts, the delta and its 0.5 are all
// in cmH₂O.
ComparisonRow strength(std::string label, double current, double previous) {
    const double now = Units::cmH2O(current);
    const double then = Units::cmH2O(previous);
    return {std::move(label), fixed(now, 0, " cmH₂O"), fixed(then, 0, " cmH₂O"), {now, then, true, 0.5},
            DeltaRow::signedChange(now - then, "%.0f"), true};
}

}  // namespace

// Strictly less keeps a record with the result's own date out, so a training that is already saved
// is not compared with itself. Sorting newest first is what makes the limit of one pick the
// latest.
FetchDescriptor<TrainingRecord> earlierTraining(const TrainingResult& result) {
    using Values = TrainingRecord::Values;
    FetchDescriptor<TrainingRecord> descriptor;
    descriptor.where(&Values::exerciseID, Comparison::equal, result.exercise.id)
        .where(&Values::level, Comparison::equal, std::string(rawValue(result.level)))
        .where(&Values::date, Comparison::less, result.date)
        .sortBy(&Values::date, SortOrder::reverse)
        .limit(1);
    return descriptor;
}

// The caller supplies the moment; passing one later than the test's own saved date would let the
// test find itself.
FetchDescriptor<LungTestRecord> earlierLungTest(Date before) {
    using Values = LungTestRecord::Values;
    FetchDescriptor<LungTestRecord> descriptor;
    descriptor.where(&Values::date, Comparison::less, before).sortBy(&Values::date, SortOrder::reverse).limit(1);
    return descriptor;
}

std::string trainingTitle(TrainingLevel level) {
    return "Compared with your last " + levelWord(level) + " session";
}

std::string firstTrainingText(TrainingLevel level, bool saved) {
    if (!saved) return "There is no saved " + levelWord(level) + " session of this exercise to compare with yet.";
    return "This is your first saved " + levelWord(level) +
        " session of this exercise, so there is nothing to compare yet.";
}

// Rows appear only where both sides have the figure, except for the time, which both always have,
// so the list is never empty.
std::vector<ComparisonRow> trainingRows(const TrainingResult& result, const TrainingRecord& earlier) {
    std::vector<ComparisonRow> rows;
    // A score on one side alone is not enough: the comparison then falls back to the time on
    // pattern, and without that on both sides neither row appears.
    if (result.score && earlier.score()) {
        const double now = *result.score;
        const double then = static_cast<double>(*earlier.score());
        rows.push_back({"Score", std::to_string(*result.score), std::to_string(*earlier.score()),
                        {now, then, true, 0.5}, DeltaRow::signedChange(now - then, "%.0f"), true});
    } else if (result.compliance && earlier.compliance()) {
        // Compliance is a fraction, so its 0.005 is half a percentage point. Going from 0.75 to
        // 0.82 shows 75% and 82% and a change of 7 points.
        const double now = *result.compliance;
        const double then = *earlier.compliance();
        rows.push_back({"On pattern", percent(now), percent(then), {now, then, true, 0.005},
                        DeltaRow::signedChange((now - then) * 100, "%.0f points"), true});
    }
    // The result's own pressure is a plain number that cannot be absent, so its compliance decides
    // whether the row is shown.
    if (earlier.maxInhalePressure() && result.compliance)
        rows.push_back(strength("Strongest breath-in", result.maxInhalePressure, *earlier.maxInhalePressure()));
    if (result.averagePower && earlier.averagePower()) {
        const double now = *result.averagePower;
        const double then = *earlier.averagePower();
        rows.push_back({"Average power", fixed(now, 2), fixed(then, 2), {now, then, true, 0.005},
                        DeltaRow::signedChange(now - then, "%.2f"), true});
    }
    const double now = result.totalTime;
    const double then = earlier.totalTime();
    const double difference = now - then;
    // The sign is put in front by hand and the formatter gets the absolute difference: 95 s after
    // 80 s gives a plus and the text for 15 s. This is the one training row that is not judged, as
    // a longer session is not better in itself.
    rows.push_back({"Time", minutesAndSeconds(now), minutesAndSeconds(then), {now, then, true, 0.5},
                    (difference > 0 ? "+" : "-") + minutesAndSeconds(std::abs(difference)), false});
    return rows;
}

std::vector<ComparisonRow> lungTestRows(const LungTestResult& result, const LungTestRecord& earlier) {
    const double now = result.vitalCapacity;
    const double then = earlier.vitalCapacity();
    return {
        {"Lung capacity", fixed(now, 2, " L"), fixed(then, 2, " L"), {now, then, true, 0.005},
         DeltaRow::signedChange(now - then, "%.2f L"), true},
        strength("Breath-in strength", result.maxInspiratoryPressure, earlier.maxInspiratoryPressure()),
        strength("Breath-out strength", result.maxExpiratoryPressure, earlier.maxExpiratoryPressure()),
    };
}

std::string percent(double fraction) {
    // The checked conversion yields nothing for a value that does not fit the integer, which
    // becomes the dash; 0.826 gives 83%.
    const auto whole = checkedRound<std::int64_t>(fraction * 100);
    return whole ? std::to_string(*whole) + "%" : "–";
}

std::string minutesAndSeconds(double seconds) { return FreedivingTables::format(seconds); }

}  // namespace ventaro::SessionComparison
