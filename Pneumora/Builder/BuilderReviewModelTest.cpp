/*
 * Checks the summary rows and the blocking problems for a draft shared with the model. Tests
 * change the draft directly and read the model again, which shows that nothing is cached between
 * calls. Row positions matter here: the length is at index 2, and what follows at index 3 depends
 * on whether the exercise runs for a chosen time or for rounds.
 */
#include "Pneumora/Builder/BuilderReviewModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QVariantMap>

namespace ventaro {
namespace {

using Rows = std::vector<std::pair<QString, QString>>;

class BuilderReviewModelTest : public ::testing::Test {
protected:
    BuilderReviewModelTest() {
        review.setDraft(&draft);
        // A readable text keeps the message about lengths out of problems(), so a new draft lacks
        // only its name.
        draft.setLengthsText("1, 2, 3, 5, 10");
    }
    // Turns the variant maps into plain pairs that can be compared whole. A map without one of the
    // two keys would give an empty string here and fail the comparison.
    Rows rows() const {
        Rows list;
        for (const QVariant& row : review.rows())
            list.emplace_back(row.toMap().value("label").toString(), row.toMap().value("value").toString());
        return list;
    }
    // Edits the draft and not the model, as the summary has no setter for the name.
    void name(const char* text) {
        draft.edit([&](CustomExerciseDraft& d) { d.name = text; });
    }

    BuilderDraft draft;
    BuilderReviewModel review;
};

TEST_F(BuilderReviewModelTest, SumsUpANewDraftWithAnEnDashForTheMissingName) {
    // The whole list is compared, so a row that is added, dropped or moved fails this test. The
    // one part of a new draft holds two phases.
    EXPECT_EQ(rows(), (Rows{{"Name", "–"},
                            {"Display", "Pressure graph"},
                            {"Length", "1 min, 2 min, 3 min, 5 min, 10 min"},
                            {"Default length", "5 min"},
                            {"Parts", "1"},
                            {"Phases", "2"},
                            {"Dials, Beginner", "A 1"},
                            {"Dials, Intermediate", "A 1"},
                            {"Dials, Expert", "A 1"}}));
    EXPECT_FALSE(review.ready());
    EXPECT_EQ(review.problems(), QStringList{"Give the exercise a name."});
}

TEST_F(BuilderReviewModelTest, ShowsLengthsInMinutesOrSecondsAndRoundsWithoutADefault) {
    draft.edit([](CustomExerciseDraft& d) {
        d.durationsSec = {90, 120};
        d.defaultDurationSec = 120;
    });
    EXPECT_EQ(rows()[2], (std::pair<QString, QString>{"Length", "90 s, 2 min"}));
    // One and three cover the singular and the plural wording.
    for (const auto& [rounds, text] : std::vector<std::pair<int, QString>>{{1, "1 round"}, {3, "3 rounds"}}) {
        draft.edit([&](CustomExerciseDraft& d) {
            d.length = CustomExerciseDraft::Length::rounds;
            d.rounds = rounds;
        });
        EXPECT_EQ(rows()[2], (std::pair<QString, QString>{"Length", text}));
        EXPECT_EQ(rows()[3].first, "Parts");  // no default length
    }
}

TEST_F(BuilderReviewModelTest, IsReadyOnlyWithoutIssuesAndWithoutASaveError) {
    // The name was the only thing missing, so this alone makes the draft ready.
    name("Box breathing");
    EXPECT_TRUE(review.ready());
    EXPECT_TRUE(review.problems().isEmpty());
    review.setSaveError("Could not save: disk full");
    EXPECT_FALSE(review.ready());
    EXPECT_EQ(review.problems(), QStringList{"Could not save: disk full"});

    // The lengths are broken before the name, yet the name's message is expected first: the order
    // of the list does not follow the order of the edits. The save error set above is still there
    // and comes last.
    draft.setLengthsText("");
    name("");
    EXPECT_EQ(review.problems(),
              (QStringList{"Give the exercise a name.",
                           "Write the session lengths as whole minutes, for example 2, 5, 10.",
                           "Could not save: disk full"}));
}

}  // namespace
}  // namespace ventaro
