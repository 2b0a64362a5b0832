#include "VentaroUI/CSVExportName.h"

#include <limits>

#include <gtest/gtest.h>

#include "VentaroCore/CalendarTestSupport.h"

namespace ventaro {
namespace {

using testing::berlin;
using testing::newYork;
using testing::wallClock;

TEST(CSVExportName, StampsOnTheTwentyFourHourClockInTheZone) {
    EXPECT_EQ(CSVExportName::stamp(wallClock(2026, 3, 5, 9, 7, 1), berlin), "2026-03-05 0907");
    EXPECT_EQ(CSVExportName::stamp(wallClock(2026, 3, 5, 0, 30, 1), berlin), "2026-03-05 0030");
    EXPECT_EQ(CSVExportName::stamp(wallClock(2026, 3, 5, 13, 45, 1), berlin), "2026-03-05 1345");
    // the same moment in another zone, a day earlier there
    EXPECT_EQ(CSVExportName::stamp(wallClock(2026, 3, 5, 0, 30, 1), newYork), "2026-03-04 1830");
    // After the zone files end (2037) summer time still applies.
    EXPECT_EQ(CSVExportName::stamp(wallClock(2038, 7, 15, 10, 20, 2), berlin), "2038-07-15 1020");
}

TEST(CSVExportName, AStampForADateThatIsNotFiniteIsADash) {
    EXPECT_EQ(CSVExportName::stamp(Date{std::numeric_limits<double>::quiet_NaN()}, berlin), "–");
    EXPECT_EQ(CSVExportName::stamp(Date{1e300}, berlin), "–");
}

TEST(CSVExportName, FileNamesLoseSlashesAndColonsAndEndInCsvOnce) {
    const std::pair<std::string, std::string> cases[] = {
        {"Pneumora 4:7:8 breathing 2026-03-05 0907 breaths", "Pneumora 4-7-8 breathing 2026-03-05 0907 breaths.csv"},
        {"In/out", "In-out.csv"},
        {"sessions.csv", "sessions.csv"},
        {"sessions.CSV", "sessions.CSV.csv"},
        {"", ".csv"},
    };
    for (const auto& [base, name] : cases) EXPECT_EQ(CSVExportName::fileName(base), name) << base;
}

// A name the user gave, long in bytes, is cut at a whole character so that the file and its
// temporary name fit a folder; the words and the stamp around it stay whole.
TEST(CSVExportName, ALongNameIsCutAtAWholeCharacterToFitAFolder) {
    const std::string thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // a thumb with a skin tone: 8 bytes, one character
    std::string long240 = "Box 4:4 / ";
    for (int i = 0; i < 28; ++i) long240 += thumb;
    long240 += "abcdef";
    ASSERT_EQ(long240.size(), 240U);
    const std::string after = " 2026-03-05 0907 breaths";

    const std::string name = CSVExportName::fileName("Pneumora ", long240, after);
    EXPECT_LE(name.size(), CSVExportName::longestFileName);
    EXPECT_LE(name.size() + AtomicFile::temporaryNameBytes, std::size_t{NAME_MAX});
    EXPECT_TRUE(name.starts_with("Pneumora Box 4-4 - " + thumb)) << name;
    EXPECT_TRUE(name.ends_with(thumb + after + ".csv")) << name;
    // As long as whole characters allow.
    EXPECT_GT(name.size() + thumb.size(), CSVExportName::longestFileName);

    // A name that fits stays whole.
    EXPECT_EQ(CSVExportName::fileName("Pneumora ", "Box 4:4", after), "Pneumora Box 4-4 2026-03-05 0907 breaths.csv");
}

}  // namespace
}  // namespace ventaro
