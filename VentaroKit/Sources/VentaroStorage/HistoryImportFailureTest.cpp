// A failing import leaves the history exactly as it was: every row of every kind and the row ids
// that the next records get, both read through new connections and compared with an untouched
// copy of the store (under write-ahead logging the store file's bytes alone prove nothing).

#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/Json.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/SqliteConnection.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace history_import_failure_test {

Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

HistoryArchive::CustomExercise customEntry(std::int64_t id, Date created) {
    return {id, bytesOf(CustomExercises::encode(test::customExercise(id))), created, created};
}

// A history with records of every kind, some of which the files below also hold.
HistoryArchive storedHistory() {
    HistoryArchive archive;
    archive.lungTests = {test::lungTestEntry(Date{100}), test::lungTestEntry(Date{150})};
    archive.training = {test::trainingEntry(Date{100}), test::trainingEntry(Date{200}, 9000001)};
    archive.apnea = {test::apneaEntry(Date{100})};
    archive.tire = {test::tireEntry(Date{100})};
    archive.customExercises = {customEntry(9000001, Date{10})};
    return archive;
}

// A file whose every kind holds something new, so that a failure comes after other kinds were
// taken in.
HistoryArchive newRecords() {
    HistoryArchive archive;
    archive.lungTests = {test::lungTestEntry(Date{100}), test::lungTestEntry(Date{1000})};
    archive.training = {test::trainingEntry(Date{1000}, 9000001), test::trainingEntry(Date{1001})};
    archive.apnea = {test::apneaEntry(Date{1000})};
    archive.tire = {test::tireEntry(Date{1000})};
    archive.customExercises = {customEntry(9000001, Date{500}), customEntry(9000002, Date{600})};
    return archive;
}

class HistoryImportFailureTest : public ::testing::Test {
protected:
    HistoryImportFailureTest() {
        ModelContainer container = test::openStore(store());
        test::fillStore(container, storedHistory());
    }

    std::filesystem::path store() const { return folder.path() / "history.store"; }
    std::filesystem::path untouched() const { return folder.path() / "untouched.store"; }

    void keepUntouchedCopy() { std::filesystem::copy_file(store(), untouched()); }

    template <class Error>
    void importFails(const HistoryArchive& archive) {
        ModelContainer container = test::openStore(store());
        EXPECT_THROW(archive.importRecords(container.mainContext(), 0), Error);
        EXPECT_FALSE(container.mainContext().hasChanges());
    }

    void expectHistoryUnchanged() {
        EXPECT_EQ(everything(store()), everything(untouched()));
        EXPECT_EQ(nextRows(store()), nextRows(untouched()));
    }

    // Adds records to the stored history.
    void alsoStore(const HistoryArchive& archive) {
        ModelContainer container = test::openStore(store());
        test::fillStore(container, archive);
    }

    static HistoryArchive everything(const std::filesystem::path& file) {
        ModelContainer container = test::openStore(file, true);
        return HistoryArchive::snapshot(container.mainContext(), Date{});
    }

    // The rows that one new record of each kind gets. Each probe exercise has an id of its own, as
    // the store takes no second exercise with an id in use.
    static std::vector<std::int64_t> nextRows(const std::filesystem::path& file) {
        static std::int64_t probeID = 0;
        ModelContainer container = test::openStore(file);
        ModelContext& context = container.mainContext();
        const std::vector<std::shared_ptr<ModelBase>> probes{
            std::make_shared<LungTestRecord>(test::lungTestEntry(Date{-1})),
            std::make_shared<TrainingRecord>(test::trainingEntry(Date{-1})),
            std::make_shared<ApneaRecord>(test::apneaEntry(Date{-1})),
            std::make_shared<TIRERecord>(test::tireEntry(Date{-1})),
            std::make_shared<CustomExerciseRecord>(customEntry(++probeID, Date{-1})),
        };
        context.insert(std::static_pointer_cast<LungTestRecord>(probes[0]));
        context.insert(std::static_pointer_cast<TrainingRecord>(probes[1]));
        context.insert(std::static_pointer_cast<ApneaRecord>(probes[2]));
        context.insert(std::static_pointer_cast<TIRERecord>(probes[3]));
        context.insert(std::static_pointer_cast<CustomExerciseRecord>(probes[4]));
        context.save();
        std::vector<std::int64_t> rows;
        for (const auto& probe : probes) rows.push_back(probe->id()->rowID);
        return rows;
    }

    test::TemporaryFolder folder;
};

TEST_F(HistoryImportFailureTest, BadJsonInACustomExercise) {
    HistoryArchive archive = newRecords();
    archive.customExercises[1].json = bytesOf(R"({"id": 9000002})");
    keepUntouchedCopy();
    importFails<DecodingError>(archive);
    expectHistoryUnchanged();
}

TEST_F(HistoryImportFailureTest, ADateOfTheFileWithoutAKey) {
    for (double date : {1e300, -std::numeric_limits<double>::infinity()}) {
        HistoryArchive archive = newRecords();
        archive.tire.push_back(test::tireEntry(Date{date}));
        keepUntouchedCopy();
        importFails<DecodingError>(archive);
        expectHistoryUnchanged();
        std::filesystem::remove(untouched());
    }
}

TEST_F(HistoryImportFailureTest, ADateOfTheStoreWithoutAKey) {
    HistoryArchive local;
    local.apnea = {test::apneaEntry(Date{-1e300})};
    alsoStore(local);
    keepUntouchedCopy();
    importFails<DatabaseError>(newRecords());
    expectHistoryUnchanged();
}

TEST_F(HistoryImportFailureTest, ASaveThatFails) {
    keepUntouchedCopy();
    SqliteConnection connection(store(), SqliteConnection::Mode::readWrite);
    connection.execute(R"(CREATE TRIGGER "refuseTIRE" BEFORE INSERT ON "TIRERecord" )"
                       R"(BEGIN SELECT RAISE(ABORT, 'refused for the test'); END)");
    importFails<DatabaseError>(newRecords());
    connection.execute(R"(DROP TRIGGER "refuseTIRE")");
    expectHistoryUnchanged();
}

}  // namespace
}  // namespace ventaro
