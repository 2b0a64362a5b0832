/*
 * Compares the record texts with literal strings, for ordinary values as well as missing and
 * non-finite ones. Most cases go through session(), which fixes the date, name and dial so that a
 * case sets only what its text depends on. The file names are stamped in a given zone, so the
 * result does not change with the machine's own.
 */
#include "VentaroUI/RecordSummary.h"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "VentaroCore/CalendarTestSupport.h"

namespace ventaro {
namespace {

using testing::berlin;
using testing::wallClock;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The defaults describe a session with the trainer, so a timer-only one must pass 0 breaths and no
// compliance. The name contains ":" and "/" to exercise their replacement in file names.
TrainingRecord session(double totalTime, std::optional<double> compliance, std::optional<std::int64_t> score,
                       std::int64_t breathCount = 12, std::string level = "expert") {
    return TrainingRecord(wallClock(2026, 3, 5, 9, 7, 1), 7, "Box 4:4 / calm", std::move(level), totalTime, compliance,
                          score, std::nullopt, std::nullopt, breathCount, DialSetting{"F", "6"});
}

TEST(RecordSummary, LungTestsSummariseInCentimetresOfWaterWithoutLocale) {
    // 100 hPa is about 101.97 cmH₂O and 150 hPa about 152.96, hence 102 and 153.
    EXPECT_EQ(RecordSummary::historySummary(LungTestRecord(Date{0}, 4.5, 100, 150, 5, 6, 30)),
              "4.50 L · in 102 · out 153 cmH₂O");
    // Infinity stays infinite through the unit conversion and ends as a dash, while the finite
    // pressure beside it is still shown.
    EXPECT_EQ(RecordSummary::historySummary(LungTestRecord(Date{0}, nan, infinity, 150, 5, 6, 30)),
              "– L · in – · out 153 cmH₂O");
}

TEST(RecordSummary, SessionsSummariseTimeComplianceAndScore) {
    // The compliance 0.125 is 12.5% and must show 13, which rounding halves to even would miss by
    // giving 12.
    const struct {
        double totalTime;
        std::optional<double> compliance;
        std::optional<std::int64_t> score;
        const char* summary;
    } cases[] = {
        {150, 0.875, std::nullopt, "2:30 · 88% on pattern"},
        {150, 0.125, 7, "2:30 · 13% on pattern · score 7"},
        {150, std::nullopt, 0, "2:30 · score 0"},
        {65, std::nullopt, std::nullopt, "1:05"},
        // From a damaged history file: the part that cannot be shown is left out or dashed.
        {150, nan, std::nullopt, "2:30"},
        {150, 1e300, 3, "2:30 · score 3"},
        {infinity, 0.5, std::nullopt, "–:–– · 50% on pattern"},
        {nan, std::nullopt, std::nullopt, "–:––"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(RecordSummary::historySummary(session(each.totalTime, each.compliance, each.score)), each.summary)
            << each.summary;
}

TEST(RecordSummary, LevelAndDialSayWhenTheSessionRanWithoutTheTrainer) {
    EXPECT_EQ(RecordSummary::levelAndDial(session(60, 0.5, std::nullopt)), "Expert · dial F/6");
    // The level is passed in capitals to check that the letters after the first are lowered.
    const TrainingRecord timerOnly = session(60, std::nullopt, std::nullopt, 0, "BEGINNER");
    EXPECT_TRUE(RecordSummary::ranWithoutTrainer(timerOnly));
    EXPECT_EQ(RecordSummary::levelAndDial(timerOnly), "Beginner · without trainer");
    // Breaths counted without a compliance: the trainer was there.
    const TrainingRecord counted = session(60, std::nullopt, std::nullopt, 3, "intermediate");
    EXPECT_FALSE(RecordSummary::ranWithoutTrainer(counted));
    EXPECT_EQ(RecordSummary::levelAndDial(counted), "Intermediate · dial F/6");
}

TEST(RecordSummary, ExportNamesCarryTheStampOfTheDateInTheZone) {
    // The table's text brings its own leading space, so none is added between the stamp and
    // "breaths".
    EXPECT_EQ(RecordSummary::tableFileName(session(60, 0.5, std::nullopt), " breaths", berlin),
              "Pneumora Box 4-4 - calm 2026-03-05 0907 breaths.csv");
    // One minute before midnight, so a stamp taken in a zone further east would show the wrong day
    // too.
    EXPECT_EQ(RecordSummary::historyExportFileName(wallClock(2026, 12, 16, 23, 59, 1), berlin),
              "Pneumora history 2026-12-16 2359.json");
}

}  // namespace
}  // namespace ventaro
