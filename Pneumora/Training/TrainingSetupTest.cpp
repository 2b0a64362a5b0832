/*
 * Compares what the setup functions return for small exercises built in memory, so a change of
 * wording, rounding or order fails a test. The builders make one segment of each kind (timed,
 * counted, open), exercise() wraps patterns around them, and labels() flattens the resulting rows
 * into strings. The tests then cover rows, notes, starting, duplicating and lengths.
 */
#include "Pneumora/Training/TrainingSetup.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ventaro {
namespace {

using namespace TrainingSetup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using V = Exercise::Ventilation;
using D = Exercise::Direction;

// The three levels get different durations, so a test can tell which one was read: 4000 ms becomes
// 4 s for a beginner and 8 s for an intermediate.
Exercise::Segment timed(const char* text, std::int64_t ms) {
    return {.ventilation = V::normal,
            .direction = D::in,
            .text = text,
            .durationMs = PerLevel<std::int64_t>(ms, ms * 2, ms * 3)};
}
// Only the first level uses the argument; the other two are fixed at 5, which is why
// counted("OUT", 2) reads as 5 breaths for an expert.
Exercise::Segment counted(const char* text, std::int64_t breaths) {
    return {.ventilation = V::normal,
            .direction = D::out,
            .text = text,
            .count = PerLevel<std::int64_t>(breaths, 5, 5)};
}
Exercise::Segment open(const char* text) {
    return {.ventilation = V::free, .text = text};
}

Exercise exercise(std::vector<Exercise::Pattern> patterns) {
    return {.id = 3000001, .key = "test", .name = "Test", .patterns = std::move(patterns)};
}

// Joins the fields with bars and marks headers, so one ElementsAre checks content and order
// together. An empty value leaves a trailing separator in the string.
std::vector<std::string> labels(const std::vector<PhaseRow>& rows) {
    std::vector<std::string> out;
    for (const PhaseRow& row : rows)
        out.push_back(row.id + " | " + row.label + " | " + row.value + (row.isHeader ? " | header" : ""));
    return out;
}

TEST(TrainingSetupPhaseRows, OnePatternHasAHeaderOnlyWhenItRepeatsAtLeastTwice) {
    const Exercise::Pattern pattern{
        .segments = {timed("BREATHE IN", 4000), counted("breathe OUT", 1), open("FREE")}};
    // An absent repeat and a repeat of 1 must both give plain rows without a header.
    for (const std::optional<std::int64_t> repeat :
         {std::optional<std::int64_t>(), std::optional<std::int64_t>(1)}) {
        Exercise::Pattern p = pattern;
        p.repeat = repeat;
        EXPECT_THAT(labels(phaseRows(exercise({p}), TrainingLevel::beginner)),
                    ElementsAre("0-0 | Breathe In | 4 s", "0-1 | Breathe Out | 1 breath", "0-2 | Free | "));
    }
    Exercise::Pattern four = pattern;
    four.repeat = 4;
    EXPECT_THAT(labels(phaseRows(exercise({four}), TrainingLevel::intermediate)),
                ElementsAre("part-0 | Repeat 4 times |  | header", "0-0 | Breathe In | 8 s",
                            "0-1 | Breathe Out | 5 breaths", "0-2 | Free | "));
}

TEST(TrainingSetupPhaseRows, SeveralPatternsEachGetAPartHeader) {
    const Exercise e = exercise({{.repeat = 3, .segments = {timed("IN", 1600)}},
                                 {.repeat = 1, .segments = {counted("OUT", 2)}},
                                 {.segments = {timed("HOLD", 2000)}}});
    // Row ids are zero-based pattern and segment indices, while the part numbers shown start at 1.
    // The first duration is 1600 × 3 = 4800 ms for an expert, shown rounded as 5 s. A repeat of 1
    // leaves the header value empty, but an absent one reads "repeats".
    EXPECT_THAT(
        labels(phaseRows(e, TrainingLevel::expert)),
        ElementsAre("part-0 | Part 1 | × 3 | header", "0-0 | In | 5 s", "part-1 | Part 2 |  | header",
                    "1-0 | Out | 5 breaths", "part-2 | Part 3 | repeats | header", "2-0 | Hold | 6 s"));
}

TEST(TrainingSetupNotes, FollowTheExerciseTheTrainerAndTheStoredTests) {
    Exercise target = exercise({{.segments = {counted("OUT", 3)}}});
    target.patterns[0].segments[0].intensity = PerLevel<double>(0.5);
    Exercise timer = exercise({{.segments = {timed("IN", 3000)}}});
    // Differs from timer in its key alone, so the apnea note can come from nothing else.
    Exercise table = timer;
    table.key = "co2Table";
    Exercise work = exercise({{.segments = {counted("IN", 3)}}});
    work.workTarget = PerLevel<double>(0.6);

    const Note lung{
        "This exercise sets its target from your lung test. Without one, it uses a default of 75 hPa.", true};
    const Note timerOnly{
        "The trainer is not connected. This exercise can run on the timer alone, without a score.", false};
    const Note apnea{
        "Take a static apnea test in Freediving to build this table from your personal best. Until then "
        "it uses fixed holds.",
        true};
    const Note score{
        "The score compares your breath-in work with a target from your lung test. Without a lung test, "
        "there is no score.",
        true};

    // The counted phase keeps the timer-only note away, even without the trainer.
    EXPECT_THAT(notes(target, {.trainerStreaming = false}), ElementsAre(lung));
    EXPECT_THAT(notes(target, {.trainerStreaming = true, .hasLungTest = true}), IsEmpty());
    EXPECT_THAT(notes(timer, {.trainerStreaming = false}), ElementsAre(timerOnly));
    EXPECT_THAT(notes(timer, {.trainerStreaming = true}), IsEmpty());
    EXPECT_THAT(notes(table, {.trainerStreaming = false}), ElementsAre(timerOnly, apnea));
    EXPECT_THAT(notes(table, {.trainerStreaming = true, .hasApneaRecord = true}), IsEmpty());
    EXPECT_THAT(notes(work, {.trainerStreaming = true}), ElementsAre(score));
    Exercise everything = target;
    everything.key = "o2Table";
    everything.workTarget = PerLevel<double>(0.6);
    EXPECT_THAT(notes(everything, {}), ElementsAre(lung, apnea, score));
}

TEST(TrainingSetupStart, NeedsTheTrainerUnlessEveryPhaseIsTimed) {
    const Exercise timer = exercise({{.segments = {timed("IN", 3000)}}});
    const Exercise breaths = exercise({{.segments = {timed("IN", 3000), counted("OUT", 2)}}});
    EXPECT_TRUE(canStart(timer, false));
    EXPECT_FALSE(canStart(breaths, false));
    EXPECT_TRUE(canStart(breaths, true));
    EXPECT_EQ(startLabel(true), "Start");
    EXPECT_EQ(startLabel(false), "Start without trainer");
}

TEST(TrainingSetupDuplicate, OnlyForTheCatalogsExercises) {
    Exercise e = exercise({});
    // The two ids sit on either side of the boundary: 8999999 is offered a copy, 9000000 is not.
    e.id = 8999999;
    EXPECT_TRUE(offersDuplicate(e));
    e.id = 9000000;
    EXPECT_FALSE(offersDuplicate(e));
}

TEST(TrainingSetupLength, ClosestOfferedLengthWithTheEarlierWinningTies) {
    Exercise e = exercise({});
    e.durationsSec = {120, 360};
    e.defaultDurationSec = 360;
    struct Case {
        std::optional<std::int64_t> minutes;
        std::int64_t expected;
    };
    // Four minutes is 240 s, 120 s from both offers, so the earlier one wins; five minutes is 300
    // s and nearer to 360. The two extreme values would overflow if multiplied by 60 in 64 bits,
    // yet must still land on the nearest end.
    for (const Case& c : {Case{std::nullopt, 360}, Case{4, 120}, Case{5, 360}, Case{0, 120}, Case{60, 360},
                          Case{std::numeric_limits<std::int64_t>::max(), 360},
                          Case{std::numeric_limits<std::int64_t>::min(), 120}}) {
        SCOPED_TRACE(c.minutes.value_or(-1));
        EXPECT_EQ(initialLength(e, c.minutes), c.expected);
    }
    Exercise rounds = e;
    rounds.rounds = 8;
    // With rounds set, the requested 2 minutes are ignored and the default is returned, although
    // 120 is on offer.
    EXPECT_EQ(initialLength(rounds, 2), 360);
    Exercise none = e;
    none.durationsSec.clear();
    EXPECT_EQ(initialLength(none, 2), 360);

    EXPECT_EQ(sessionLength(e, 120), 120);
    // An exercise with rounds gets 3600 s here, not the 120 s passed in.
    EXPECT_EQ(sessionLength(rounds, 120), 3600);
}

TEST(TrainingSetupLength, Texts) {
    // Partial minutes are dropped: 90 s is shown as 1 min.
    EXPECT_EQ(lengthLabel(90), "1 min");
    EXPECT_EQ(lengthLabel(600), "10 min");
    EXPECT_EQ(roundsText(1), "Ends when all phases are done");
    EXPECT_EQ(roundsText(0), "Ends when all phases are done");
    EXPECT_EQ(roundsText(8), "8 rounds");
}

}  // namespace
}  // namespace ventaro
