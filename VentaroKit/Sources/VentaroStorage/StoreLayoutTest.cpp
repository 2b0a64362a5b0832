/*
 * Runs against real store files in a temporary folder and checks that indexes serve the app's
 * fetch orders, that a new store gets its mark and indexes, and that an earlier store is brought
 * up to date with its records kept. Results are read back through a separate opening of the file,
 * so the checks see what was stored and not what a context still remembers. Earlier stores are
 * made by stripping a current one. A writable container puts back what was stripped, so it may
 * fill the store only before the stripping.
 */
#include "VentaroStorage/StoreLayout.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroCore/CustomExercises.h"
#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/RecordSql.h"
#include "VentaroStorage/RecordTable.h"
#include "VentaroStorage/SqliteConnection.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroStorage/TIRERecord.h"
#include "VentaroStorage/TrainingRecord.h"
#include "VentaroStorage/VentaroStorage.h"

namespace ventaro {
namespace store_layout_test {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

// The first column of every row the statement gives.
std::vector<std::string> texts(SqliteConnection& connection, const std::string& sql) {
    SqliteStatement statement = connection.prepare(sql);
    std::vector<std::string> out;
    while (statement.step()) out.push_back(statement.columnText(0));
    return out;
}

std::vector<std::string> indexNames(const std::filesystem::path& file) {
    SqliteConnection connection(file, SqliteConnection::Mode::readOnly);
    // SQLite keeps a NULL sql for the indexes it makes by itself for UNIQUE and PRIMARY KEY
    // constraints, so the filter leaves only those made by a CREATE INDEX statement.
    return texts(connection, "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
}

std::int64_t applicationID(const std::filesystem::path& file) {
    SqliteConnection connection(file, SqliteConnection::Mode::readOnly);
    SqliteStatement statement = connection.prepare("PRAGMA application_id");
    // An unmarked database gives 0 here, so -1 can't be confused with a missing mark.
    return statement.step() ? statement.columnInt64(0) : -1;
}

// The expected names come from the models themselves, so an index added to an entity is checked
// without a change here.
std::vector<std::string> schemaIndexNames() {
    std::vector<std::string> out;
    for (const auto& entity : VentaroStorage::models())
        for (const auto& index : entity.indexes) out.emplace_back(index.name);
    return out;
}

// A store as earlier versions of the app left it: the same tables, no indexes and no mark.
void makeEarlierVersion(const std::filesystem::path& file) {
    std::string drops;
    for (const auto& name : schemaIndexNames()) drops += "DROP INDEX \"" + name + "\"; ";
    // 0 is the application id SQLite reports for a database that never set one, so this takes the
    // mark away.
    test::execute(file, (drops + "PRAGMA application_id = 0").c_str());
}

// The id goes into both the row and the JSON, so the two agree at the start. An entry created at
// Date{50} carries Date{110} as its last date.
HistoryArchive::CustomExercise customEntry(std::int64_t id, Date created) {
    const std::string json = CustomExercises::encode(test::customExercise(id));
    return {id, Bytes(json.begin(), json.end()), created, created + 60};
}

// The entries are out of date order and some share a date (two lung tests at 300, two training
// sessions at 200), so an upgrade that merged or dropped records with equal dates would show in
// the comparison.
HistoryArchive someOfEachKind() {
    HistoryArchive archive;
    archive.lungTests = {test::lungTestEntry(Date{300}), test::lungTestEntry(Date{100}), test::lungTestEntry(Date{300})};
    archive.training = {test::trainingEntry(Date{200}), test::trainingEntry(Date{200}, 9000001)};
    archive.apnea = {test::apneaEntry(Date{400}, 90), test::apneaEntry(Date{100}, 120)};
    archive.tire = {test::tireEntry(Date{500}, 210)};
    archive.customExercises = {customEntry(9000001, Date{50}), customEntry(9000002, Date{60})};
    return archive;
}

// Each call passes the same Date{} to the snapshot, so that argument can't make two archives of
// one store differ.
HistoryArchive everything(const std::filesystem::path& file) {
    ModelContainer reader = test::openStore(file, true);
    return HistoryArchive::snapshot(reader.mainContext(), Date{});
}

// GoogleTest builds a new fixture for each test, so each one has its own folder and starts without
// a store file.
class StoreLayoutTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "history.store"; }
    test::TemporaryFolder folder;
};

// Each fetch order of the app, as the store runs it: from an index in its order (or its exact
// reverse), never by sorting the rows, also when only the rows are read.
TEST_F(StoreLayoutTest, TheAppsFetchOrdersReadAnIndexInsteadOfSortingTheRows) {
    { ModelContainer created = test::openStore(file()); }
    SqliteConnection connection(file(), SqliteConnection::Mode::readOnly);
    // EXPLAIN QUERY PLAN describes the statement without running it, so an empty store will do.
    // Column 3 of its rows is the readable detail, joined here into one string for the matchers.
    const auto plan = [&](const std::string& sql) {
        std::string out;
        SqliteStatement statement = connection.prepare("EXPLAIN QUERY PLAN " + sql);
        while (statement.step()) out += statement.columnText(3) + "; ";
        return out;
    };
    using Lung = LungTestRecord::Values;
    using Training = TrainingRecord::Values;
    using Apnea = ApneaRecord::Values;
    using TIRE = TIRERecord::Values;
    // An order is guarded only while it is listed here, so a new or changed fetch in the app needs
    // its row changed too.
    const struct {
        const char* name;
        const EntityDescription& entity;
        FetchRequest request;
    } orders[] = {
        {"lung tests for the charts", RecordTable<LungTestRecord>::entity(),
         FetchDescriptor<LungTestRecord>().sortBy(&Lung::date).request()},
        {"lung tests for the list", RecordTable<LungTestRecord>::entity(),
         FetchDescriptor<LungTestRecord>().sortBy(&Lung::date, SortOrder::reverse).tiesBySaveOrder(SortOrder::reverse).request()},
        {"training sessions for the list", RecordTable<TrainingRecord>::entity(),
         FetchDescriptor<TrainingRecord>().sortBy(&Training::date, SortOrder::reverse).request()},
        {"apnea tests for their screen", RecordTable<ApneaRecord>::entity(),
         FetchDescriptor<ApneaRecord>().sortBy(&Apnea::date).request()},
        {"the personal best", RecordTable<ApneaRecord>::entity(),
         FetchDescriptor<ApneaRecord>().sortBy(&Apnea::duration, SortOrder::reverse).limit(1).request()},
        {"TIRE tests for their history", RecordTable<TIRERecord>::entity(),
         FetchDescriptor<TIRERecord>().sortBy(&TIRE::date).request()},
    };
    for (const auto& order : orders) {
        // SQLite reports a sort as "USE TEMP B-TREE FOR ORDER BY". Both matchers are needed, since
        // a plan can use an index to find rows and still sort them afterwards.
        EXPECT_THAT(plan(recordSql::select(order.entity, order.request).sql),
                    AllOf(HasSubstr("USING INDEX"), Not(HasSubstr("TEMP B-TREE"))))
            << order.name;
        // A covering index answers the query by itself, without a visit to the table. The plan
        // text then reads "USING COVERING INDEX", which the plain "USING INDEX" of the check above
        // would not match.
        EXPECT_THAT(plan(recordSql::selectRows(order.entity, order.request).sql),
                    AllOf(HasSubstr("USING COVERING INDEX"), Not(HasSubstr("TEMP B-TREE"))))
            << order.name << ", rows only";
    }
}

TEST_F(StoreLayoutTest, ANewStoreIsMarkedAsAHistoryStoreWithItsIndexes) {
    { ModelContainer created = test::openStore(file()); }
    EXPECT_EQ(applicationID(file()), storeLayout::applicationID);
    EXPECT_THAT(indexNames(file()), UnorderedElementsAreArray(schemaIndexNames()));
}

// A store of an earlier version opens as it is for reading, and the app's first writable open
// gives it the mark and the indexes, every record kept as it was.
TEST_F(StoreLayoutTest, AStoreOfAnEarlierVersionGainsItsIndexesAndMarkWithEveryRecordKept) {
    {
        ModelContainer created = test::openStore(file());
        test::fillStore(created, someOfEachKind());
    }
    makeEarlierVersion(file());
    // Taken after the stripping, so this is what a reader sees in the earlier form of the store.
    const HistoryArchive before = everything(file());
    // Guards the final comparison against passing on two empty archives; the 3 includes both lung
    // tests dated 300.
    ASSERT_EQ(before.lungTests.size(), 3u);
    // Checked after the store was read, so it also shows that opening it for reading added no
    // index.
    EXPECT_TRUE(indexNames(file()).empty());

    { ModelContainer app = test::openStore(file()); }
    EXPECT_EQ(applicationID(file()), storeLayout::applicationID);
    EXPECT_THAT(indexNames(file()), UnorderedElementsAreArray(schemaIndexNames()));
    EXPECT_EQ(everything(file()), before);
}

// Earlier versions let two exercises take one id. Each exercise that shares its id with one saved
// before it gets an id above every one in use (sessions' included), in its JSON too; nothing is
// lost, and the sessions of the shared id stay with the exercise saved first.
TEST_F(StoreLayoutTest, ExercisesThatShareAnIdInAnEarlierStoreGetIdsOfTheirOwn) {
    {
        ModelContainer created = test::openStore(file());
        HistoryArchive sessions;
        // No exercise in this store has the id 9000004. Only a session uses it, which tests that
        // new ids are chosen above the sessions' ids as well.
        sessions.training = {test::trainingEntry(Date{200}, 9000001), test::trainingEntry(Date{300}, 9000004)};
        test::fillStore(created, sessions);
    }
    makeEarlierVersion(file());
    {
        // Saved as an earlier version saved them.
        SqliteConnection earlier(file(), SqliteConnection::Mode::readWrite);
        // The rows go in through a bare connection because a writable container would first
        // restore the indexes. The id 9000001 appears three times, with 9000002 between its
        // copies.
        for (const auto& entry : {customEntry(9000001, Date{50}), customEntry(9000001, Date{60}),
                                  customEntry(9000002, Date{70}), customEntry(9000001, Date{80})})
            RecordTable<CustomExerciseRecord>::operations().insert(earlier, CustomExerciseRecord(entry));
    }

    { ModelContainer app = test::openStore(file()); }
    const HistoryArchive after = everything(file());
    ASSERT_EQ(after.customExercises.size(), 4u);
    // The highest id in use is 9000004, from the session, so the copy created at 60 becomes
    // 9000005 and the one at 80 becomes 9000006. The first holder of 9000001 and the unshared
    // 9000002 keep their ids.
    const struct {
        std::int64_t id;
        Date created;
    } expected[] = {{9000001, Date{50}}, {9000005, Date{60}}, {9000002, Date{70}}, {9000006, Date{80}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& entry = after.customExercises[i];
        EXPECT_EQ(entry.exerciseID, expected[i].id) << i;
        EXPECT_EQ(entry.created, expected[i].created) << i;
        // The stored bytes are viewed as characters without a copy, which holds because the
        // archive outlives the call.
        const Exercise exercise = CustomExercises::decode(
            std::string_view(reinterpret_cast<const char*>(entry.json.data()), entry.json.size()));
        EXPECT_EQ(exercise.id, expected[i].id) << i;
        // The key is derived from the id, so an exercise with a new id but its old key would be
        // only half renumbered.
        EXPECT_EQ(exercise.key, CustomExercises::key(expected[i].id)) << i;
        EXPECT_EQ(exercise.name, "Evening calm") << i;
    }
    EXPECT_EQ(after.training[0].exerciseID, 9000001);
}

// The store itself refuses a second exercise with an id in use, whichever context saves it.
TEST_F(StoreLayoutTest, TheStoreRefusesASecondExerciseWithAnIdInUse) {
    ModelContainer app = test::openStore(file());
    // Both containers are open on the same file before anything is saved, so the second context
    // has no part in the first one's insertion.
    ModelContainer other = test::openStore(file());
    app.mainContext().insert(std::make_shared<CustomExerciseRecord>(customEntry(9000001, Date{50})));
    app.mainContext().save();

    ModelContext& context = other.mainContext();
    context.insert(std::make_shared<CustomExerciseRecord>(customEntry(9000001, Date{60})));
    EXPECT_THROW(context.save(), ValueInUseError);
    // The refused exercise stays pending in its context, so a failed save doesn't silently discard
    // it.
    EXPECT_TRUE(context.hasChanges());
    EXPECT_EQ(everything(file()).customExercises.size(), 1u);
}

}  // namespace store_layout_test
}  // namespace ventaro
