/*
 * Builds the fixtures: a folder that lives as long as its object, stores opened in it, sample
 * history entries and raw SQL against a store file. Most entry builders make a record and take its
 * backingData(), so the entries have the form that records give. fillStore() goes the other way,
 * from entries to records, and saves them through the container's main context.
 */
#include "VentaroStorage/StorageTestSupport.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

#include "VentaroCore/CustomExercises.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/VentaroStorage.h"

namespace ventaro::test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ventaro-storage-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's own writable
    // buffer, and the pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failed removal there instead of throwing, which
    // inside a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ModelContainer openStore(const std::filesystem::path& file, bool readOnly) {
    ModelConfiguration configuration;
    configuration.allowsSave = !readOnly;
    configuration.url = file;
    return ModelContainer(VentaroStorage::schema(), configuration);
}

void execute(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open(file.c_str(), &db) == SQLITE_OK;
    const bool done = opened && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // The message belongs to the handle, so it is copied before the close. SQLite usually gives a
    // handle even when opening fails; only without one is the fixed text used.
    const std::string error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    if (!done) throw std::runtime_error(error);
}

Exercise customExercise(std::int64_t id) {
    Exercise exercise;
    exercise.id = id;
    exercise.key = CustomExercises::key(id);
    exercise.name = "Evening calm";
    exercise.description = "Long breaths out";
    exercise.durationsSec = {300};
    exercise.defaultDurationSec = 300;
    exercise.origin = ExerciseOrigin::custom;
    return exercise;
}

HistoryArchive::LungTest lungTestEntry(Date date, double vitalCapacity) {
    return LungTestRecord(date, vitalCapacity, 95, 120, 7.5, 9.5, 40).backingData();
}

HistoryArchive::Training trainingEntry(Date date, std::int64_t exerciseID) {
    return TrainingRecord(date, exerciseID, "Box breathing", "intermediate", 600, std::nullopt, std::nullopt,
                          std::nullopt, std::nullopt, 0, DialSetting{"C", "4"})
        .backingData();
}

HistoryArchive::Apnea apneaEntry(Date date, double duration) {
    return ApneaRecord(date, duration, 120).backingData();
}

HistoryArchive::TIRE tireEntry(Date date, double totalSMIP) {
    HistoryArchive::TIRE entry = TIRERecord(date, {}).backingData();
    // Set after the record is made, since the record gets an empty list here and the test wants a
    // total of its choosing.
    entry.totalSMIP = totalSMIP;
    return entry;
}

void fillStore(ModelContainer& container, const HistoryArchive& archive) {
    ModelContext& context = container.mainContext();
    for (const auto& entry : archive.lungTests) context.insert(std::make_shared<LungTestRecord>(entry));
    for (const auto& entry : archive.training) context.insert(std::make_shared<TrainingRecord>(entry));
    for (const auto& entry : archive.apnea) context.insert(std::make_shared<ApneaRecord>(entry));
    for (const auto& entry : archive.tire) context.insert(std::make_shared<TIRERecord>(entry));
    for (const auto& entry : archive.customExercises)
        context.insert(std::make_shared<CustomExerciseRecord>(entry));
    // One save after all the inserts, so the kinds are handed to the context together.
    context.save();
}

}  // namespace ventaro::test
