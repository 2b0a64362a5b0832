/*
 * Sets the part editor, and further down the phase editor and the text helpers, against a real
 * draft with no store behind it. A change made through an editor is checked in the draft, and a
 * change made in the draft is checked in the editor's rows, so both directions are covered. The
 * tests start from a new draft: one part with a phase in and a phase out.
 */
#include "Pneumora/Builder/CustomPatternEditorModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QVariantMap>

#include "Pneumora/Builder/BuilderText.h"
#include "Pneumora/Builder/CustomSegmentEditorModel.h"

namespace ventaro {
namespace custom_pattern_editor_model_test {

using ::testing::ElementsAre;

// The editor is given a pointer to the draft, so the draft is declared first and destroyed last.
class CustomPatternEditorModelTest : public ::testing::Test {
protected:
    CustomPatternEditorModelTest() {
        editor.setDraft(&draft);
        editor.setPartID(idText(draft.draft().patterns[0].id));
    }

    // phases builds its list anew on each call, so an index means the position at that moment;
    // keep the id to follow a phase through a move.
    QVariantMap row(int index) const { return editor.phases().at(index).toMap(); }
    std::vector<QString> titles() const {
        std::vector<QString> texts;
        for (const QVariant& phase : editor.phases()) texts.push_back(phase.toMap().value("title").toString());
        return texts;
    }

    BuilderDraft draft;
    CustomPatternEditorModel editor;
};

TEST_F(CustomPatternEditorModelTest, ShowsTheSwitchOrTheStepperAsTheExerciseEnds) {
    // A new draft's part repeats until the time runs out.
    editor.setAllowsEndless(true);
    EXPECT_TRUE(editor.untilTimeRunsOut());
    EXPECT_FALSE(editor.showsRepeatCount());
    editor.setUntilTimeRunsOut(false);
    // Read from the draft, to show that the switch changed the part and not just the editor.
    EXPECT_FALSE(draft.draft().patterns[0].untilTimeRunsOut);
    EXPECT_TRUE(editor.showsRepeatCount());

    // The part is endless again, so the stepper below can come only from allowsEndless being off.
    editor.setUntilTimeRunsOut(true);
    editor.setAllowsEndless(false);  // a set number of rounds: no switch, always the stepper
    EXPECT_TRUE(editor.showsRepeatCount());
}

TEST_F(CustomPatternEditorModelTest, TheStepperStaysWithinOneAndNineHundredNinetyNine) {
    // A new part has a count of 1 even while it runs until the time is up, and 1 takes the
    // singular.
    EXPECT_EQ(editor.repeatLabel(), "Play 1 time");
    editor.setRepeatCount(0);
    EXPECT_EQ(draft.draft().patterns[0].repeatCount, 1);
    editor.setRepeatCount(2);
    EXPECT_EQ(editor.repeatLabel(), "Play 2 times");
    editor.setRepeatCount(1000);
    EXPECT_EQ(editor.repeatCount(), 999);
}

TEST_F(CustomPatternEditorModelTest, ListsPhasesByNumberInstructionAndSummary) {
    EXPECT_THAT(titles(), ElementsAre("Phase 1: INHALE SLOWLY", "Phase 2: EXHALE SLOWLY"));
    EXPECT_EQ(row(1).value("summary").toString(), "Breathe, breath out, ends after a time");
    // Changes the phase behind the editor's back; the rows must follow, as they are read from the
    // draft.
    draft.editPhase(row(0).value("id").toString(), [](auto& phase) {
        phase.text.clear();
        phase.end = CustomExerciseDraft::SegmentEnd::breaths;
        phase.prepare = true;
        phase.hasTarget = true;
        phase.direction = Exercise::Direction::undefined;
        phase.ventilation = Exercise::Ventilation::pressureLevel;
    });
    EXPECT_EQ(row(0).value("title").toString(), "Phase 1: No instruction");
    EXPECT_EQ(row(0).value("summary").toString(),
              "Breath to a pressure, breath either, ends after breaths, get-ready, pressure target");
}

TEST_F(CustomPatternEditorModelTest, AddedPhasesAreNewBreathsInWithTheirOwnIds) {
    editor.addPhase();
    editor.addPhase();
    ASSERT_EQ(editor.phases().size(), 4);
    EXPECT_NE(row(2).value("id"), row(3).value("id"));
    // Rows count from 0 and titles from 1, so rows 2 and 3 are Phase 3 and Phase 4.
    for (int i : {2, 3}) {
        EXPECT_EQ(row(i).value("title").toString(), QStringLiteral("Phase %1: INHALE").arg(i + 1));
        EXPECT_EQ(row(i).value("summary").toString(), "Breathe, breath in, ends after a time");
    }
    const auto& added = draft.draft().patterns[0].segments[3];
    // All three values are filled in, though the phase ends after a time and has no target, so
    // switching either on starts from a usable number.
    EXPECT_EQ(added.seconds, PerLevel<double>(4.0));
    EXPECT_EQ(added.breaths, PerLevel<std::int64_t>(1));
    EXPECT_EQ(added.target, PerLevel<double>(0.5));
    EXPECT_FALSE(added.hasTarget);
}

TEST_F(CustomPatternEditorModelTest, MovesUpAndRemovesAtTheEndsOfTheList) {
    editor.addPhase();
    EXPECT_FALSE(row(0).value("canMoveUp").toBool());
    EXPECT_TRUE(row(1).value("canMoveUp").toBool());
    const QString first = row(0).value("id").toString();
    editor.movePhaseUp(first);  // the first has nothing before it
    EXPECT_THAT(titles(), ElementsAre("Phase 1: INHALE SLOWLY", "Phase 2: EXHALE SLOWLY", "Phase 3: INHALE"));
    // The phase goes from third to second place and the titles are renumbered, since numbers
    // belong to places.
    editor.movePhaseUp(row(2).value("id").toString());
    EXPECT_THAT(titles(), ElementsAre("Phase 1: INHALE SLOWLY", "Phase 2: INHALE", "Phase 3: EXHALE SLOWLY"));

    // Row 2 is the phase out after the move above. The id in first still finds its phase, leaving
    // only the added one.
    editor.removePhase(row(2).value("id").toString());
    editor.removePhase(first);
    EXPECT_THAT(titles(), ElementsAre("Phase 1: INHALE"));
    editor.removePhase(row(0).value("id").toString());
    EXPECT_TRUE(editor.phases().isEmpty());
    // A part without phases stays in the draft and is reported by validate, not removed.
    EXPECT_THAT(draft.draft().validate(), ElementsAre("Give the exercise a name.", "Part 1 has no phases."));
}

TEST_F(CustomPatternEditorModelTest, AnEditorOfARemovedPartShowsNothingAndChangesNothing) {
    // The editor still holds the id of the part that is gone, so each lookup comes back empty and
    // edits find nothing to change.
    draft.edit([](CustomExerciseDraft& d) { d.patterns.clear(); });
    editor.addPhase();
    editor.setRepeatCount(5);
    EXPECT_TRUE(editor.phases().isEmpty());
    EXPECT_TRUE(draft.draft().patterns.empty());
}

TEST(CustomSegmentEditorModelTest, EditsThePhaseItIsGiven) {
    BuilderDraft draft;
    CustomSegmentEditorModel editor;
    editor.setDraft(&draft);
    // The second phase is chosen so that the untouched first one can show, at the end, that edits
    // go by id.
    editor.setPhaseID(idText(draft.draft().patterns[0].segments[1].id));
    editor.setNumber(2);
    EXPECT_EQ(editor.title(), "Phase 2");
    EXPECT_EQ(editor.text(), "EXHALE SLOWLY");
    EXPECT_EQ(editor.ventilationTitles(),
              QStringList({"Breathe", "Breath to a pressure", "Hold", "Free breathing", "Fast breathing",
                           "Maximal breath", "Passive breath", "Squeeze"}));
    EXPECT_EQ(editor.directionTitles(), QStringList({"In", "Out", "Either"}));
    EXPECT_EQ(editor.directionIndex(), 1);

    // Typed in small letters and stored in capitals.
    editor.setText("hold on");
    // Indexes follow the title lists above: 2 is Hold here and Either for the direction, which is
    // stored as undefined.
    editor.setVentilationIndex(2);
    editor.setDirectionIndex(2);
    editor.setEndsAfterBreaths(true);
    editor.setPrepare(true);
    editor.setHasTarget(true);
    // The eight titles have indexes 0 to 7, so 8 is ignored and Hold stays.
    editor.setVentilationIndex(8);  // no such kind
    const auto& phase = draft.draft().patterns[0].segments[1];
    EXPECT_EQ(phase.text, "HOLD ON");
    EXPECT_EQ(phase.ventilation, Exercise::Ventilation::hold);
    EXPECT_EQ(phase.direction, Exercise::Direction::undefined);
    EXPECT_EQ(phase.end, CustomExerciseDraft::SegmentEnd::breaths);
    EXPECT_TRUE(phase.prepare);
    EXPECT_TRUE(phase.hasTarget);
    EXPECT_EQ(draft.draft().patterns[0].segments[0].text, "INHALE SLOWLY");
}

TEST(BuilderTextTest, MinutesAndDisplayTitles) {
    // Whole minutes are shown as such, 300 / 60 = 5, while 90 is no multiple of 60 and stays in
    // seconds.
    EXPECT_EQ(BuilderText::minutes(300), "5 min");
    EXPECT_EQ(BuilderText::minutes(90), "90 s");
    EXPECT_EQ(BuilderText::minutes(60), "1 min");
    EXPECT_EQ(BuilderText::displayTitle(Exercise::Display::spirometer), "Pressure gauge");
    EXPECT_EQ(BuilderText::displayTitle(Exercise::Display::circularRepetition), "Circular repetition");
}

}  // namespace
}  // namespace ventaro
