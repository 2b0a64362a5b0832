/*
 * Checks the dial editor against a real draft: shared edits, edits of a single level and stored
 * settings the lists don't contain. The fixture attaches the draft to the editor, and the tests
 * act through the editor and mostly compare the dials in the draft, so they cover what is stored
 * as well as what the rows show.
 */
#include "Pneumora/Builder/CustomDialsEditorModel.h"

#include <gtest/gtest.h>

#include <QVariantMap>

namespace ventaro {
namespace custom_dials_editor_model_test {

constexpr int all = CustomDialsEditorModel::allLevels;
constexpr int intermediate = static_cast<int>(TrainingLevel::intermediate);

class CustomDialsEditorModelTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with an unedited draft
    // already attached.
    CustomDialsEditorModelTest() { editor.setDraft(&draft); }

    QStringList titles() const {
        QStringList list;
        for (const QVariant& row : editor.rows()) list.append(row.toMap().value("title").toString());
        return list;
    }
    const PerLevel<DialSetting>& dials() const { return draft.draft().dials; }

    // Declared before the editor, so it is destroyed after the editor that was given its address.
    BuilderDraft draft;
    CustomDialsEditorModel editor;
};

TEST_F(CustomDialsEditorModelTest, SharedDialsSetEveryLevelKeepingTheOtherDial) {
    EXPECT_FALSE(editor.perLevel());
    EXPECT_EQ(titles(), QStringList{"All levels"});
    // Index 2 is "C"; the "1" expected beside it is the new draft's digit, left alone.
    editor.setInhale(all, 2);
    EXPECT_EQ(dials(), PerLevel<DialSetting>(DialSetting{"C", "1"}));
    editor.setExhale(all, 4);
    EXPECT_EQ(dials(), PerLevel<DialSetting>(DialSetting{"C", "5"}));
    const QVariantMap row = editor.rows().at(0).toMap();
    EXPECT_EQ(row.value("inhaleIndex").toInt(), 2);
    EXPECT_EQ(row.value("exhaleIndex").toInt(), 4);
}

TEST_F(CustomDialsEditorModelTest, PerLevelDialsChangeOneLevelAndSwitchingOffSharesTheBeginners) {
    editor.setPerLevel(true);
    EXPECT_EQ(titles(), (QStringList{"Beginner", "Intermediate", "Expert"}));
    editor.setInhale(intermediate, 5);
    EXPECT_EQ(dials(), (PerLevel<DialSetting>{{"A", "1"}, {"F", "1"}, {"A", "1"}}));
    editor.setExhale(intermediate, 6);  // no such digit
    EXPECT_EQ(dials().intermediate, (DialSetting{"F", "1"}));

    // This editor has had no choice made on it, so its per-level state can come just from the
    // unequal dials in the draft.
    CustomDialsEditorModel shownAgain;
    shownAgain.setDraft(&draft);
    EXPECT_TRUE(shownAgain.perLevel());
    shownAgain.setPerLevel(false);
    EXPECT_EQ(dials(), PerLevel<DialSetting>(DialSetting{"A", "1"}));
}

TEST_F(CustomDialsEditorModelTest, AStoredDialOutsideTheListsSelectsNothing) {
    // Written straight into the draft, since the editor's setters accept only values from the
    // lists.
    draft.edit([](CustomExerciseDraft& d) { d.dials = PerLevel<DialSetting>(DialSetting{"G", "0"}); });
    const QVariantMap row = editor.rows().at(0).toMap();
    EXPECT_EQ(row.value("inhaleIndex").toInt(), -1);
    EXPECT_EQ(row.value("exhaleIndex").toInt(), -1);
}

}  // namespace
}  // namespace ventaro
