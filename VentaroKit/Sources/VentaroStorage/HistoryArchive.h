#pragma once

// The history file: every record of the history database as one JSON document, also sent as the
// payload of a sync. It copies stored values as they are; the record blobs and the stored JSON of
// custom exercises travel as opaque bytes.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/Date.h"
#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/TIRERecord.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro {

class ModelContext;
struct HistoryManifest;

struct HistoryArchive {
    static constexpr std::string_view formatName = "ventaro-history";
    // The newest version this app reads.
    static constexpr std::int64_t currentVersion = 1;

    // One entry per record, holding every stored property of the record under the same name.
    using LungTest = LungTestRecordValues;
    using Training = TrainingRecordValues;
    using Apnea = ApneaRecordValues;
    using TIRE = TIRERecordValues;
    using CustomExercise = CustomExerciseRecordValues;

    // A file this app cannot read. The message is user-facing.
    class ArchiveError : public std::runtime_error {
    public:
        static ArchiveError notAnArchive();
        static ArchiveError newerVersion(std::int64_t version);

        // The version of a newer file; absent for a file that is no history file.
        const std::optional<std::int64_t>& newerVersionFound() const { return version_; }
        friend bool operator==(const ArchiveError& a, const ArchiveError& b) {
            return a.version_ == b.version_;
        }

    private:
        ArchiveError(const std::string& message, std::optional<std::int64_t> version)
            : std::runtime_error(message), version_(version) {}
        std::optional<std::int64_t> version_;
    };

    // What an import added and skipped, per kind.
    struct ImportSummary {
        struct Count {
            std::int64_t added = 0;
            std::int64_t skipped = 0;  // already in the history, or earlier in the same file
            friend bool operator==(const Count&, const Count&) = default;
        };

        Count lungTests;
        Count training;
        Count apnea;
        Count tire;
        Count customExercises;

        std::int64_t added() const;
        std::int64_t skipped() const;
        // "Added 3 records: 2 lung tests, 1 training session." and the like.
        std::string message() const;
        friend bool operator==(const ImportSummary&, const ImportSummary&) = default;
    };

    std::string format{formatName};
    std::int64_t version = currentVersion;
    Date exported;
    std::vector<LungTest> lungTests;
    std::vector<Training> training;
    std::vector<Apnea> apnea;
    std::vector<TIRE> tire;
    std::vector<CustomExercise> customExercises;

    friend bool operator==(const HistoryArchive&, const HistoryArchive&) = default;

    // Everything the context can fetch, each kind sorted by date (custom exercises by creation
    // time), records with equal dates in the order they were saved. Throws DatabaseError.
    static HistoryArchive snapshot(ModelContext& context, Date exported);

    // The file's bytes: pretty-printed UTF-8 with sorted keys. Throws EncodingError for a number
    // that is not finite or a text that is not UTF-8; then nothing is produced.
    std::string encoded() const;

    // Throws ArchiveError when the bytes are no history file or come from a newer version, and
    // DecodingError (saying what and where) when the content does not have the expected shape.
    static HistoryArchive decode(std::string_view bytes);

    // "Pneumora history " + stamp + ".json".
    static std::string fileName(std::string_view stamp);

    std::size_t recordCount() const;

    // This snapshot without the records whose date keys the peer's manifest lists. An entry whose
    // key cannot be computed is kept, as no manifest can list it.
    HistoryArchive missing(const HistoryManifest& peer) const;

    // Adds every record whose date key (a custom exercise's: its creation time) the store does
    // not hold yet. A new custom exercise keeps its JSON's id unless this device has given it (to a
    // stored exercise, to one that stored sessions name, or to any up to highestGivenID, the highest
    // the builder handed out), it is a built-in exercise's, or it lies beyond what an import keeps;
    // then it gets the next id that neither this device nor the file uses. The file's sessions of a
    // custom exercise id follow the file's first exercise with that id. All of it is saved at once
    // in a context of its own, so that a failure leaves the history and `into`'s pending changes as
    // they were. Should another save take an id of the plan before the import's save (the store
    // refuses a second exercise with an id), the import is planned again from the store as it is
    // then. Throws DecodingError (a custom exercise that is no exercise, a date of the file
    // without a key), DatabaseError (reading or saving, a stored date without a key, no id left) or
    // EncodingError.
    ImportSummary importRecords(ModelContext& into, std::int64_t highestGivenID) const;
};

}  // namespace ventaro
