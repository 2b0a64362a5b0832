/*
 * Checks the comparison header's date text and the flat cell list of the table. Fixed locales and
 * zones are used where exact wording matters; the other tests compare with the header's own date,
 * so they hold on a machine with different settings.
 */
#include "VentaroUI/ComparisonTable.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QVariantMap>

#include "VentaroCore/CalendarTestSupport.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

TEST(ComparisonHeader, TheDateHasDayMonthHourAndMinuteInTheLocale) {
    const Date date = testing::wallClock(2026, 3, 5, 14, 7, 1);
    // The escape is the narrow no-break space in ICU's locale data; a plain space would not match.
    EXPECT_EQ(ComparisonHeader::dateText(date, "en_US", "Europe/Berlin"), "Mar 5, 2:07\u202fPM");
    EXPECT_EQ(ComparisonHeader::dateText(date, "en_GB", "Europe/Berlin"), "5 Mar, 14:07");
    // The same moment read in New York, six hours behind Berlin on that day: 14:07 becomes 08:07.
    EXPECT_EQ(ComparisonHeader::dateText(date, "de_DE", "America/New_York"), "5. März, 08:07");
    EXPECT_EQ(ComparisonHeader::dateText(Date{std::numeric_limits<double>::quiet_NaN()}, "en_US", "UTC"), "–");
}

TEST(ComparisonHeader, TheStackedLineNamesTheDate) {
    const ComparisonHeader header = ComparisonHeader::make(Date{0});
    EXPECT_EQ(header.stackedText, "Now, then " + header.date);
    EXPECT_FALSE(header.date.isEmpty());
}

TEST(ComparisonTable, FourCellsARowAfterTheHeader) {
    const ComparisonHeader header = ComparisonHeader::make(Date{0});
    // The difference of 5 exceeds the tolerance of 1 and higher is better, hence "better" below.
    const DeltaRow score = DeltaRow::make("Score", "80", "75", MetricDelta{80, 75, true, 1}, "+5");
    const ComparisonTable table = ComparisonTable::make(header, {score});
    ASSERT_EQ(table.cells.size(), 8);
    ASSERT_EQ(table.rows.size(), 1);
    QStringList texts;
    for (const QVariant& cell : table.cells) texts.push_back(cell.toMap().value("text").toString());
    EXPECT_THAT(texts, ElementsAre("", "Now", header.date, "Change", "Score", "80", "75", "+5"));
    EXPECT_TRUE(table.cells[0].toMap().value("hidden").toBool());
    // Row 1, column 1 of the grid: 1 * 4 + 1 = 5.
    EXPECT_EQ(table.cells[5].toMap().value("spoken").toString(), "now, 80");
    EXPECT_TRUE(table.cells[5].toMap().value("bold").toBool());
    EXPECT_EQ(table.cells[7].toMap().value("spoken").toString(), "+5, better");
    EXPECT_EQ(table.cells[7].toMap().value("glyph").toString(), score.glyph);
}

}  // namespace
}  // namespace ventaro
