#pragma once

// Fixtures for the storage tests: a private folder for store files, and stores opened in it.

#include <filesystem>

#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/ModelContainer.h"

namespace ventaro::test {

// A new empty folder, removed with everything in it when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The history schema in a store file, as the app (read-write) or the widget (read-only) opens it.
ModelContainer openStore(const std::filesystem::path& file, bool readOnly = false);

// Runs SQL on the store file over a connection of its own, as another program might behind the
// app's back (a trigger that refuses a write, say). Throws std::runtime_error when it fails.
void execute(const std::filesystem::path& file, const char* sql);

// A user-built exercise with that id and its key, origin custom.
Exercise customExercise(std::int64_t id = 9000003);

// History file entries with the given date and plain values (optional values and blobs absent).
HistoryArchive::LungTest lungTestEntry(Date date, double vitalCapacity = 4);
HistoryArchive::Training trainingEntry(Date date, std::int64_t exerciseID = 1000001);
HistoryArchive::Apnea apneaEntry(Date date, double duration = 60);
HistoryArchive::TIRE tireEntry(Date date, double totalSMIP = 0);

// Saves the archive's entries as records of the store, kind by kind in list order.
void fillStore(ModelContainer& container, const HistoryArchive& archive);

}  // namespace ventaro::test
