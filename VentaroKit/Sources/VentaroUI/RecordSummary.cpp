/*
 * Turns stored records into short texts and file names, keeping no state between calls. Optional
 * parts bring their own separator, so a missing one leaves no stray dot behind. Both file names
 * take their date from the same stamp helper, and the level text depends on whether the trainer
 * took part.
 */
#include "VentaroUI/RecordSummary.h"

#include <cmath>
#include <cstdint>

#include "VentaroCore/FreedivingTables.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/UnicodeText.h"
#include "VentaroCore/Units.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroUI/CSVExportName.h"
#include "VentaroUI/DateText.h"

namespace ventaro::RecordSummary {

namespace {

std::string fixed(double value, int decimals) {
    return std::isfinite(value) ? numberFormat::fixed(value, decimals) : "–";
}

}  // namespace

std::string historySummary(const LungTestRecord& test) {
    return fixed(test.vitalCapacity(), 2) + " L · in " + fixed(Units::cmH2O(test.maxInspiratoryPressure()), 0) +
        " · out " + fixed(Units::cmH2O(test.maxExpiratoryPressure()), 0) + " cmH₂O";
}

std::string historySummary(const TrainingRecord& record) {
    std::string summary = FreedivingTables::format(record.totalTime());
    // Scaled to a percentage before rounding, so 0.875 becomes 87.5 and shows as 88%. For NaN or
    // 1e300 checkedRound gives no value and the part is dropped.
    if (const auto compliance = record.compliance())
        if (const auto percent = checkedRound<std::int64_t>(*compliance * 100))
            summary += " · " + std::to_string(*percent) + "% on pattern";
    // Tests for presence, not value: a score of 0 is still shown.
    if (const auto score = record.score()) summary += " · score " + std::to_string(*score);
    return summary;
}

// Breaths counted without a compliance are enough to make this false, and the dial is then shown.
bool ranWithoutTrainer(const TrainingRecord& record) {
    return !record.compliance().has_value() && record.breathCount() == 0;
}

std::string levelAndDial(const TrainingRecord& record) {
    const std::string level = unicodeText::capitalized(record.level());
    if (ranWithoutTrainer(record)) return level + " · without trainer";
    return level + " · dial " + record.inhaleDial() + "/" + record.exhaleDial();
}

std::string tableFileName(const TrainingRecord& record, std::string_view table, const Calendar& calendar) {
    return CSVExportName::fileName("Pneumora ", record.exerciseName(),
                                   " " + CSVExportName::stamp(record.date(), calendar) + std::string(table));
}

std::string historyExportFileName(Date now, const Calendar& calendar) {
    return HistoryArchive::fileName(CSVExportName::stamp(now, calendar));
}

std::string dateText(Date date) { return DateText::format(date, u"yMMMdjmm"); }

}  // namespace ventaro::RecordSummary
