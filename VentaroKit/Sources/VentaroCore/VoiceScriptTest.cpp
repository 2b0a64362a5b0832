/*
 * Checks how spoken cues become a script with one audio file per line: the file's name comes from
 * the text, the lines are collected and ordered, and a CSV table lists both. The collected list
 * has four runs in this order: five fixed breathing lines, the exercises' sorted instructions,
 * thirty callouts of time and two trainer messages. The tests reach the runs by counting from
 * either end, so a longer or shorter fixed run shifts the indices used here. The stem links the
 * parts, as it names the file and decides which lines are duplicates.
 */
#include "VentaroCore/VoiceScript.h"

#include <algorithm>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "VentaroCore/ApneaCuePlanner.h"
#include "VentaroCore/CueLanguage.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/FreedivingTables.h"

namespace ventaro {
namespace {

using Lines = std::vector<std::string>;

// Puts the texts into a single pattern, one segment each in the given order; an empty text still
// makes a segment.
Exercise exerciseSaying(std::vector<std::string> texts, std::string key = "custom") {
    Exercise exercise;
    exercise.key = std::move(key);
    Exercise::Pattern pattern;
    for (std::string& text : texts) {
        Exercise::Segment segment;
        segment.text = std::move(text);
        pattern.segments.push_back(std::move(segment));
    }
    exercise.patterns = {pattern};
    return exercise;
}

TEST(VoiceScript, FileStems) {
    // A run of spaces and punctuation becomes one hyphen, with none at either end, and letters
    // lose their accents. The subscript two leaves no digit, so "CO₂ table" gives co-table while
    // "C o 2 table" keeps its 2.
    const std::pair<const char*, const char*> cases[] = {
        {"Breathe up. Relax, with long breaths out.", "breathe-up-relax-with-long-breaths-out"},
        {"Hold.", "hold"},
        {"1 minute 30", "1-minute-30"},
        {"Trainer reconnected. Tap play to continue.", "trainer-reconnected-tap-play-to-continue"},
        {"C o 2 table", "c-o-2-table"},
        {"CO₂ table", "co-table"},
        {"  ...Évite le CAFÉ!  ", "evite-le-cafe"},
        {"naïve — façade", "naive-facade"},
        {"₂ — ?", ""},
        {"", ""},
    };
    for (const auto& [text, stem] : cases) EXPECT_EQ(VoiceScript::fileStem(text), stem) << text;
}

TEST(VoiceScript, LinesKeepTheFirstOfEachStemInTheirOrder) {
    const std::vector<Exercise> exercises = {
        exerciseSaying({"HOLD", "BREATHE IN", "", "CO₂ TABLE", "Relax"}),
        exerciseSaying({"", "RELAX!", "ÉCOUTE", "ecoute"}),
    };
    const Lines lines = VoiceScript::lines(exercises);
    // Nine texts leave four instructions: two fall to fixed lines, and the empty, relax and écoute
    // pairs count once each. The callouts then take indices 9 to 38.
    ASSERT_EQ(lines.size(), 5u + 4u + 30u + 2u);
    const Lines head(lines.begin(), lines.begin() + 9);
    // "Hold" and "Breathe in" share stems with fixed lines listed before them. "Relax!" shares
    // the stem of "Relax" and "Écoute" that of "Ecoute", which sort first.
    EXPECT_EQ(head, (Lines{"Breathe up. Relax, with long breaths out.", "Breathe in", "Breathe out slowly",
                           "Final breath. Take a full, relaxed breath.", "Hold.", "", "C o 2 table", "Ecoute",
                           "Relax"}));
    EXPECT_EQ(lines[9], "30 seconds");
    EXPECT_EQ(lines[38], "15 minutes");
    EXPECT_EQ(lines[39], "Trainer disconnected");
    EXPECT_EQ(lines[40], "Trainer reconnected. Tap play to continue.");
}

TEST(VoiceScript, FreedivingTablesAreScriptedForABestOfThreeMinutes) {
    // The key, not the text, should bring in the table generated for 180 seconds.
    const Exercise table = exerciseSaying({"plain"}, "co2Table");
    Lines expected;
    for (const Exercise::Pattern& pattern : FreedivingTables::co2Table(180.0, table).patterns)
        for (const Exercise::Segment& segment : pattern.segments)
            expected.push_back(CueLanguage::spoken(segment.text));
    const Lines lines = VoiceScript::lines(std::vector<Exercise>{table});
    for (const std::string& line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST(VoiceScript, TheBuiltInScript) {
    const Lines lines = VoiceScript::lines();
    std::set<std::string> stems;
    for (const std::string& line : lines)
        EXPECT_TRUE(stems.insert(VoiceScript::fileStem(line)).second) << line;
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
              (Lines{"Breathe up. Relax, with long breaths out.", "Breathe in", "Breathe out slowly",
                     "Final breath. Take a full, relaxed breath.", "Hold."}));
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
              (Lines{"Trainer disconnected", "Trainer reconnected. Tap play to continue."}));
    // Index 0 is the callout for 30 seconds and index 29 that for 30 * 30 = 900 seconds, or 15
    // minutes.
    const Lines callouts(lines.end() - 32, lines.end() - 2);
    for (std::size_t i = 0; i < callouts.size(); ++i)
        EXPECT_EQ(callouts[i], ApneaCuePlanner::callout(30 * static_cast<std::int64_t>(i + 1)));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "10 minutes"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "15 minutes 30"), lines.end());

    // The instructions between them are sorted and spoken.
    const Lines instructions(lines.begin() + 5, lines.end() - 32);
    EXPECT_FALSE(instructions.empty());
    EXPECT_TRUE(std::is_sorted(instructions.begin(), instructions.end()));
    // Converting a line that is already in spoken form must change nothing.
    for (const std::string& line : instructions) EXPECT_EQ(CueLanguage::spoken(line), line);
}

TEST(VoiceScript, CsvQuotesEveryTextAndDoublesQuotes) {
    const Lines lines = {"Say \"hold\" now", "Hold.", ""};
    EXPECT_EQ(VoiceScript::csv(lines),
              "file,text\n"
              "say-hold-now.mp3,\"Say \"\"hold\"\" now\"\n"
              "hold.mp3,\"Hold.\"\n"
              ".mp3,\"\"\n");
    EXPECT_EQ(VoiceScript::csv(Lines{}), "file,text\n");

    const std::string csv = VoiceScript::csv();
    // With position 0, rfind() can match at the very start and nowhere else, which makes this a
    // prefix test.
    EXPECT_EQ(csv.rfind("file,text\nbreathe-up-relax-with-long-breaths-out.mp3,"
                        "\"Breathe up. Relax, with long breaths out.\"\n",
                        0),
              0u);
    // The leading newline ties the match to the start of a row, so a longer stem with the same
    // ending cannot satisfy it.
    EXPECT_NE(csv.find("\n30-seconds.mp3,\"30 seconds\"\n"), std::string::npos);
    EXPECT_NE(csv.find("\n1-minute-30.mp3,\"1 minute 30\"\n"), std::string::npos);
    for (std::int64_t seconds = 30; seconds <= VoiceScript::longestCallout; seconds += 30) {
        const std::string text = ApneaCuePlanner::callout(seconds);
        EXPECT_NE(csv.find("\n" + VoiceScript::fileStem(text) + ".mp3,\"" + text + "\"\n"), std::string::npos)
            << text;
    }
    // One newline per line and one for the header; a line break inside a text would raise the
    // count.
    EXPECT_EQ(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')),
              VoiceScript::lines().size() + 1);
    EXPECT_TRUE(
        csv.ends_with("trainer-reconnected-tap-play-to-continue.mp3,"
                      "\"Trainer reconnected. Tap play to continue.\"\n"));
}

}  // namespace
}  // namespace ventaro
