// Reading history files that are not quite right: which are no history file at all, which come
// from a newer app, and which are history files with a content problem (named with its place).

#include <string>
#include <variant>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroCore/Json.h"
#include "VentaroStorage/HistoryArchive.h"

namespace ventaro {
namespace history_archive_decoding_test {

using ::testing::HasSubstr;

// The five record lists, all empty. A file that leaves one of these keys out has a content
// problem, as the "tire missing" row shows.
const std::string lists = R"("lungTests":[],"training":[],"apnea":[],"tire":[],"customExercises":[])";
// The two members that decide whether a file is a history file at all. "exported" is not among
// them: without it the header still passes and the content fails.
const std::string header = R"("format":"ventaro-history","version":1)";

std::string file(const std::string& members) {
    return "{" + members + "}";
}
// Varies the content under a valid header, so the outcome depends on the lists the caller passes.
std::string withHeader(const std::string& rest) {
    return file(header + R"(,"exported":0,)" + rest);
}
// The counterpart of withHeader: the content is valid and empty, so the outcome depends on the
// header members alone.
std::string withLists(const std::string& headerMembers) {
    return file(headerMembers + R"(,"exported":0,)" + lists);
}

// "totalTime" has to stay the last member: the "nested key missing" row cuts this text off at that
// key and closes the object itself.
const std::string lungTest =
    R"({"date":1,"vitalCapacity":2,"maxInspiratoryPressure":3,"maxExpiratoryPressure":4,)"
    R"("peakInspiratoryFlow":5,"peakExpiratoryFlow":6,"totalTime":7})";
// Has no closing brace, so that a row can append members; trainingFile closes it. An appended key
// may repeat one that is already here, such as "level":null after "level":"expert", and then the
// later value counts.
const std::string training =
    R"({"date":1,"exerciseID":9000001,"exerciseName":"n","level":"expert","totalTime":600,)"
    R"("breathCount":3,"inhaleDial":"A","exhaleDial":"1")";
// Open at the end like `training`. A row that appends "breathPeaks" again replaces the empty list
// given here.
const std::string tire = R"({"date":1,"totalSMIP":2,"peakPressure":3,"breathSMIP":[],"breathPeaks":[],)"
                         R"("breathDurations":[])";

// A training list of one entry with the given extra members.
std::string trainingFile(const std::string& extra) {
    return withHeader(R"("lungTests":[],"training":[)" + training + extra +
                      R"(}],"apnea":[],"tire":[],"customExercises":[])");
}
// `extra` must begin with a comma, as it directly follows the last member of the entry.
std::string tireFile(const std::string& extra) {
    return withHeader(R"("lungTests":[],"training":[],"apnea":[],"tire":[)" + tire + extra +
                      R"(}],"customExercises":[])");
}

// Decoding returns normally and the archive holds this version.
struct Readable {
    std::int64_t version;
};
// Decoding throws the ArchiveError without a version.
struct NotAnArchive {};
// Decoding throws the ArchiveError that carries this version.
struct Newer {
    std::int64_t version;
};
// A content problem; the message holds each of the parts.
struct Content {
    // Substrings looked up one by one, so a row can ask for the reason, the key and the entry
    // without fixing the whole sentence.
    std::vector<std::string> parts;
};
using Outcome = std::variant<Readable, NotAnArchive, Newer, Content>;

// The name is used only to tell the rows apart in a failure report.
struct Case {
    std::string name;
    std::string bytes;
    Outcome outcome;
};

// The rows fix an order of precedence. Broken JSON beats everything: a file with a bad lung test
// and then a syntax error is no history file. The header comes next, even when it stands after the
// content: "lungTests":[5] followed by version 2 is a newer file, not a content problem. Only a
// file with a readable header is blamed for its content. Versions below the current one, 0 and -3
// included, are read.
std::vector<Case> cases() {
    // Some rows sit right on a limit. The truncated text's 40 characters end just behind the comma
    // after "version":1, so both header members are there and only the broken JSON rejects it.
    // 9223372036854775808 is one more than a signed 64-bit integer holds: as a version it makes
    // the file no history file, as an exerciseID it is a content problem. 1e19 is integral but too
    // large for a score, while 1e400 overflows even a double and rejects the whole file.
    return {
        {"minimal", withLists(header), Readable{1}},
        {"not JSON", "Pneumora", NotAnArchive{}},
        {"empty", "", NotAnArchive{}},
        {"truncated", withLists(header).substr(0, 40), NotAnArchive{}},
        {"trailing text", withLists(header) + "x", NotAnArchive{}},
        {"array", "[" + withLists(header) + "]", NotAnArchive{}},
        {"text", R"("ventaro-history")", NotAnArchive{}},
        {"format missing", withLists(R"("version":1)"), NotAnArchive{}},
        {"format null", withLists(R"("format":null,"version":1)"), NotAnArchive{}},
        {"format number", withLists(R"("format":1,"version":1)"), NotAnArchive{}},
        {"format object", withLists(R"("format":{},"version":1)"), NotAnArchive{}},
        {"other format", withLists(R"("format":"other-history","version":1)"), NotAnArchive{}},
        {"format case", withLists(R"("format":"Ventaro-History","version":1)"), NotAnArchive{}},
        {"format blank", withLists(R"("format":"ventaro-history ","version":1)"), NotAnArchive{}},
        {"version missing", withLists(R"("format":"ventaro-history")"), NotAnArchive{}},
        {"version null", withLists(R"("format":"ventaro-history","version":null)"), NotAnArchive{}},
        {"version text", withLists(R"("format":"ventaro-history","version":"1")"), NotAnArchive{}},
        {"version fraction", withLists(R"("format":"ventaro-history","version":1.5)"), NotAnArchive{}},
        {"version too large", withLists(R"("format":"ventaro-history","version":9223372036854775808)"),
         NotAnArchive{}},
        {"version 1.0", withLists(R"("format":"ventaro-history","version":1.0)"), Readable{1}},
        {"version 2", withLists(R"("format":"ventaro-history","version":2)"), Newer{2}},
        {"version 2 without content", file(R"("format":"ventaro-history","version":2)"), Newer{2}},
        {"version 0", withLists(R"("format":"ventaro-history","version":0)"), Readable{0}},
        {"version -3", withLists(R"("format":"ventaro-history","version":-3)"), Readable{-3}},
        {"the last of repeated keys counts", withLists(R"("format":"x","version":7,)" + header), Readable{1}},
        {"content problem, then version 2", file(R"("lungTests":[5],"format":"ventaro-history","version":2)"),
         Newer{2}},
        {"content problem, then broken JSON", "{" + header + R"(,"lungTests":[5],)", NotAnArchive{}},
        {"exported missing", file(header + "," + lists), Content{{"missing required key", "\"exported\""}}},
        {"exported text", file(header + R"(,"exported":"now",)" + lists),
         Content{{"expected a number", "exported"}}},
        {"tire missing", withHeader(R"("lungTests":[],"training":[],"apnea":[],"customExercises":[])"),
         Content{{"missing required key", "\"tire\""}}},
        {"list null",
         withHeader(R"("lungTests":null,"training":[],"apnea":[],"tire":[],"customExercises":[])"),
         Content{{"missing required key", "\"lungTests\""}}},
        {"list object",
         withHeader(R"("lungTests":{},"training":[],"apnea":[],"tire":[],"customExercises":[])"),
         Content{{"expected an array", "lungTests"}}},
        {"entry number",
         withHeader(R"("lungTests":[5],"training":[],"apnea":[],"tire":[],"customExercises":[])"),
         Content{{"expected an object", "lungTests"}}},
        {"nested key missing",
         withHeader(R"("lungTests":[)" + lungTest + "," +
                    lungTest.substr(0, lungTest.find(R"(,"totalTime")")) +
                    R"(}],"training":[],"apnea":[],"tire":[],"customExercises":[])"),
         Content{{"missing required key", "\"totalTime\"", "lungTests entry 2"}}},
        {"required null", trainingFile(R"(,"level":null)"), Content{{"missing required key", "\"level\""}}},
        {"optionals null", trainingFile(R"(,"score":null,"traceData":null,"compliance":null)"), Readable{1}},
        {"integer fraction", trainingFile(R"(,"exerciseID":1.5)"),
         Content{{"expected an integer", "exerciseID"}}},
        {"integral float", trainingFile(R"(,"score":72.0)"), Readable{1}},
        {"integer text", trainingFile(R"(,"score":"72")"), Content{{"expected a number", "\"score\""}}},
        {"integer too large", trainingFile(R"(,"exerciseID":9223372036854775808)"),
         Content{{"number out of range", "exerciseID", "training entry 1"}}},
        {"integer too small", trainingFile(R"(,"breathCount":-9223372036854775809)"),
         Content{{"number out of range", "breathCount"}}},
        {"integer exponent too large", trainingFile(R"(,"score":1e19)"),
         Content{{"number out of range", "score"}}},
        {"smallest integer", trainingFile(R"(,"score":-9223372036854775808)"), Readable{1}},
        {"number with exponent", trainingFile(R"(,"totalTime":6e2)"), Readable{1}},
        {"text as number", trainingFile(R"(,"exerciseName":5)"),
         Content{{"expected a string", "exerciseName"}}},
        {"bytes as number", trainingFile(R"(,"breathData":5)"), Content{{"expected a string", "breathData"}}},
        {"bytes as object", trainingFile(R"(,"breathData":{})"),
         Content{{"expected a string", "breathData"}}},
        {"bad Base64", trainingFile(R"(,"traceData":"abc")"), Content{{"expected Base64 data", "traceData"}}},
        {"Base64 with a line break", trainingFile(R"(,"traceData":"Zm9v\nYmFy")"),
         Content{{"expected Base64 data", "traceData"}}},
        {"escaped Base64", trainingFile(R"(,"traceData":"+\/+\/")"), Readable{1}},
        {"number list as number", tireFile(R"(,"breathSMIP":5)"),
         Content{{"expected an array", "breathSMIP"}}},
        {"number list with text", tireFile(R"(,"breathPeaks":[1,"x"])"),
         Content{{"expected a number", "breathPeaks"}}},
        {"number list nested", tireFile(R"(,"breathPeaks":[[1]])"),
         Content{{"expected a number", "breathPeaks"}}},
        {"number too large for a double", trainingFile(R"(,"totalTime":1e400)"), NotAnArchive{}},
        {"custom exercise without json",
         withHeader(R"("lungTests":[],"training":[],"apnea":[],"tire":[],"customExercises":[)"
                    R"({"exerciseID":9000001,"created":1,"updated":2}])"),
         Content{{"missing required key", "\"json\"", "customExercises entry 1"}}},
        {"custom exercise with broken exercise JSON",
         withHeader(R"("lungTests":[],"training":[],"apnea":[],"tire":[],"customExercises":[)"
                    R"({"exerciseID":9000001,"json":"e30=","created":1,"updated":2}])"),
         Readable{1}},
    };
}

// Runs the whole table in one test. The visitor picks its check by the type of the expected
// outcome, so a new kind of outcome needs a branch of its own; otherwise it lands in the last one,
// which reads `parts`.
TEST(HistoryArchiveDecoding, EachFileGivesItsOutcome) {
    for (const Case& c : cases()) {
        // Adds the row's name to failures reported inside the loop body, which would otherwise all
        // point to the same few lines.
        SCOPED_TRACE(c.name);
        std::visit(
            [&]<class O>(const O& expected) {
                // Must be `if constexpr`: the branches use members that only some outcomes have,
                // and a discarded branch is not instantiated for the others.
                if constexpr (std::is_same_v<O, Readable>) {
                    EXPECT_EQ(HistoryArchive::decode(c.bytes).version, expected.version);
                } else if constexpr (std::is_same_v<O, NotAnArchive>) {
                    try {
                        HistoryArchive::decode(c.bytes);
                        // Reached only when nothing was thrown. The failure is non-fatal, so the
                        // remaining rows still run.
                        ADD_FAILURE() << "decoded";
                    } catch (const HistoryArchive::ArchiveError& error) {
                        // Equality looks at the version only, which tells this error from a
                        // newer-version one; the text is therefore checked separately below.
                        EXPECT_EQ(error, HistoryArchive::ArchiveError::notAnArchive());
                        EXPECT_STREQ(error.what(), "This file is not a Pneumora history file.");
                    }
                } else if constexpr (std::is_same_v<O, Newer>) {
                    try {
                        HistoryArchive::decode(c.bytes);
                        ADD_FAILURE() << "decoded";
                    } catch (const HistoryArchive::ArchiveError& error) {
                        // Compares the version found in the file, for example 2, and not the
                        // wording of the message.
                        EXPECT_EQ(error, HistoryArchive::ArchiveError::newerVersion(expected.version));
                    }
                } else {
                    try {
                        HistoryArchive::decode(c.bytes);
                        ADD_FAILURE() << "decoded";
                    } catch (const DecodingError& error) {
                        // The parts may appear in any order and with any text between them.
                        for (const std::string& part : expected.parts)
                            EXPECT_THAT(error.what(), HasSubstr(part));
                    }
                }
            },
            c.outcome);
    }
}

// Mixes fractions, exponents, negative numbers and an integer beyond the signed range in one
// entry. The unknown key "extra" holds an array with an object inside, so the reader also has to
// step over nested content without losing its place.
TEST(HistoryArchiveDecoding, ValuesAreReadInEveryNumberForm) {
    const HistoryArchive archive = HistoryArchive::decode(withHeader(
        R"("lungTests":[{"date":978307200.5,"vitalCapacity":4.25E0,"maxInspiratoryPressure":-1e-3,)"
        R"("maxExpiratoryPressure":120,"peakInspiratoryFlow":0.0,"peakExpiratoryFlow":18446744073709551615,)"
        R"("totalTime":-7,"extra":[1,{"x":2}]}],"training":[],"apnea":[],"tire":[],"customExercises":[])"));
    // Fatal on purpose of the next line: indexing an empty vector would be undefined behaviour.
    ASSERT_EQ(archive.lungTests.size(), 1u);
    const HistoryArchive::LungTest& test = archive.lungTests[0];
    // The file counts in Unix seconds and Date from its own zero, which lies 978307200 seconds
    // later, so 978307200.5 becomes 0.5.
    EXPECT_EQ(test.date, Date{0.5});
    EXPECT_EQ(test.vitalCapacity, 4.25);
    // An exact comparison, so the parser has to round the decimal text to the same double as the
    // compiler does.
    EXPECT_EQ(test.maxInspiratoryPressure, -1e-3);
    EXPECT_EQ(test.maxExpiratoryPressure, 120);
    // This is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed one. A double
    // cannot hold it exactly, so both sides round to 2^64.
    EXPECT_EQ(test.peakExpiratoryFlow, 18446744073709551615.0);
    EXPECT_EQ(test.totalTime, -7);
    // The 0 comes from withHeader and is read as Unix time, not as Date's own zero.
    EXPECT_EQ(archive.exported, Date::fromUnix(0));
}

// JSON allows a slash to be written as \/ or plainly. The escape has to be undone before the
// Base64 is decoded, as a backslash is no Base64 character.
TEST(HistoryArchiveDecoding, BytesAreBase64WithSlashesEscapedOrNot) {
    const HistoryArchive archive = HistoryArchive::decode(trainingFile(
        R"(,"traceData":"+\/+\/","breathData":"+/+/","heartRateData":"","phaseData":"Zm9vYg==")"));
    const HistoryArchive::Training& entry = archive.training.at(0);
    // In Base64 '+' is 62 and '/' is 63, so "+/+/" gives the bits 111110 111111 111110 111111,
    // which regroup into the bytes fb ff bf.
    EXPECT_EQ(entry.traceData, (Bytes{0xfb, 0xff, 0xbf}));
    EXPECT_EQ(entry.breathData, entry.traceData);
    EXPECT_EQ(entry.heartRateData, Bytes{});
    // Eight characters stand for six bytes, less one for each of the two padding signs, which
    // leaves four.
    EXPECT_EQ(entry.phaseData, (Bytes{'f', 'o', 'o', 'b'}));
    // The key is not in the file, so the optional stays absent.
    EXPECT_EQ(entry.oxygenData, std::nullopt);
}

// A short text read after a long one is kept at its own size: ten thousand records must not
// each hold the room of the longest text before them.
TEST(HistoryArchiveDecoding, AShortTextAfterALongBlobHoldsOnlyItsOwnRoom) {
    // The length is a multiple of four, so the text is valid Base64 without padding.
    const std::string blob(400'000, 'A');
    // The order matters: the second entry's name and level are read right after the first entry's
    // 400,000 characters, when a reused text buffer is at its largest.
    const std::string entries =
        training + R"(,"traceData":")" + blob + R"("},)" + training + R"(,"breathData":")" + blob + R"("})";
    const HistoryArchive archive = HistoryArchive::decode(withHeader(
        R"("lungTests":[],"training":[)" + entries + R"(],"apnea":[],"tire":[],"customExercises":[])"));
    ASSERT_EQ(archive.training.size(), 2u);
    for (const HistoryArchive::Training& entry : archive.training) {
        EXPECT_EQ(entry.exerciseName, "n");
        // The limit only has to lie between the two cases: far above what a string needs for one
        // letter, far below the blob's 400,000 characters.
        EXPECT_LT(entry.exerciseName.capacity(), 1000u);
        EXPECT_LT(entry.level.capacity(), 1000u);
    }
    // 'A' is zero in Base64 and four characters make three bytes, so 400,000 of them decode to
    // 300,000 zero bytes.
    EXPECT_EQ(archive.training[1].breathData, Bytes(300'000, 0));
}

}  // namespace
}  // namespace ventaro
