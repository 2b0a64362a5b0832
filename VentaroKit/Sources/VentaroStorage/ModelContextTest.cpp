/*
 * Exercises the record store against a real database file in a temporary folder. Changes go
 * through the fixture's one context, and stored() reads the same file through a second connection,
 * so a check on it sees committed data and not what the context has in memory. Records differ
 * mainly by date, and datesOf() turns a fetched list into numbers, so a date doubles as a record's
 * label in the expectations. The last test stands outside the fixture because it needs its store
 * on a disk that it can fill.
 */
#include "VentaroStorage/ModelContext.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroPlatform/FullDiskTestSupport.h"
#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/SqliteConnection.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroStorage/TrainingRecord.h"
#include "VentaroStorage/VentaroStorage.h"

namespace ventaro {
namespace model_context_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::NanSensitiveDoubleEq;
using T = TrainingRecord::Values;
using A = ApneaRecord::Values;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Everything but the date, the exercise and the name is fixed, so two calls with the same
// arguments give two objects with equal values.
std::shared_ptr<TrainingRecord> training(double date, std::int64_t exerciseID = 1,
                                         std::string name = "Warm up") {
    return std::make_shared<TrainingRecord>(Date{date}, exerciseID, std::move(name), "beginner", 300.0, 0.8,
                                            70, 12.5, 40.0, 30, DialSetting{"F", "6"});
}

std::shared_ptr<LungTestRecord> lungTest(double date) {
    return std::make_shared<LungTestRecord>(Date{date}, 4.5, 90, 120, 5, 6, 30);
}

// Keeps the order of the fetch, so ElementsAre on the result checks sorting as well as membership.
template <class Record>
std::vector<double> datesOf(const std::vector<std::shared_ptr<Record>>& records) {
    std::vector<double> out;
    for (const auto& record : records) out.push_back(record->date().secondsSinceReference);
    return out;
}

class ModelContextTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "history.store"; }

    // What a fresh connection to the same file holds.
    template <class Record>
    std::vector<std::shared_ptr<Record>> stored(const FetchDescriptor<Record>& descriptor = {}) {
        // The container ends with the call, while the returned records live on through their
        // shared pointers.
        ModelContainer other = test::openStore(file());
        return other.mainContext().fetch(descriptor);
    }

    // Records are inserted in the order given, which is the save order the tests rely on. The save
    // covers whatever else is pending in the context too, not just the records passed.
    template <class Record>
    void save(std::vector<std::shared_ptr<Record>> records) {
        for (const auto& record : records) context.insert(record);
        context.save();
    }

    // Has to stay above the container: members are initialised in order of declaration, and file()
    // already reads the folder while the container opens.
    test::TemporaryFolder folder;
    ModelContainer container = test::openStore(file());
    ModelContext& context = container.mainContext();
};

TEST_F(ModelContextTest, InsertedRecordsReachTheStoreWhenSaved) {
    auto record = training(100);
    context.insert(record);
    EXPECT_TRUE(context.hasChanges());
    // Inserting only marks the record as pending. Without a row it has no identity, and another
    // connection finds nothing.
    EXPECT_EQ(record->id(), std::nullopt);
    EXPECT_THAT(stored<TrainingRecord>(), IsEmpty());

    context.save();
    EXPECT_FALSE(context.hasChanges());
    ASSERT_TRUE(record->id().has_value());
    EXPECT_EQ(record->id()->entityName, "TrainingRecord");
    EXPECT_THAT(datesOf(stored<TrainingRecord>()), ElementsAre(100));
}

TEST_F(ModelContextTest, FiltersSortingAndLimitsSelectRecords) {
    // Dates rise in save order while names and exercises repeat: 20 and 40 share the name "a", 10
    // and 30 share exercise 1. Sorting by name therefore has a tie to settle, and gives 20, 40,
    // 10, 30 with ties in save order.
    save(std::vector{training(10, 1, "b"), training(20, 2, "a"), training(30, 1, "c"), training(40, 3, "a")});
    using D = FetchDescriptor<TrainingRecord>;
    // Filters apply first, then the sort, then the offset, then the limit. Newest first is 40, 30,
    // 20, 10, so an offset of 1 skips the 40 and a limit of 2 leaves 30, 20.
    const struct {
        const char* name;
        D descriptor;
        std::vector<double> dates;
    } cases[] = {
        {"no filter keeps save order", D(), {10, 20, 30, 40}},
        {"on or after", D().where(&T::date, Comparison::greaterOrEqual, Date{20}), {20, 30, 40}},
        {"strictly before", D().where(&T::date, Comparison::less, Date{30}), {10, 20}},
        {"at most", D().where(&T::date, Comparison::lessOrEqual, Date{30}), {10, 20, 30}},
        {"after", D().where(&T::date, Comparison::greater, Date{30}), {40}},
        {"date equal", D().where(&T::date, Comparison::equal, Date{20}), {20}},
        {"exercise id", D().where(&T::exerciseID, Comparison::equal, std::int64_t{1}), {10, 30}},
        {"other exercises", D().where(&T::exerciseID, Comparison::notEqual, std::int64_t{1}), {20, 40}},
        {"all filters hold",
         D().where(&T::date, Comparison::greater, Date{10})
             .where(&T::exerciseID, Comparison::equal, std::int64_t{1}),
         {30}},
        {"newest first", D().sortBy(&T::date, SortOrder::reverse), {40, 30, 20, 10}},
        {"newest one", D().sortBy(&T::date, SortOrder::reverse).limit(1), {40}},
        {"newest before a date",
         D().where(&T::date, Comparison::less, Date{35}).sortBy(&T::date, SortOrder::reverse).limit(1),
         {30}},
        {"limit zero", D().limit(0), {}},
        {"limit beyond the count", D().limit(100), {10, 20, 30, 40}},
        {"by name, ties in save order", D().sortBy(&T::exerciseName), {20, 40, 10, 30}},
        {"by name reversed, ties too: the order by name read backwards",
         D().sortBy(&T::exerciseName, SortOrder::reverse).tiesBySaveOrder(SortOrder::reverse),
         {30, 10, 40, 20}},
        {"by name then newest",
         D().sortBy(&T::exerciseName).sortBy(&T::date, SortOrder::reverse),
         {40, 20, 10, 30}},
        {"text filter", D().where(&T::exerciseName, Comparison::equal, std::string("a")), {20, 40}},
        {"a page", D().sortBy(&T::date, SortOrder::reverse).offset(1).limit(2), {30, 20}},
        {"the last page, short", D().sortBy(&T::date).offset(3).limit(2), {40}},
        {"an offset without a limit", D().offset(2), {30, 40}},
        {"an offset beyond the count", D().offset(4).limit(2), {}},
        {"an offset after a filter", D().where(&T::date, Comparison::greater, Date{10}).offset(1), {30, 40}},
    };
    // The case name is printed on a mismatch, and the loop goes on to the remaining cases.
    for (const auto& c : cases)
        EXPECT_THAT(datesOf(context.fetch(c.descriptor)), ElementsAreArray(c.dates)) << c.name;
    // A count takes the filters only.
    EXPECT_EQ(context.fetchCount(D().sortBy(&T::date, SortOrder::reverse).offset(1).limit(2)), 4);
    // The filter leaves 20, 30 and 40, so the count is 3 in spite of the limit of 1.
    EXPECT_EQ(context.fetchCount(D().where(&T::date, Comparison::greater, Date{10}).limit(1)), 3);
    EXPECT_EQ(context.fetchCount(D().where(&T::exerciseName, Comparison::equal, std::string("none"))), 0);
}

TEST_F(ModelContextTest, NumbersThatAreNotFiniteFilterAndSortAsNumbers) {
    // The index of each duration becomes the record's date, so the NaN is record 1, the two
    // infinities are 2 and 4, and the equal durations of 60 are 0 and 5.
    const std::vector<double> durations{60, nan, -inf, 120, inf, 60};
    std::vector<std::shared_ptr<ApneaRecord>> records;
    for (std::size_t i = 0; i < durations.size(); ++i)
        records.push_back(std::make_shared<ApneaRecord>(Date{double(i)}, durations[i], 0));
    save(records);

    using D = FetchDescriptor<ApneaRecord>;
    // NaN sorts below negative infinity, but in filters it behaves as in C++: it satisfies no
    // comparison except notEqual. Record 1 is thus missing from both "at least a minute" and
    // "below a minute", yet present in "not a minute". The tie of 0 and 5 stays in save order in
    // both directions.
    const struct {
        const char* name;
        D descriptor;
        std::vector<double> dates;
    } cases[] = {
        {"longest first: NaN last", D().sortBy(&A::duration, SortOrder::reverse), {4, 3, 0, 5, 2, 1}},
        {"shortest first: NaN first", D().sortBy(&A::duration), {1, 2, 0, 5, 3, 4}},
        {"personal best", D().sortBy(&A::duration, SortOrder::reverse).limit(1), {4}},
        {"at least a minute", D().where(&A::duration, Comparison::greaterOrEqual, 60.0), {0, 3, 4, 5}},
        {"below a minute", D().where(&A::duration, Comparison::less, 60.0), {2}},
        {"not a minute: NaN included", D().where(&A::duration, Comparison::notEqual, 60.0), {1, 2, 3, 4}},
        {"equal to infinity", D().where(&A::duration, Comparison::equal, inf), {4}},
        {"equal to NaN: none", D().where(&A::duration, Comparison::equal, nan), {}},
        {"not equal to NaN: all", D().where(&A::duration, Comparison::notEqual, nan), {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(datesOf(context.fetch(c.descriptor)), ElementsAreArray(c.dates)) << c.name;
}

TEST_F(ModelContextTest, AbsentOptionalsSortBeforeNaNAndNumbers) {
    // Again the index is the date: record 1 has no value, record 2 has NaN. Ascending order is
    // absent, NaN, 0.5, 0.9, hence 1, 2, 0, 3, and the reverse is its exact mirror since there are
    // no ties.
    const std::vector<std::optional<double>> compliances{0.5, std::nullopt, nan, 0.9};
    std::vector<std::shared_ptr<TrainingRecord>> records;
    for (std::size_t i = 0; i < compliances.size(); ++i) {
        records.push_back(training(double(i)));
        // Set before the insert, so the value belongs to the first write of the row and is not a
        // later update.
        records.back()->setCompliance(compliances[i]);
    }
    save(records);
    using D = FetchDescriptor<TrainingRecord>;
    EXPECT_THAT(datesOf(context.fetch(D().sortBy(&T::compliance))), ElementsAre(1, 2, 0, 3));
    EXPECT_THAT(datesOf(context.fetch(D().sortBy(&T::compliance, SortOrder::reverse))),
                ElementsAre(3, 0, 2, 1));
}

TEST_F(ModelContextTest, TextFromOutsideIsOnlyEverAValue) {
    // If values were pasted into the statement, the quote would end the text literal and the rest
    // would run as SQL. The text goes through both an insert and a filter, since each builds its
    // own statement.
    const std::string hostile = R"(x'); DROP TABLE "TrainingRecord"; --)";
    save(std::vector{training(1, 1, hostile), training(2, 1, "plain")});
    auto found =
        context.fetch(FetchDescriptor<TrainingRecord>().where(&T::exerciseName, Comparison::equal, hostile));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->exerciseName(), hostile);
    // Two rows show that the table is still there and that both inserts arrived.
    EXPECT_EQ(stored<TrainingRecord>().size(), 2u);
}

TEST_F(ModelContextTest, EachRowIsOneObjectAndEqualRecordsStayTwo) {
    save(std::vector{training(5), training(5)});
    // Both results are kept alive, and the comparisons below are of shared pointers, so they test
    // for the same object and not for equal values.
    const auto first = context.fetch<TrainingRecord>();
    const auto second = context.fetch<TrainingRecord>();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], second[0]);
    EXPECT_EQ(first[1], second[1]);
    // Date, name and all other values agree here, so only the row tells the two records apart.
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[0]->id(), first[1]->id());
}

TEST_F(ModelContextTest, ChangesToFetchedRecordsAreSavedOrRolledBack) {
    save(std::vector{training(1, 1, "before")});
    auto record = context.fetch<TrainingRecord>().front();

    // The first write to a saved record copies its old values aside, and the rollback puts that
    // copy back into the same object.
    record->setExerciseName("rolled back");
    EXPECT_TRUE(context.hasChanges());
    context.rollback();
    EXPECT_EQ(record->exerciseName(), "before");
    EXPECT_FALSE(context.hasChanges());

    // A second round on the same object shows that the rollback left it tracked: new changes are
    // noticed and saved.
    record->setExerciseName("after");
    // An absent optional has to be written as such, not skipped as if there were nothing to store.
    record->setScore(std::nullopt);
    context.save();
    const auto reread = stored<TrainingRecord>();
    ASSERT_EQ(reread.size(), 1u);
    EXPECT_EQ(reread[0]->exerciseName(), "after");
    EXPECT_EQ(reread[0]->score(), std::nullopt);
}

TEST_F(ModelContextTest, RevertingOneRecordLeavesTheOtherChangesPending) {
    save(std::vector{training(1, 1, "first"), training(2, 1, "second")});
    // Sorted by date, so that index 0 is surely "first" and index 1 "second".
    auto records = context.fetch<TrainingRecord>(FetchDescriptor<TrainingRecord>().sortBy(&T::date));
    records[0]->setExerciseName("taken back");
    records[1]->setExerciseName("kept");
    // Takes back this record's change alone. The context still has changes afterwards because the
    // second record remains pending.
    context.revert(*records[0]);
    EXPECT_EQ(records[0]->exerciseName(), "first");
    EXPECT_TRUE(context.hasChanges());
    context.save();
    std::vector<std::string> names;
    for (const auto& record : stored<TrainingRecord>()) names.push_back(record->exerciseName());
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("first", "kept"));
}

TEST_F(ModelContextTest, RollbackDropsInsertsAndKeepsDeletedRecords) {
    // The test holds on to this object so that it can check at the end that the rollback did not
    // replace it.
    auto kept = training(1);
    save(std::vector{kept});
    auto inserted = training(2);
    context.insert(inserted);
    context.remove(kept);
    context.rollback();
    EXPECT_EQ(inserted->id(), std::nullopt);
    // Nothing should be pending now. If the rollback had left the insert or the removal behind,
    // this save would write it and the stored dates would not be just 1.
    context.save();
    EXPECT_THAT(datesOf(stored<TrainingRecord>()), ElementsAre(1));
    // Compares pointers: the record whose removal was withdrawn is still the context's object for
    // that row.
    EXPECT_EQ(context.fetch<TrainingRecord>().front(), kept);
}

TEST_F(ModelContextTest, DeletingRemovesOnlyThatRecord) {
    auto doomed = training(2);
    save(std::vector{training(1), doomed, training(3)});
    // A record of another type with the same date as the doomed one, to show that a deletion stays
    // within its type. It needs a call of its own, as save() takes one record type at a time.
    save(std::vector{lungTest(2)});

    context.remove(doomed);
    EXPECT_TRUE(context.hasChanges());
    context.save();
    EXPECT_EQ(doomed->id(), std::nullopt);
    EXPECT_THAT(datesOf(stored<TrainingRecord>()), ElementsAre(1, 3));
    EXPECT_THAT(datesOf(stored<LungTestRecord>()), ElementsAre(2));
}

TEST_F(ModelContextTest, TheIdentityOfADeletedNewestRecordIsNeverGivenAgain) {
    auto newest = training(2);
    save(std::vector{training(1), newest});
    // Copied before the removal, because the record loses its identity once the deletion is saved.
    const auto deleted = newest->id();
    ASSERT_TRUE(deleted.has_value());
    context.remove(newest);
    context.save();

    auto next = training(3);
    save(std::vector{next});
    const auto nextID = next->id();
    ASSERT_TRUE(nextID.has_value());
    // By default SQLite numbers a new row one above the highest row present, so with rows 1 and 2
    // and row 2 deleted, the next would be 2 again. Asking for a greater number, not merely a
    // different one, rules that out.
    EXPECT_GT(nextID->rowID, deleted->rowID);

    // Nor after the store is opened again with the newest record gone.
    context.remove(next);
    context.save();
    // A new container has seen none of the earlier rows, so the highest number ever given must
    // come from the file itself.
    ModelContainer reopened = test::openStore(file());
    auto later = training(4);
    reopened.mainContext().insert(later);
    reopened.mainContext().save();
    ASSERT_TRUE(later->id().has_value());
    EXPECT_GT(later->id()->rowID, nextID->rowID);
}

TEST_F(ModelContextTest, DeletingAnUnsavedRecordOnlyTakesTheInsertBack) {
    auto record = training(1);
    context.insert(record);
    // The insert and the removal cancel out. No row exists, so nothing is left to delete and the
    // context has no changes.
    context.remove(record);
    EXPECT_FALSE(context.hasChanges());
    context.save();
    EXPECT_THAT(stored<TrainingRecord>(), IsEmpty());
    // The record may go in again, as a new one.
    context.insert(record);
    context.save();
    EXPECT_THAT(datesOf(stored<TrainingRecord>()), ElementsAre(1));
}

TEST_F(ModelContextTest, ARecordBelongsToOneContext) {
    // A second context on the same container, so sharing a container does not make records
    // shareable.
    ModelContext other(container);
    auto record = training(1);
    context.insert(record);
    // The record belongs to the first context from the insert on, before any save. Both calls are
    // refused as errors in the calling code, not as database errors.
    EXPECT_THROW(other.insert(record), std::logic_error);
    EXPECT_THROW(other.remove(record), std::logic_error);
}

TEST_F(ModelContextTest, EveryCommittedSaveIsAnnouncedOnce) {
    // Holds addresses, so the expectations can tell which context announced a save and in what
    // order.
    std::vector<const ModelContext*> saves;
    // The observer is registered for the class and not for one context, so it hears both contexts
    // used below.
    auto subscription =
        ModelContext::observeSaves([&](const ModelContext& saved) { saves.push_back(&saved); });
    ModelContext other(container);

    context.save();  // nothing to save
    EXPECT_THAT(saves, IsEmpty());

    context.insert(training(1));
    context.save();
    other.insert(lungTest(1));
    other.save();
    EXPECT_THAT(saves, ElementsAre(&context, &other));

    // The save after this one still writes its record, but the list stays at the two earlier
    // announcements.
    subscription.cancel();
    context.insert(training(2));
    context.save();
    EXPECT_EQ(saves.size(), 2u);
}

TEST_F(ModelContextTest, AFreshContextSeesWhatIsSavedAndLeavesPendingChangesAlone) {
    save(std::vector{lungTest(1)});
    context.insert(lungTest(2));
    // Reads what is committed, so it finds 1 and misses the 2 still pending in the context it came
    // from.
    const auto fresh = context.freshContext();
    EXPECT_THAT(datesOf(fresh->fetch<LungTestRecord>()), ElementsAre(1));
    fresh->insert(lungTest(3));
    fresh->save();
    EXPECT_TRUE(context.hasChanges());
    EXPECT_THAT(datesOf(stored<LungTestRecord>()), ElementsAre(1, 3));
    context.save();
    // The order is that of the saves, not of the inserts or dates: 3 was committed while 2 was
    // still pending.
    EXPECT_THAT(datesOf(stored<LungTestRecord>()), ElementsAre(1, 3, 2));
}

// Work on another thread goes through a connection of its own, for a store file and for a store
// in memory alike; its saves are announced only when the screens' thread says so.
TEST_F(ModelContextTest, ABackgroundContextSavesOnItsOwnConnectionWithoutAnnouncing) {
    ModelContainer memory = VentaroStorage::container(true, std::nullopt, false);
    // The same steps run for the file and for the store in memory, each with its own list and
    // subscription.
    for (ModelContext* main : {&context, &memory.mainContext()}) {
        std::vector<const ModelContext*> saves;
        auto subscription = ModelContext::observeSaves([&](const ModelContext& saved) { saves.push_back(&saved); });
        main->insert(lungTest(1));
        main->save();
        // Drops the announcement of the setup save above, so that anything in the list later comes
        // from the steps below.
        saves.clear();
        main->insert(lungTest(2));  // pending here, unseen there

        std::vector<double> seen;
        // The capture is evaluated here, so the background context is made on the calling thread
        // and then handed to the new one.
        std::thread([&, background = main->backgroundContext()] {
            seen = datesOf(background->fetch<LungTestRecord>());
            // A fresh context made from a background one has to be just as silent when it saves.
            const auto fresh = background->freshContext();
            fresh->insert(lungTest(3));
            fresh->save();
            background->insert(lungTest(4));
            background->save();
        }).join();

        // The join above orders the threads, so the results can be read here without a lock.
        EXPECT_THAT(seen, ElementsAre(1));
        EXPECT_THAT(saves, IsEmpty());
        // Read through a fresh context, which holds nothing yet: 1, 3 and 4 are committed, while 2
        // is still pending in the main context.
        EXPECT_THAT(datesOf(main->freshContext()->fetch<LungTestRecord>()), ElementsAre(1, 3, 4));
        EXPECT_TRUE(main->hasChanges());
        // Only tells the observers, with the main context as the sender. It saves nothing, so the
        // pending record stays pending.
        main->announceSave();
        EXPECT_THAT(saves, ElementsAre(main));
    }
}

TEST_F(ModelContextTest, AFailedSaveLeavesNoTraceAndKeepsTheChangesPending) {
    auto baseline = lungTest(1);
    auto renamed = training(1, 1, "original");
    // Two calls because each takes one record type. Both commit before the trigger exists and
    // before anyone observes.
    save(std::vector{baseline});
    save(std::vector{renamed});
    {
        // The store itself refuses one record, after the others of the save were written.
        SqliteConnection admin(file(), SqliteConnection::Mode::readWrite);
        // Fires just for a new training record named "refused". ABORT undoes the failing statement
        // alone, so the earlier writes of the save disappear only if the save runs in one
        // transaction and rolls it back.
        admin.execute(R"(CREATE TRIGGER refuse BEFORE INSERT ON "TrainingRecord"
                         WHEN NEW."exerciseName" = 'refused'
                         BEGIN SELECT RAISE(ABORT, 'The record was refused.'); END)");
    }
    // Observing starts after the setup saves, so the list counts only the failing save and the
    // later good one.
    std::vector<const ModelContext*> saves;
    auto subscription =
        ModelContext::observeSaves([&](const ModelContext& saved) { saves.push_back(&saved); });

    auto added = lungTest(2);
    auto refused = training(2, 1, "refused");
    // One change of each kind: a deletion, an update, an insert that would succeed and one that is
    // refused. All four have to be undone in the store and kept in the context.
    context.remove(baseline);
    renamed->setExerciseName("renamed");
    context.insert(added);
    context.insert(refused);
    try {
        context.save();
        FAIL() << "the save should fail";
    } catch (const DatabaseError& error) {
        EXPECT_STREQ(error.what(), "The record was refused.");
    }

    EXPECT_THAT(datesOf(stored<LungTestRecord>()), ElementsAre(1));
    // From here on this name hides the helper function training(), so no more records can be built
    // with it in this test.
    const auto training = stored<TrainingRecord>();
    ASSERT_EQ(training.size(), 1u);
    EXPECT_EQ(training[0]->exerciseName(), "original");
    EXPECT_THAT(saves, IsEmpty());
    EXPECT_TRUE(context.hasChanges());
    // An insert that was undone must not leave its row number on the record, while a record whose
    // deletion was undone keeps its identity.
    EXPECT_EQ(added->id(), std::nullopt);
    ASSERT_TRUE(baseline->id().has_value());

    // Without the refused record the same changes save.
    context.remove(refused);
    context.save();
    // The deletion of 1 and the insert of 2 went through together, without being asked for again.
    EXPECT_THAT(datesOf(stored<LungTestRecord>()), ElementsAre(2));
    EXPECT_EQ(stored<TrainingRecord>().front()->exerciseName(), "renamed");
    // The one announcement is for the save that committed; the failed attempt made none.
    EXPECT_EQ(saves.size(), 1u);
}

TEST_F(ModelContextTest, FetchedValuesAreWhatFetchWouldHandOut) {
    auto first = training(1, 1, "first");
    first->setTraceData(Bytes{1, 2, 3});
    save(std::vector{first, training(2, 2, "second"), training(3, 3, "third")});
    // A record this context holds gives its unsaved changes; the others come as stored, in full.
    auto held =
        context.fetch(FetchDescriptor<TrainingRecord>().where(&T::date, Comparison::equal, Date{2})).front();
    // Left unsaved, so "changed" can only come from the object in this context, as the file still
    // says "second".
    held->setExerciseName("changed");

    // Only the date is asked for, yet the names and the trace data are checked below: values come
    // complete whatever fetchOnly names. Newest first puts date 3 at index 0 and date 1 at index
    // 2.
    const auto values = context.fetchValues(
        FetchDescriptor<TrainingRecord>().sortBy(&T::date, SortOrder::reverse).fetchOnly(&T::date));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].exerciseName, "third");
    EXPECT_EQ(values[1].exerciseName, "changed");
    EXPECT_EQ(values[2].exerciseName, "first");
    EXPECT_EQ(values[2].traceData, (Bytes{1, 2, 3}));
}

TEST_F(ModelContextTest, ColumnsAreWhatFetchHandsOut) {
    // Dates are in seconds and a day has 86400, so exercise 2 is on day 2 and exercise 3 on day 3.
    // The record at -1 lies before the filter's date 0 and drops out.
    auto changed = training(2 * 86400.0, 2);
    auto removed = training(3 * 86400.0, 3);
    save(std::vector{training(1 * 86400.0, 1), changed, removed, training(4 * 86400.0 - 1, 4), training(-1, 5),
                     training(4 * 86400.0, 6)});
    // Held in full with an unsaved date, deleted but not yet saved, and one inserted but never
    // saved; another context holds them with only their dates. Each comes as fetch hands it out.
    ModelContainer other = test::openStore(file());
    context.fetch(FetchDescriptor<TrainingRecord>());
    changed->setDate(Date{5 * 86400.0});
    context.remove(removed);
    context.insert(training(6 * 86400.0, 7));
    other.mainContext().fetch(FetchDescriptor<TrainingRecord>().fetchOnly(&T::date));

    // The descriptor's own fetchOnly names other properties than the columns asked for.
    const auto sessions = FetchDescriptor<TrainingRecord>()
                              .where(&T::date, Comparison::greaterOrEqual, Date{0})
                              .sortBy(&T::date, SortOrder::reverse)
                              .fetchOnly(&T::exerciseName);
    using Row = std::tuple<Date, std::int64_t, double>;
    // Each context is compared with its own fetch, since the two hold different pending changes
    // and different parts of the records.
    for (ModelContext* reader : {&context, &other.mainContext()}) {
        std::vector<Row> expected;
        for (const auto& record : reader->fetch(sessions))
            expected.emplace_back(record->date(), record->exerciseID(), record->totalTime());
        EXPECT_THAT(reader->fetchColumns(sessions, &T::date, &T::exerciseID, &T::totalTime),
                    ElementsAreArray(expected));
    }
    // Filter and sort work on stored values, while the columns show unsaved ones. Exercise 2 keeps
    // the place of its stored day 2, after day 3, though its date reads day 5. Exercise 3 still
    // appears because its removal is not saved, and exercise 7 is missing because it has no row
    // yet.
    EXPECT_THAT(context.fetchColumns(sessions, &T::exerciseID, &T::date),
                ElementsAre(std::tuple{6, Date{4 * 86400.0}}, std::tuple{4, Date{4 * 86400.0 - 1}},
                            std::tuple{3, Date{3 * 86400.0}}, std::tuple{2, Date{5 * 86400.0}},
                            std::tuple{1, Date{86400.0}}));
}

TEST_F(ModelContextTest, APartialFetchLoadsTheRestWhenRead) {
    auto record = training(7, 42, "Breath hold");
    record->setTraceData(Bytes{1, 2, 3});
    save(std::vector{record});

    // A container of its own is needed, because the fixture's context already holds this record in
    // full and would hand out that object.
    ModelContainer widget = test::openStore(file(), true);
    auto fetched =
        widget.mainContext().fetch(FetchDescriptor<TrainingRecord>().fetchOnly(&T::date, &T::exerciseID));
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0]->date(), Date{7});
    EXPECT_EQ(fetched[0]->exerciseID(), 42);
    // The name was not fetched, so reading it loads all values at once, and the trace data below
    // comes from that same load.
    EXPECT_EQ(fetched[0]->exerciseName(), "Breath hold");
    EXPECT_EQ(fetched[0]->traceData(), (Bytes{1, 2, 3}));
}

TEST_F(ModelContextTest, APartialRecordWhoseRowIsGoneFailsToLoadTheRest) {
    auto record = training(7);
    save(std::vector{record});
    ModelContainer widget = test::openStore(file(), true);
    auto fetched = widget.mainContext().fetch(FetchDescriptor<TrainingRecord>().fetchOnly(&T::date));
    ASSERT_EQ(fetched.size(), 1u);

    // The row goes away through another connection while the partial record is still held.
    context.remove(record);
    context.save();
    // The date was part of the fetch and is answered from memory. The name below needs the missing
    // row, so reading it throws instead of giving an empty text.
    EXPECT_EQ(fetched[0]->date(), Date{7});
    EXPECT_THROW(fetched[0]->exerciseName(), DatabaseError);
}

// A save on a full disk says so, and the store keeps what it held.
TEST(ModelContextOnAFullDisk, ASaveSaysSoAndTheStoreKeepsWhatItHeld) {
    test::TemporaryFolder folder;
    const fixtures::FullDisk disk(folder.path() / "disk");
    // Mounting a small disk is not possible everywhere, so the test is skipped there and does not
    // fail.
    if (!disk.isMounted()) GTEST_SKIP() << fixtures::FullDisk::notPermitted;
    const auto file = disk.folder() / "history.store";
    {
        // The block ends the container before the store is opened again below.
        ModelContainer container = test::openStore(file);
        ModelContext& context = container.mainContext();
        context.insert(training(100));
        context.save();
        // The first record has to be committed before the disk is full, since it is what must
        // survive.
        disk.fill();
        // The long name does not fit in the room left in the file's existing pages, so the save
        // has to grow the file.
        context.insert(training(200, 1, std::string(200'000, 'x')));
        try {
            context.save();
            FAIL() << "the save should fail";
        } catch (const std::exception& error) {
            // This is SQLite's own text for the condition, passed on unchanged.
            EXPECT_STREQ(error.what(), "database or disk is full");
        }
        EXPECT_TRUE(context.hasChanges());
    }
    std::filesystem::remove(disk.folder() / "filler");  // room again, as after the user made some
    ModelContainer reopened = test::openStore(file, true);
    // Only the record from before the failure is there, and the store opens and reads normally.
    EXPECT_THAT(datesOf(reopened.mainContext().fetch<TrainingRecord>()), ElementsAre(100));
}

}  // namespace
}  // namespace ventaro
