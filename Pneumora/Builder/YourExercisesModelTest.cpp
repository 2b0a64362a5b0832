/*
 * Drives the list of the user's own exercises against a store file in a temporary folder. Tests
 * put records into the main context, read the rows back through data() by role, and call the
 * model's actions by row number. The outcome shows elsewhere: a start in the router, a create or
 * edit in the builder host, a deletion in the count of stored records. The fixture hands the model
 * its history, router and builder host before each test body runs.
 */
#include "Pneumora/Builder/YourExercisesModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace your_exercises_model_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The records' dates are this value or ten to either side of it, so their order does not depend on
// when the tests run.
constexpr Date opened{800'000'000};

// Without rounds the draft keeps the length it starts with, which the list shows as "Chosen
// length"; with 3 it reads "3 rounds".
Exercise custom(std::int64_t id, const std::string& name, std::optional<std::int64_t> rounds = std::nullopt,
                const std::string& description = "") {
    CustomExerciseDraft draft;
    draft.name = name;
    draft.description = description;
    if (rounds) {
        draft.length = CustomExerciseDraft::Length::rounds;
        draft.rounds = *rounds;
        // A new draft already holds its first pattern, so this changes that one in place and adds
        // none.
        draft.patterns[0].untilTimeRunsOut = false;
    }
    return draft.build(id);
}

class YourExercisesModelTest : public ::testing::Test {
protected:
    YourExercisesModelTest() {
        model.setHistory(&history);
        model.setRouter(&router);
        model.setBuilders(&builders);
    }
    // Tells the model nothing: the rows a test reads afterwards show that the model follows the
    // store by itself.
    void add(const Exercise& exercise, Date created) {
        container.mainContext().insert(std::make_shared<CustomExerciseRecord>(exercise, created));
        container.mainContext().save();
    }
    QString cell(int row, YourExercisesModel::Role role) const { return model.data(model.index(row), role).toString(); }
    // Names in row order, so one comparison checks the order, the number of rows and what the
    // search lets through.
    std::vector<QString> names() const {
        std::vector<QString> list;
        for (int row = 0; row < model.rowCount(); ++row) list.push_back(cell(row, YourExercisesModel::nameRole));
        return list;
    }
    // Counts records rather than rows, since a search can hide a row whose record is still there.
    std::size_t stored() { return container.mainContext().fetch<CustomExerciseRecord>().size(); }

    // The order of these members matters: each is built from those above it and they go in
    // reverse. The model goes first, before the objects it was given pointers to, and the folder
    // last, after the store inside it.
    test::TemporaryFolder folder;
    ModelContainer container = test::openStore(folder.path() / "history.store");
    ManualClock clock{opened};
    InMemoryDefaults defaults;
    HistoryStore history{container.mainContext(), clock};
    AppRouter router;
    CustomExerciseBuilderHost builders{BuilderServices{container.mainContext(), defaults, clock}};
    YourExercisesModel model;
};

TEST_F(YourExercisesModelTest, WithoutExercisesOnlyTheFooterAndTheButtonShow) {
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(model.showsFooter());
    model.create();
    ASSERT_TRUE(builders.shown());
    EXPECT_EQ(builders.builder()->title(), "New exercise");
}

TEST_F(YourExercisesModelTest, ListsOldestFirstWithTheirLengthsAndFollowsTheSearch) {
    // Added out of order on purpose: by insertion or by name "Box breathing" would lead, by date
    // "Evening calm" does, at opened - 10.
    add(custom(9000002, "Box breathing", 3, "Four counts each"), opened);
    add(custom(9000001, "Evening calm"), opened - 10);
    add(custom(9000003, "One round", 1), opened + 10);
    EXPECT_THAT(names(), ElementsAre("Evening calm", "Box breathing", "One round"));
    EXPECT_FALSE(model.showsFooter());
    EXPECT_EQ(cell(0, YourExercisesModel::lengthTextRole), "Chosen length");
    EXPECT_EQ(cell(1, YourExercisesModel::lengthTextRole), "3 rounds");
    EXPECT_EQ(cell(2, YourExercisesModel::lengthTextRole), "1 round");
    EXPECT_EQ(cell(0, YourExercisesModel::descriptionRole), "");
    EXPECT_EQ(cell(1, YourExercisesModel::descriptionRole), "Four counts each");

    // Lower case finds "Box breathing", so the search ignores case.
    model.setSearch("box");
    EXPECT_THAT(names(), ElementsAre("Box breathing"));
    model.setSearch("zzqx");
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.showsFooter());  // exercises are stored, none matches
}

TEST_F(YourExercisesModelTest, ARowStartsItsExerciseWithoutAPlanAndEditsIt) {
    add(custom(9000001, "Evening calm"), opened);
    model.start(0);
    ASSERT_TRUE(router.hasTraining());
    EXPECT_EQ(router.training()->exercise.id, 9000001);
    EXPECT_FALSE(router.training()->item);
    model.edit(0);
    ASSERT_TRUE(builders.shown());
    EXPECT_EQ(builders.builder()->title(), "Edit exercise");
}

TEST_F(YourExercisesModelTest, ASavedExerciseShowsAtOnceAsTheLastRow) {
    // The clock stands at opened, ten after this record, so an exercise the builder dates by it
    // sorts last.
    add(custom(9000001, "Evening calm"), opened - 10);
    model.create();
    builders.builder()->setName("Box");
    builders.builder()->save();
    EXPECT_FALSE(builders.shown());
    EXPECT_THAT(names(), ElementsAre("Evening calm", "Box"));
}

TEST_F(YourExercisesModelTest, DeletingAsksFirst) {
    add(custom(9000001, "Evening calm"), opened);
    model.askDelete(0);
    EXPECT_TRUE(model.confirmingDelete());
    EXPECT_EQ(model.deleteTitle(), "Delete Evening calm?");
    model.cancelDelete();
    EXPECT_FALSE(model.confirmingDelete());
    EXPECT_EQ(stored(), 1u);

    // Asking again for the same row must work after a cancel.
    model.askDelete(0);
    model.confirmDelete();
    EXPECT_FALSE(model.confirmingDelete());
    EXPECT_EQ(stored(), 0u);
    EXPECT_EQ(model.rowCount(), 0);
}

// An exercise stored with a name ending in one character of a million combining marks (by an
// import before names were cut by bytes): its row and the delete question get what one line holds.
TEST_F(YourExercisesModelTest, ALongNameShowsOnlyWhatOneLineHolds) {
    // The name is set on the built exercise, past the draft, so nothing the draft does to names
    // can shorten it first.
    Exercise exercise = custom(9000001, "Evening calm");
    exercise.name = "Box a";
    // These two bytes are one combining accent in UTF-8, so about two million bytes still make a
    // single visible character with the "a".
    for (int i = 0; i < 1'000'000; ++i) exercise.name += "\xCC\x81";
    add(exercise, opened);
    // The "a" goes together with all its marks, never cut in between; the space before it stays.
    EXPECT_THAT(names(), ElementsAre("Box "));
    model.askDelete(0);
    EXPECT_EQ(model.deleteTitle(), "Delete Box ?");
}

TEST_F(YourExercisesModelTest, AnUnreadableExerciseCanStillBeDeleted) {
    auto broken = std::make_shared<CustomExerciseRecord>(custom(9000001, "Evening calm"), opened);
    // An empty JSON object replaces the valid exercise, while the record itself stays in the
    // store.
    broken->setJson(Bytes{'{', '}'});
    container.mainContext().insert(broken);
    container.mainContext().save();
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(model.data(model.index(0), YourExercisesModel::readableRole).toBool());
    model.start(0);
    model.edit(0);
    EXPECT_FALSE(router.hasTraining());
    EXPECT_FALSE(builders.shown());
    // The record was made with "Evening calm", yet the search does not find it: an unreadable
    // exercise has no name to match.
    model.setSearch("calm");
    EXPECT_EQ(model.rowCount(), 0);
    // Brings the row back, as row 0 must exist for the deletion below.
    model.setSearch("");

    model.askDelete(0);
    EXPECT_EQ(model.deleteTitle(), "Delete this exercise?");
    model.confirmDelete();
    EXPECT_EQ(stored(), 0u);
}

}  // namespace
}  // namespace ventaro
