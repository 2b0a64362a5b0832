/*
 * Pins the stored text of a breath list exactly, then checks what the reader tolerates and what it
 * refuses. Both directions are all or nothing: one bad entry must cost the whole list.
 */
#include "VentaroCore/BreathEntry.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Dir = BreathEntry::Direction;

TEST(BreathEntry, ListFormKeepsDeclarationOrder) {
    // The second entry holds the awkward numbers: a whole number that is written as 4.0, a sum
    // that needs 17 digits, a negative zero and the smallest positive double.
    const std::vector<BreathEntry> entries = {
        {Dir::breathIn, 1.5, 2.25, 1.25, 30.5, 1.75, 0.5},
        {Dir::breathOut, 4, 0, 0.1 + 0.2, -0.0, 5e-324, 123456.789},
    };
    const std::string expected =
        R"([{"direction":"in","start":1.5,"duration":2.25,"volume":1.25,"peakPressure":30.5,"peakFlow":1.75,)"
        R"("work":0.5},{"direction":"out","start":4.0,"duration":0.0,"volume":0.30000000000000004,)"
        R"("peakPressure":-0.0,"peakFlow":5e-324,"work":123456.789}])";
    EXPECT_EQ(BreathEntry::encode(entries), expected);
    // Negative zero equals zero in this comparison, so its sign is pinned by the text comparison
    // above and not here.
    EXPECT_EQ(BreathEntry::decode(expected), entries);
    EXPECT_EQ(BreathEntry::encode({}), "[]");
    EXPECT_EQ(BreathEntry::decode("[]"), std::vector<BreathEntry>{});
}

TEST(BreathEntry, ListFormReadsKeysInAnyOrderAndIgnoresUnknownOnes) {
    // Keys run in reverse and the numbers 2 to 7 all differ, so a reader that went by position or
    // mixed up two fields would show.
    const auto read = BreathEntry::decode(
        R"([{"work":7,"peakFlow":6,"peakPressure":5,"volume":4,"duration":3,"start":2,"direction":"out","n":1}])");
    EXPECT_EQ(read, (std::vector<BreathEntry>{{Dir::breathOut, 2, 3, 4, 5, 6, 7}}));
}

TEST(BreathEntry, ListFormRefusesAnythingElse) {
    // From the fourth text on, each differs from a valid list in one point: a wrong letter case, a
    // wrong type, one key left out in turn, or a null. A refusal can therefore be traced to that
    // point.
    const char* refused[] = {
        "",
        "{}",
        "[1]",
        R"([{"direction":"IN","start":0,"duration":0,"volume":0,"peakPressure":0,"peakFlow":0,"work":0}])",
        R"([{"direction":1,"start":0,"duration":0,"volume":0,"peakPressure":0,"peakFlow":0,"work":0}])",
        R"([{"direction":"in","start":"0","duration":0,"volume":0,"peakPressure":0,"peakFlow":0,"work":0}])",
        R"([{"start":0,"duration":0,"volume":0,"peakPressure":0,"peakFlow":0,"work":0}])",
        R"([{"direction":"in","duration":0,"volume":0,"peakPressure":0,"peakFlow":0,"work":0}])",
        R"([{"direction":"in","start":0,"volume":0,"peakPressure":0,"peakFlow":0,"work":0}])",
        R"([{"direction":"in","start":0,"duration":0,"peakPressure":0,"peakFlow":0,"work":0}])",
        R"([{"direction":"in","start":0,"duration":0,"volume":0,"peakFlow":0,"work":0}])",
        R"([{"direction":"in","start":0,"duration":0,"volume":0,"peakPressure":0,"work":0}])",
        R"([{"direction":"in","start":0,"duration":0,"volume":0,"peakPressure":0,"peakFlow":0}])",
        R"([{"direction":"in","start":0,"duration":0,"volume":0,"peakPressure":0,"peakFlow":0,"work":null}])",
    };
    for (const char* text : refused) EXPECT_EQ(BreathEntry::decode(text), std::nullopt) << text;
}

TEST(BreathEntry, ANonFiniteNumberInAnyEntryMakesTheWholeListUnencodable) {
    const BreathEntry good{Dir::breathIn, 1, 1, 1, 1, 1, 1};
    // Pointers to members let one loop spoil each number in turn while the other five stay valid.
    double BreathEntry::*fields[] = {&BreathEntry::start,        &BreathEntry::duration, &BreathEntry::volume,
                                     &BreathEntry::peakPressure, &BreathEntry::peakFlow, &BreathEntry::work};
    for (double BreathEntry::*field : fields) {
        for (double bad :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            BreathEntry entry = good;
            entry.*field = bad;
            // The bad entry sits between two good ones, so an encoder that skipped it or stopped
            // early would return a text and fail.
            EXPECT_EQ(BreathEntry::encode({good, entry, good}), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace ventaro
