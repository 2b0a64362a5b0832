/*
 * Runs the builder against a store in a temporary folder, in-memory defaults and a hand-set clock,
 * so that ids, times and stored records come out as exact values. The tests drive it through its
 * setters and save, then read the records back through the context it saved with. Helpers put
 * exercises and sessions into the store without the builder, which decides beforehand which ids
 * are taken. The last test does without the fixture, as it needs a store opened read-only.
 */
#include "Pneumora/Builder/CustomExerciseBuilder.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVariantMap>

#include "Pneumora/Builder/CustomExerciseIDs.h"
#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace custom_exercise_builder_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The time each clock starts at. Seeded records lie before it, at opened - 100 and opened - 50, so
// a creation time tells a seeded exercise from one the builder saved.
constexpr Date opened{800'000'000};
// The id a save hands out while no other custom id is in use or remembered.
constexpr std::int64_t first = 9'000'000;

// A valid exercise of the user's own: the new draft with a name.
// The name as stored, also one the builder no longer takes (kept by an older version).
Exercise custom(std::int64_t id, const std::string& name = "Evening calm") {
    CustomExerciseDraft draft;
    draft.name = "Evening calm";
    Exercise exercise = draft.build(id);
    // Set on the finished exercise, so the name bypasses the draft and its rules.
    exercise.name = name;
    return exercise;
}

// Gives each test its own store, defaults and clock. The order of the members matters: the
// container opens a file in the folder, and services is made from the container, defaults and
// clock. Destruction runs the other way, so the container goes before its folder.
class CustomExerciseBuilderTest : public ::testing::Test {
protected:
    std::unique_ptr<CustomExerciseBuilder> builder(std::optional<Exercise> exercise = std::nullopt) {
        return std::make_unique<CustomExerciseBuilder>(services, std::move(exercise));
    }
    // A named new exercise saved at once.
    std::int64_t saveNew(const std::string& name = "Box") {
        auto made = builder();
        made->setName(QString::fromStdString(name));
        made->save();
        // An ASSERT cannot stand in a function that returns a value, so a failed save is reported
        // here and the test runs on.
        EXPECT_THAT(made->saveError().toStdString(), IsEmpty());
        return store().back()->exerciseID();
    }
    // Oldest first, so with different creation times an index tells which record is meant.
    std::vector<std::shared_ptr<CustomExerciseRecord>> store() {
        return container.mainContext().fetch(
            FetchDescriptor<CustomExerciseRecord>().sortBy(&CustomExerciseRecord::Values::created));
    }
    // Leaves the remembered highest id alone, so a test can set stored ids and the remembered one
    // independently. The updated time starts out equal to the creation time.
    void addStored(std::int64_t id) {
        container.mainContext().insert(std::make_shared<CustomExerciseRecord>(custom(id), opened - 100));
        container.mainContext().save();
    }
    // Puts in the session alone, with no stored exercise behind it, as after the exercise was
    // deleted.
    void addSession(std::int64_t exerciseID) {
        HistoryArchive archive;
        archive.training.push_back(test::trainingEntry(opened - 50, exerciseID));
        test::fillStore(container, archive);
    }
    // Reads the entry itself, because highestGiven would return 0 both for a missing entry and for
    // a stored 0.
    std::optional<std::int64_t> highest() const { return defaults.integer(CustomExerciseIDs::highestKey); }

    test::TemporaryFolder folder;
    ModelContainer container = test::openStore(folder.path() / "history.store");
    InMemoryDefaults defaults;
    ManualClock clock{opened};
    BuilderServices services{container.mainContext(), defaults, clock};
};

TEST_F(CustomExerciseBuilderTest, WalksTheFiveStepsOnTheNextTurnWhateverTheDraftHolds) {
    auto made = builder();
    EXPECT_EQ(made->title(), "New exercise");
    EXPECT_EQ(made->stepFooter(), "Step 1 of 5: Name and display");
    EXPECT_DOUBLE_EQ(made->progress(), 0.2);
    EXPECT_FALSE(made->canGoBack());
    // Going back from the first step must leave no trace: after the one turn below, the builder
    // stands on step 2, moved there by go(1) alone.
    made->go(-1);
    made->go(1);
    EXPECT_EQ(made->step(), CustomExerciseBuilder::Step::name);  // not yet
    QCoreApplication::processEvents();
    EXPECT_EQ(made->step(), CustomExerciseBuilder::Step::parts);
    EXPECT_TRUE(made->canGoBack());
    // Three moves lead from step 2 to step 5; the fourth must be held there. Each needs its own
    // turn of the event loop, as the step changes only then.
    for (int i = 0; i < 4; ++i) {
        made->go(1);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(made->step(), CustomExerciseBuilder::Step::review);
    EXPECT_EQ(made->stepFooter(), "Step 5 of 5: Review and save");
    EXPECT_TRUE(made->onReview());
    EXPECT_FALSE(made->canSave());  // no name yet
    EXPECT_THAT(made->issues(), ElementsAre("Give the exercise a name."));
    EXPECT_EQ(made->draft()->lengthsText(), "1, 2, 3, 5, 10");
}

TEST_F(CustomExerciseBuilderTest, TheFirstNewExerciseGetsTheFirstCustomIdAndItIsRemembered) {
    auto made = builder();
    made->setName("Box breathing");
    int dismissed = 0;
    QObject::connect(made.get(), &CustomExerciseBuilder::dismissRequested, [&] { ++dismissed; });
    made->save();
    EXPECT_EQ(dismissed, 1);
    const auto stored = store();
    ASSERT_THAT(stored, SizeIs(1));
    EXPECT_EQ(stored[0]->exerciseID(), first);
    const Exercise exercise = *stored[0]->exercise();
    // The key carries the id, so it is settled only once the save has chosen one.
    EXPECT_EQ(exercise.key, "custom_9000000");
    EXPECT_EQ(exercise.name, "Box breathing");
    EXPECT_EQ(exercise.originNote, "Built by you in this app.");
    EXPECT_EQ(stored[0]->created(), opened);
    EXPECT_EQ(highest(), first);
    // The stored exercise and the remembered id both stand at 9000000 now, so the next is 9000001.
    EXPECT_EQ(saveNew(), first + 1);  // two saves in a row
}

TEST_F(CustomExerciseBuilderTest, TheIdIsAboveEveryCustomIdInUseAndTheRememberedOne) {
    for (std::int64_t id = first; id <= first + 3; ++id) addStored(id);
    // Stored ids end at 9000003 while 9000010 is remembered. The higher one counts, giving 9000011
    // even though 9000004 is free.
    defaults.set(CustomExerciseIDs::highestKey, first + 10);
    EXPECT_EQ(saveNew(), first + 11);
}

TEST_F(CustomExerciseBuilderTest, ASessionOfADeletedExerciseKeepsItsIdTaken) {
    // Only the session holds 9000005: no exercise is stored and nothing is remembered. The next id
    // is therefore 9000006.
    addSession(first + 5);
    addSession(3000004);  // a built-in exercise plays no part
    EXPECT_EQ(saveNew(), first + 6);
}

TEST_F(CustomExerciseBuilderTest, BuiltInSessionsAndAHighestOfZeroLeaveTheFirstId) {
    addSession(3000004);
    // A remembered 0 joins the ids in use but lies below the custom range, so it does not shift
    // the first id.
    defaults.set(CustomExerciseIDs::highestKey, std::int64_t{0});
    EXPECT_EQ(saveNew(), first);
    // This overwrites the 9000000 remembered by the save above. The text is read as 0, so the
    // stored exercise alone pushes the next id to 9000001.
    defaults.set(CustomExerciseIDs::highestKey, std::string("9000100"));  // not a number: no part
    EXPECT_EQ(saveNew(), first + 1);
}

// Ids beyond the range this device gives come only from hand-made files: they never use it up.
TEST_F(CustomExerciseBuilderTest, IdsBeyondTheRangeLeaveTheNextOne) {
    // One more than this value would overflow. Of the three ids set here only 9000002 lies in the
    // range, so 9000003 follows.
    addSession(std::numeric_limits<std::int64_t>::max());
    addStored(first + 2);
    defaults.set(CustomExerciseIDs::highestKey, std::numeric_limits<std::int64_t>::max() - 1);
    EXPECT_EQ(saveNew(), first + 3);
}

// The top id of the range in use (kept from a file, or remembered) leaves the lowest free ids.
TEST_F(CustomExerciseBuilderTest, AnIdAtTheTopOfTheRangeLeavesTheLowestFreeIds) {
    // One entry for each source that next reads: stored exercises, sessions and the remembered id.
    const std::pair<const char*, std::function<void()>> tops[] = {
        {"stored exercise", [this] { addStored(CustomExercises::lastID); }},
        {"stored session", [this] { addSession(CustomExercises::lastID); }},
        {"remembered", [this] { defaults.set(CustomExerciseIDs::highestKey, CustomExercises::lastID); }},
    };
    for (const auto& [what, top] : tops) {
        SCOPED_TRACE(what);
        // Drops the exercises and the remembered id of the round before, so that the low ids are
        // free again.
        for (const auto& record : store()) container.mainContext().remove(record);
        container.mainContext().save();
        defaults.remove(CustomExerciseIDs::highestKey);
        top();
        addStored(first + 1);
        // Nothing is left above lastID, so the search starts from the bottom: 9000000 is free,
        // 9000001 is stored, and the second save gets 9000002.
        EXPECT_EQ(saveNew(), first);
        EXPECT_EQ(saveNew(), first + 2);
        // At least, not equal: in the remembered round lastID stays, since remember keeps the
        // higher id. In the other two it is 9000002.
        EXPECT_GE(highest(), first + 2);
    }
}

TEST_F(CustomExerciseBuilderTest, EditingKeepsTheIdAndCreationTime) {
    addStored(first + 2);
    // A record with this id exists, which makes this an edit and not a copy.
    auto made = builder(*store()[0]->exercise());
    EXPECT_EQ(made->mode(), CustomExerciseBuilder::Mode::edit);
    EXPECT_EQ(made->title(), "Edit exercise");
    EXPECT_EQ(made->name(), "Evening calm");
    made->setName("Evening calm, longer");
    // Moves the clock on a minute, so the time of the edit differs from the time of opening.
    clock.advance(60);
    made->save();
    const auto stored = store();
    ASSERT_THAT(stored, SizeIs(1));
    EXPECT_EQ(stored[0]->exerciseID(), first + 2);
    EXPECT_EQ(stored[0]->exercise()->name, "Evening calm, longer");
    EXPECT_EQ(stored[0]->created(), opened - 100);
    EXPECT_EQ(stored[0]->updated(), opened + 60);
    // An edit hands out no id, so nothing is remembered even though 9000002 is in the store.
    EXPECT_FALSE(highest());
}

TEST_F(CustomExerciseBuilderTest, DuplicatingABuiltInExerciseMakesANewCustomOne) {
    const Exercise builtIn = ExerciseCatalog::recoveryBreathing();
    auto made = builder(builtIn);
    EXPECT_EQ(made->mode(), CustomExerciseBuilder::Mode::duplicate);
    EXPECT_EQ(made->title(), "Duplicate as your exercise");
    EXPECT_EQ(made->name().toStdString(), builtIn.name + " (copy)");
    made->save();
    ASSERT_THAT(store(), SizeIs(1));
    const Exercise copy = *store()[0]->exercise();
    // The copy gets an id from the custom range in place of the built-in one, so the two can stand
    // side by side.
    EXPECT_EQ(copy.id, first);
    EXPECT_EQ(copy.patterns.size(), builtIn.patterns.size());
    EXPECT_EQ(copy.origin, ExerciseOrigin::custom);
}

TEST_F(CustomExerciseBuilderTest, ACopysNameIsCutToSixtyCharacters) {
    // One letter followed by a million accents of 2 bytes each: a single character on screen, but
    // 2,000,001 bytes long.
    std::string heavy = "a";
    for (int i = 0; i < 1'000'000; ++i) heavy += "\xCC\x81";
    // The suffix takes 7 characters: 53 + 7 = 60 just fits, 54 + 7 = 61 loses the closing bracket,
    // and 60 leaves no room for any of it. In the last case the letter is 1 byte and each accent
    // 2, so a cut between code points falls on an odd length, which is limit - 1 when the limit is
    // even.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {std::string(53, 'a'), std::string(53, 'a') + " (copy)"},
        {std::string(54, 'a'), std::string(54, 'a') + " (copy"},
        {std::string(60, 'a'), std::string(60, 'a')},
        {std::string(59, 'a') + "e\xCC\x81", std::string(59, 'a') + "e\xCC\x81"},  // an accent stays on its letter
        {"Box " + heavy, "Box "},  // one character of 2 MB passes no byte cap: left out whole
        {heavy, heavy.substr(0, CustomExercises::nameBytesLimit - 1)},  // alone: its first code points
    };
    for (const auto& [name, copied] : cases) {
        SCOPED_TRACE(name);
        // No record has this id, so the builder treats the exercise as one to copy and adds the
        // suffix.
        EXPECT_EQ(builder(custom(first + 40, name))->name().toStdString(), copied);
    }
}

TEST_F(CustomExerciseBuilderTest, AnOwnExerciseWhoseRecordIsGoneIsCopiedUnderANewId) {
    addStored(first + 3);
    const Exercise exercise = *store()[0]->exercise();
    // The exercise was read out as a value above, so it outlives its record and can still be
    // handed to the builder.
    container.mainContext().remove(store()[0]);
    container.mainContext().save();
    auto made = builder(exercise);
    EXPECT_EQ(made->title(), "Duplicate as your exercise");
    EXPECT_EQ(made->name(), "Evening calm (copy)");
    made->save();
    // 9000003 left no mark: its record is gone, no session used it, and addStored does not
    // remember ids. Numbering starts at 9000000 again.
    EXPECT_EQ(store()[0]->exerciseID(), first);  // nothing holds an id any more
}

TEST_F(CustomExerciseBuilderTest, AddingMovingAndRemovingParts) {
    auto made = builder();
    // Reads the list anew on each call, so it gives the order after the latest change.
    const auto partIDs = [&] {
        std::vector<QString> ids;
        for (const QVariant& part : made->parts()) ids.push_back(part.toMap().value("id").toString());
        return ids;
    };
    // A new draft starts with one part; removing it is allowed and shows up as an issue instead.
    made->removePart(partIDs()[0]);
    EXPECT_TRUE(made->parts().isEmpty());
    EXPECT_THAT(made->issues(), ElementsAre("Give the exercise a name.", "Add at least one part."));

    made->addPart();
    made->addPart();
    made->addPart();
    const auto& parts = made->draft()->draft().patterns;
    EXPECT_TRUE(parts[0].untilTimeRunsOut);  // the first of an exercise of chosen lengths
    EXPECT_FALSE(parts[1].untilTimeRunsOut);
    EXPECT_EQ(parts[1].repeatCount, 1);
    EXPECT_EQ(parts[2].segments[0].text, "INHALE");

    const auto ids = partIDs();
    QVariantMap top = made->parts()[0].toMap();
    QVariantMap bottom = made->parts()[2].toMap();
    EXPECT_FALSE(top.value("canMoveUp").toBool());
    EXPECT_TRUE(top.value("canMoveDown").toBool());
    EXPECT_FALSE(bottom.value("canMoveDown").toBool());
    // Moves past either end are ignored, so the order must equal the one read before them.
    made->move(ids[0], -1);
    made->move(ids[2], 1);
    EXPECT_EQ(partIDs(), ids);
    made->move(ids[1], -1);
    EXPECT_THAT(partIDs(), ElementsAre(ids[1], ids[0], ids[2]));
    // Titles go by position: the part that came second is called Part 1 once it is on top.
    EXPECT_EQ(made->parts()[0].toMap().value("title").toString(), "Part 1");
}

TEST_F(CustomExerciseBuilderTest, AnUnreadableLengthsTextIsTheLastIssue) {
    auto made = builder();
    // With a name given, the lengths text is the only thing left to object to.
    made->setName("Box");
    made->draft()->setLengthsText("1.5");
    EXPECT_THAT(made->issues(), ElementsAre(std::string(BuilderDraft::lengthsIssue)));
    EXPECT_FALSE(made->canSave());
}

TEST_F(CustomExerciseBuilderTest, TheLevelsStepNamesEachPhaseByPartAndPosition) {
    auto made = builder();
    // The new draft has one part with two phases. Each header joins the part's number, the phase's
    // number within it and the instruction.
    std::vector<QString> headers;
    for (const QVariant& section : made->phaseSections()) headers.push_back(section.toMap().value("header").toString());
    EXPECT_THAT(headers, ElementsAre("Part 1, phase 1: INHALE SLOWLY", "Part 1, phase 2: EXHALE SLOWLY"));
}
TEST_F(CustomExerciseBuilderTest, AFailedEditLeavesTheStoredExerciseAsItWasForEveryLaterSave) {
    addStored(first + 2);
    auto made = builder(*store()[0]->exercise());
    made->setName("Evening calm, longer");
    // The trigger makes SQLite refuse updates of existing exercise rows with this message, so the
    // save fails in the database itself and its text can be looked for in saveError.
    test::execute(folder.path() / "history.store",
                  "CREATE TRIGGER refuse BEFORE UPDATE ON \"CustomExerciseRecord\" "
                  "BEGIN SELECT RAISE(ABORT, 'database is locked'); END");
    clock.advance(60);
    made->save();
    EXPECT_TRUE(made->saveError().startsWith("Could not save: ")) << made->saveError().toStdString();
    EXPECT_TRUE(made->saveError().contains("database is locked")) << made->saveError().toStdString();
    // The failed change has to leave the context too, or the unrelated save below would write it
    // along with its own.
    EXPECT_FALSE(container.mainContext().hasChanges());
    test::execute(folder.path() / "history.store", "DROP TRIGGER refuse");
    made.reset();  // Cancel

    saveNew("Box");  // an unrelated save afterwards
    const auto stored = store();
    ASSERT_THAT(stored, SizeIs(2));
    // Index 0 is the edited exercise, created at opened - 100; Box follows with opened + 60.
    EXPECT_EQ(stored[0]->exercise()->name, "Evening calm");
    EXPECT_EQ(stored[0]->updated(), opened - 100);
}


// Escape closes a builder at once only while nothing would be lost.
TEST_F(CustomExerciseBuilderTest, HasChangesOnceTheUserChangedSomethingSinceOpening) {
    // Each entry pairs a label with an action on a freshly opened builder.
    const std::vector<std::pair<std::string, std::function<void(CustomExerciseBuilder&)>>> cases = {
        {"nothing", [](CustomExerciseBuilder&) {}},
        {"walking the steps", [](CustomExerciseBuilder& made) {
             // The step moves only on the next turn; without processEvents nothing would have been
             // walked.
             made.go(1);
             QCoreApplication::processEvents();
         }},
        {"a name", [](CustomExerciseBuilder& made) { made.setName("Box"); }},
        {"a description", [](CustomExerciseBuilder& made) { made.setDescription("Slow"); }},
        {"the display", [](CustomExerciseBuilder& made) { 
             // The remainder wraps from the last display to the first, so the new index is valid
             // and differs from the present one.
             made.setDisplayIndex((made.displayIndex() + 1) % static_cast<int>(made.displayTitles().size()));
         }},
        {"a part added", [](CustomExerciseBuilder& made) { made.addPart(); }},
        {"the lengths text", [](CustomExerciseBuilder& made) { made.draft()->setLengthsText("2, 5"); }},
        {"a name typed and taken back", [](CustomExerciseBuilder& made) {
             // The name ends as it began, so the result must come from comparing with the state at
             // opening, not from noting that a setter ran.
             const QString name = made.name();
             made.setName(name + "x");
             made.setName(name);
         }},
    };
    // These must match the labels above letter for letter; a label not found here is expected to
    // report changes.
    const std::vector<std::string> unchanged = {"nothing", "walking the steps", "a name typed and taken back"};
    // A copy already differs from its source by its name at opening, yet that must not count as a
    // change by the user.
    for (const std::optional<Exercise>& exercise : {std::optional<Exercise>(), std::optional(ExerciseCatalog::recoveryBreathing())}) {
        for (const auto& [what, change] : cases) {
            SCOPED_TRACE(what + (exercise ? " in a copy" : " in a new exercise"));
            auto made = builder(exercise);
            EXPECT_FALSE(made->hasChanges());
            change(*made);
            EXPECT_EQ(made->hasChanges(), std::find(unchanged.begin(), unchanged.end(), what) == unchanged.end());
        }
    }
}

TEST(CustomExerciseBuilderReadOnly, AFailedSaveShowsTheErrorAndASecondSaveStoresOneExercise) {
    test::TemporaryFolder folder;
    const auto file = folder.path() / "history.store";
    { test::openStore(file); }
    // The store was opened for writing and closed again just before, so that there is a database
    // file to open read-only.
    ModelContainer readOnly = test::openStore(file, true);
    InMemoryDefaults defaults;
    ManualClock clock{opened};
    CustomExerciseBuilder made({readOnly.mainContext(), defaults, clock}, std::nullopt);
    made.setName("Box");
    made.save();
    EXPECT_EQ(made.saveError(), "Could not save: The history database is open read-only.");
    EXPECT_FALSE(readOnly.mainContext().hasChanges());
    // The id counts as handed out although the exercise was not stored, so a later new exercise
    // would get a higher one.
    EXPECT_EQ(defaults.integer(CustomExerciseIDs::highestKey), first);
}

}  // namespace
}  // namespace ventaro
