/*
 * Builds the in-memory archive from the database and supplies the texts for its file name and its
 * errors. A snapshot runs one fetch per record kind through a shared template, where only the
 * record type and the date member to sort by differ. Decoding is handed whole to the archive
 * reader.
 */
#include "VentaroStorage/HistoryArchive.h"

#include <fmt/format.h>

#include "VentaroStorage/HistoryArchiveReader.h"
#include "VentaroStorage/ModelContext.h"

namespace ventaro {

namespace {
// Every record of one kind, oldest first; equal dates keep the order they were saved in.
template <class Record>
std::vector<typename Record::Values> allRecords(ModelContext& context, Date Record::Values::*sortKey) {
    return context.fetchValues(FetchDescriptor<Record>().sortBy(sortKey));
}
}  // namespace

HistoryArchive::ArchiveError HistoryArchive::ArchiveError::notAnArchive() {
    return ArchiveError("This file is not a Pneumora history file.", std::nullopt);
}

// The number is kept beside the text because errors compare by version alone: two errors for
// format 2 are equal, and neither equals notAnArchive(), which has no version.
HistoryArchive::ArchiveError HistoryArchive::ArchiveError::newerVersion(std::int64_t version) {
    return ArchiveError(fmt::format("This history file comes from a newer version of the app (format {}). "
                                    "Update the app, then import it again.",
                                    version),
                        version);
}

// Leaves `format` and `version` at their member defaults, so a snapshot carries currentVersion.
HistoryArchive HistoryArchive::snapshot(ModelContext& context, Date exported) {
    HistoryArchive archive;
    archive.exported = exported;
    archive.lungTests = allRecords<LungTestRecord>(context, &LungTest::date);
    archive.training = allRecords<TrainingRecord>(context, &Training::date);
    archive.apnea = allRecords<ApneaRecord>(context, &Apnea::date);
    archive.tire = allRecords<TIRERecord>(context, &TIRE::date);
    archive.customExercises = allRecords<CustomExerciseRecord>(context, &CustomExercise::created);
    return archive;
}

HistoryArchive HistoryArchive::decode(std::string_view bytes) {
    return HistoryArchiveReader::read(bytes);
}

std::string HistoryArchive::fileName(std::string_view stamp) {
    return fmt::format("Pneumora history {}.json", stamp);
}

std::size_t HistoryArchive::recordCount() const {
    return lungTests.size() + training.size() + apnea.size() + tire.size() + customExercises.size();
}

}  // namespace ventaro
