/*
 * Checks the length editor against a real BuilderDraft: each test changes one side, through the
 * editor's setters or straight through the draft's edit, and then reads the result from both.
 * Covered are the parsing of typed minutes, the default that follows the offered lengths, the
 * switch between rounds and a chosen time, and the limits on rounds.
 */
#include "Pneumora/Builder/BuilderLengthEditorModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ventaro {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Not;

class BuilderLengthEditorModelTest : public ::testing::Test {
protected:
    BuilderLengthEditorModelTest() {
        // The editor works on the fixture's own draft, so d() shows at once what a setter wrote.
        editor.setDraft(&draft);
        draft.setLengthsText("1, 2, 3, 5, 10");  // as the builder loads a new draft
    }
    const CustomExerciseDraft& d() const { return draft.draft(); }

    // Declared before the editor, so it is destroyed after it and the editor's draft outlives the
    // editor.
    BuilderDraft draft;
    BuilderLengthEditorModel editor;
};

TEST_F(BuilderLengthEditorModelTest, ReadableLengthsBecomeTheOfferedOnesAndTheDefaultMovesToTheMiddle) {
    struct Case {
        const char* text;
        std::int64_t defaultBefore;
        std::vector<std::int64_t> lengths;
        std::int64_t defaultAfter;
    };
    // The offered lengths come out sorted and without duplicates, in seconds. A default of 300 is
    // in the first list and stays; 180 is not, so index 3 / 2 = 1 gives 300. Four lengths take
    // index 2, a single one index 0.
    const std::vector<Case> cases = {
        {"5, 2, 2, 10", 300, {120, 300, 600}, 300},
        {"5, 2, 2, 10", 180, {120, 300, 600}, 300},
        {"2, 5, 10, 20", 60, {120, 300, 600, 1200}, 600},
        {"3", 300, {180}, 180},
        {"1.5 2", 300, {120, 300, 600}, 300},  // unreadable: the lengths before it stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        draft.edit([&](CustomExerciseDraft& e) {
            e.durationsSec = {120, 300, 600};
            e.defaultDurationSec = c.defaultBefore;
        });
        // Puts back a text that differs from the case's own, since the editor returns early when
        // the text is unchanged and would then skip the parsing.
        draft.setLengthsText("2, 5, 10");
        editor.setLengthsText(c.text);
        EXPECT_EQ(d().durationsSec, c.lengths);
        EXPECT_EQ(d().defaultDurationSec, c.defaultAfter);
        EXPECT_EQ(editor.lengthsText(), c.text);
    }
}

TEST_F(BuilderLengthEditorModelTest, AnUnreadableTextKeepsTheLengthsAndBecomesAnIssue) {
    // The new draft's default of 300 seconds is not in this list, so it moves to index 2 / 2 = 1,
    // which is 7200. The loop below expects that value to survive each unreadable text.
    editor.setLengthsText("90, 120");
    EXPECT_EQ(d().durationsSec, (std::vector<std::int64_t>{5400, 7200}));
    EXPECT_THAT(draft.issues(), Not(Contains(std::string(BuilderDraft::lengthsIssue))));
    for (const char* text : {"", "1.5", "0", "-3"}) {
        SCOPED_TRACE(text);
        editor.setLengthsText(text);
        EXPECT_EQ(d().durationsSec, (std::vector<std::int64_t>{5400, 7200}));
        EXPECT_EQ(d().defaultDurationSec, 7200);
        EXPECT_EQ(editor.defaultLengthTitles(), (QStringList{"90 min", "120 min"}));
        EXPECT_EQ(draft.issues().back(), BuilderDraft::lengthsIssue);
    }
    editor.setEndsAfterChosenTime(false);  // the text plays no part for rounds
    EXPECT_THAT(draft.issues(), Not(Contains(std::string(BuilderDraft::lengthsIssue))));
}

TEST_F(BuilderLengthEditorModelTest, TheDefaultLengthIsPickedAmongTheOfferedOnes) {
    EXPECT_EQ(editor.defaultLengthTitles(), (QStringList{"1 min", "2 min", "3 min", "5 min", "10 min"}));
    // A new draft starts with a default of 300 seconds, the fourth of the five lengths.
    EXPECT_EQ(editor.defaultLengthIndex(), 3);
    editor.setDefaultLengthIndex(1);
    EXPECT_EQ(d().defaultDurationSec, 120);
    // One past the last of five lengths: ignored, so the earlier pick stays.
    editor.setDefaultLengthIndex(5);
    EXPECT_EQ(d().defaultDurationSec, 120);
    // 90 seconds is no whole number of minutes and is therefore titled in seconds.
    draft.edit([](CustomExerciseDraft& e) { e.durationsSec = {90, 120}; });
    EXPECT_EQ(editor.defaultLengthTitles(), (QStringList{"90 s", "2 min"}));
}

TEST_F(BuilderLengthEditorModelTest, SwitchingToRoundsStopsEndlessPartsAndBackLeavesThem) {
    EXPECT_TRUE(editor.endsAfterChosenTime());
    // The flag has to be set at the start, or finding it cleared below would prove nothing.
    ASSERT_TRUE(d().patterns[0].untilTimeRunsOut);
    editor.setEndsAfterChosenTime(false);
    EXPECT_EQ(d().length, CustomExerciseDraft::Length::rounds);
    EXPECT_FALSE(d().patterns[0].untilTimeRunsOut);
    editor.setEndsAfterChosenTime(true);
    EXPECT_EQ(d().length, CustomExerciseDraft::Length::chosen);
    EXPECT_FALSE(d().patterns[0].untilTimeRunsOut);
}

TEST_F(BuilderLengthEditorModelTest, TheRoundsStayWithinOneAndAHundred) {
    editor.setEndsAfterChosenTime(false);
    EXPECT_EQ(editor.roundsLabel(), "Rounds: 1");
    editor.setRounds(0);
    EXPECT_EQ(d().rounds, 1);
    // Out of range values are pulled to the nearest limit and not refused: 101 becomes 100.
    editor.setRounds(101);
    EXPECT_EQ(d().rounds, 100);
    EXPECT_EQ(editor.roundsLabel(), "Rounds: 100");
    editor.setRounds(3);
    EXPECT_EQ(editor.roundsLabel(), "Rounds: 3");
}

}  // namespace
}  // namespace ventaro
