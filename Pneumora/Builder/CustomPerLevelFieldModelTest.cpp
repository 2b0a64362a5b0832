/*
 * Tests the per-level field model on a real BuilderDraft: a test types into the field and checks
 * the stored phase, or changes the phase and checks the rows. The fixture works on the first
 * segment of the first pattern, which in a new draft has 4 seconds, 1 breath and an unused target
 * of 50 percent. Calling field() builds a new editor on the same draft, so stored values survive
 * while the switch choice is forgotten.
 */
#include "Pneumora/Builder/CustomPerLevelFieldModel.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLocale>
#include <QVariantMap>

namespace ventaro {
namespace custom_per_level_field_model_test {

// Seconds and breaths are not told apart here, because the model derives them from how the phase
// ends.
enum class Quantity { length, target };
constexpr int all = CustomPerLevelFieldModel::allLevels;
constexpr int beginner = static_cast<int>(TrainingLevel::beginner);
constexpr int expert = static_cast<int>(TrainingLevel::expert);

class CustomPerLevelFieldModelTest : public ::testing::Test {
protected:
    void SetUp() override { field(Quantity::length); }
    // The default locale belongs to the whole process, so the German one set in a test must not
    // reach the next test.
    void TearDown() override { QLocale::setDefault(original); }

    // A new model has no switch choice yet, so perLevel() follows the values again.
    void field(Quantity quantity) {
        editor = std::make_unique<CustomPerLevelFieldModel>();
        editor->setDraft(&draft);
        editor->setPhaseID(idText(phase().id));
        editor->setTarget(quantity == Quantity::target);
    }
    // Reads the draft's own data rather than the editor's, so expectations check what was really
    // stored.
    const CustomExerciseDraft::Segment& phase() const { return draft.draft().patterns[0].segments[0]; }
    // Edits past the editor, as another editor of the same draft would.
    void setPhase(const std::function<void(CustomExerciseDraft::Segment&)>& change) {
        draft.editPhase(idText(phase().id), change);
    }
    // Keeps label and text and drops the level index, so that rows compare as plain pairs.
    std::vector<std::pair<QString, QString>> rows() const {
        std::vector<std::pair<QString, QString>> list;
        for (const QVariant& row : editor->rows())
            list.emplace_back(row.toMap().value("label").toString(), row.toMap().value("text").toString());
        return list;
    }

    // Initialized with the fixture, before a test body can change the default.
    const QLocale original;
    BuilderDraft draft;
    // Declared after the draft and therefore destroyed before it.
    std::unique_ptr<CustomPerLevelFieldModel> editor;
};

using Rows = std::vector<std::pair<QString, QString>>;

TEST_F(CustomPerLevelFieldModelTest, EqualValuesShowOneRowAndDifferentOnesARowPerLevel) {
    EXPECT_EQ(editor->switchTitle(), "Seconds per level");
    EXPECT_FALSE(editor->perLevel());
    EXPECT_EQ(rows(), (Rows{{"Seconds", "4"}}));
    // The single row writes all three levels at once.
    editor->setText(all, "2.5");
    EXPECT_EQ(phase().seconds, PerLevel<double>(2.5));

    setPhase([](auto& p) { p.seconds = {4, 5, 6}; });
    field(Quantity::length);  // shown again: the switch follows the values
    EXPECT_TRUE(editor->perLevel());
    EXPECT_EQ(rows(), (Rows{{"Beginner", "4"}, {"Intermediate", "5"}, {"Expert", "6"}}));
    // A row of one level leaves the other two alone: 4, 5, 6 becomes 4, 5, 7.
    editor->setText(expert, "7");
    EXPECT_EQ(phase().seconds, (PerLevel<double>{4, 5, 7}));
}

TEST_F(CustomPerLevelFieldModelTest, TheSwitchKeepsValuesOnAndSharesTheBeginnersOff) {
    setPhase([](auto& p) { p.seconds = {4, 5, 6}; });
    // The beginner's 4 replaces the 5 and the 6, and turning the switch on again does not bring
    // them back.
    editor->setPerLevel(false);
    EXPECT_EQ(phase().seconds, PerLevel<double>(4.0));
    EXPECT_FALSE(editor->perLevel());
    editor->setPerLevel(true);  // stays on although the values are equal now
    EXPECT_TRUE(editor->perLevel());
    EXPECT_EQ(phase().seconds, PerLevel<double>(4.0));
    // With the switch on, the 3 reaches only the beginner although all values were equal.
    editor->setText(beginner, "3");
    EXPECT_TRUE(editor->perLevel());
    EXPECT_EQ(phase().seconds, (PerLevel<double>{3, 4, 4}));
}

TEST_F(CustomPerLevelFieldModelTest, TheTargetIsTypedInPercent) {
    field(Quantity::target);
    EXPECT_FALSE(editor->applies());
    // The target's value is there before the switch is on; hasTarget only decides whether it
    // applies.
    setPhase([](auto& p) { p.hasTarget = true; });
    EXPECT_TRUE(editor->applies());
    EXPECT_EQ(editor->title(), "% of lung test");
    EXPECT_EQ(rows(), (Rows{{"% of lung test", "50"}}));
    editor->setText(all, "75");
    EXPECT_EQ(phase().target, PerLevel<double>(0.75));
}

TEST_F(CustomPerLevelFieldModelTest, BreathsAreRoundedHalvesAwayFromZero) {
    setPhase([](auto& p) { p.end = CustomExerciseDraft::SegmentEnd::breaths; });
    EXPECT_EQ(rows(), (Rows{{"Breaths", "1"}}));
    // The last two cases lie beyond the 64-bit range and end at its nearest limit.
    const std::vector<std::pair<double, std::int64_t>> cases = {
        {2.5, 3}, {2.4, 2}, {-2.5, -3}, {0, 0}, {1e300, std::numeric_limits<std::int64_t>::max()},
        {-1e300, std::numeric_limits<std::int64_t>::min()}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        editor->setValue(all, typed);
        EXPECT_EQ(phase().breaths, PerLevel<std::int64_t>(stored));
    }
    // The last case left the smallest integer behind; 7 makes it plain that the next inputs change
    // nothing.
    editor->setValue(all, 7);
    for (double typed : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        editor->setValue(all, typed);
        EXPECT_EQ(phase().breaths, PerLevel<std::int64_t>(7));  // the old value stays
    }
    // The field accepts 0, and it is validate() that reports the range of 1 to 100.
    editor->setValue(all, 0);
    EXPECT_THAT(draft.draft().validate(), ::testing::Contains("Part 1, phase 1: 1 to 100 breaths."));
}

TEST_F(CustomPerLevelFieldModelTest, NumbersAreReadAndShownInTheUsersLocale) {
    // The model asks for the default locale at each conversion, so both reading and showing switch
    // to the decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    field(Quantity::length);
    editor->setText(all, "2,5");
    EXPECT_EQ(phase().seconds, PerLevel<double>(2.5));
    EXPECT_EQ(rows(), (Rows{{"Seconds", "2,5"}}));
    editor->setText(all, "abc");  // not a number: nothing changes
    editor->setText(all, "");
    EXPECT_EQ(phase().seconds, PerLevel<double>(2.5));
}

TEST_F(CustomPerLevelFieldModelTest, LeavingAFieldUnchangedKeepsTheStoredValue) {
    setPhase([](auto& p) { p.seconds = PerLevel<double>(1.0 / 3.0); });
    // Enters exactly the shown text, 0.3333333333, which would parse to a number other than 1/3.
    editor->setText(all, rows()[0].second);
    EXPECT_EQ(phase().seconds, PerLevel<double>(1.0 / 3.0));
}

}  // namespace
}  // namespace ventaro
