// Merging a history file into the store. Everything that can fail (the custom exercises' JSON,
// every date key of the file and of the store, new exercise ids) is settled before the first
// record is made, and the records go into a context of the import's own that is saved once: a
// failed import leaves the history as it was and touches no other context's pending changes.

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "VentaroCore/CustomExerciseIDPool.h"
#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/Json.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/StoredDateKeys.h"

namespace ventaro {

namespace {

using Count = HistoryArchive::ImportSummary::Count;

std::string_view textOf(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class Entry, class DateOf>
std::vector<std::int64_t> fileKeys(const std::vector<Entry>& entries, std::string_view list, DateOf dateOf) {
    std::vector<std::int64_t> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto key = dateOf(entries[i]).identityKey();
        if (!key)
            throw DecodingError(
                fmt::format("The history file's {} entry {} has a date that is out of range.", list, i + 1));
        keys.push_back(*key);
    }
    return keys;
}

// The entries of one kind whose keys are neither stored nor met earlier in the file.
template <class Record>
struct NewEntries {
    std::vector<std::size_t> indexes;
    Count count;
};

template <class Record>
NewEntries<Record> newEntries(ModelContext& context, std::string_view kind,
                              const std::vector<typename Record::Values>& entries, std::string_view list) {
    const auto keys = fileKeys(entries, list, [](const auto& entry) { return entry.date; });
    const auto stored = storedDateKeys<Record>(context, kind);
    std::unordered_set<std::int64_t> known(stored.begin(), stored.end());
    NewEntries<Record> out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (known.insert(keys[i]).second) {
            out.indexes.push_back(i);
            ++out.count.added;
        } else {
            ++out.count.skipped;
        }
    }
    return out;
}

// The custom exercises to add, with their ids and JSON, and where the file's sessions of each
// custom exercise id go.
struct CustomExercisePlan {
    std::vector<CustomExerciseRecordValues> added;
    std::unordered_map<std::int64_t, std::int64_t> idMap;
    Count count;
};

// The ids this device has given: to stored exercises, to exercises that stored sessions name
// (deleted here since), and every one up to the highest the builder handed out. New ids come from
// above all of them and never land on an id the file names, so that no session of the file comes
// to name another exercise.
class GivenIDs {
public:
    GivenIDs(ModelContext& context, std::int64_t highestGivenID,
             const std::unordered_set<std::int64_t>& fileIDs)
        : highest_(highestGivenID) {
        using Values = CustomExerciseRecord::Values;
        for (const auto& record : context.fetch(FetchDescriptor<CustomExerciseRecord>().fetchOnly(&Values::exerciseID)))
            ids_.insert(record->exerciseID());
        using Training = TrainingRecord::Values;
        for (const auto& session : context.fetch(FetchDescriptor<TrainingRecord>()
                                                     .where(&Training::exerciseID, Comparison::greaterOrEqual,
                                                            CustomExercises::firstID)
                                                     .fetchOnly(&Training::exerciseID)))
            ids_.insert(session->exerciseID());
        for (const std::int64_t id : ids_) pool_.use(id);
        pool_.use(highest_);
        for (const std::int64_t id : fileIDs) pool_.reserve(id);
    }

    // Whether an exercise of the file may keep this id: a custom one that leaves the builder room
    // and is free here.
    bool isFree(std::int64_t id) const {
        return CustomExercises::isCustom(id) && id <= CustomExercises::lastImportedID && id > highest_ && !ids_.contains(id);
    }
    void take(std::int64_t id) {
        ids_.insert(id);
        pool_.use(id);
    }
    std::optional<std::int64_t> next() { return pool_.take(); }

private:
    std::int64_t highest_;
    std::unordered_set<std::int64_t> ids_;
    CustomExerciseIDPool pool_{{}};
};

// Every exercise id the file uses: its exercises' (entry and JSON) and its sessions'.
std::unordered_set<std::int64_t> fileExerciseIDs(const HistoryArchive& archive, const std::vector<Exercise>& exercises) {
    std::unordered_set<std::int64_t> ids;
    for (const auto& entry : archive.customExercises) ids.insert(entry.exerciseID);
    for (const auto& exercise : exercises) ids.insert(exercise.id);
    for (const auto& session : archive.training) ids.insert(session.exerciseID);
    return ids;
}

// An exercise the store already holds (same creation time) is skipped. A new one keeps its JSON's
// id when that is free here and becomes another otherwise. The file's sessions follow the first
// exercise of the file with their id, wherever it went; a session whose exercise the file does not
// hold keeps its id only when that is free here; sessions of a built-in exercise stay.
CustomExercisePlan planCustomExercises(ModelContext& context, const HistoryArchive& archive,
                                       const std::vector<Exercise>& exercises, std::int64_t highestGivenID) {
    const auto& entries = archive.customExercises;
    const auto keys = fileKeys(entries, "customExercises", [](const auto& entry) { return entry.created; });
    using Values = CustomExerciseRecord::Values;
    std::unordered_map<std::int64_t, std::int64_t> createdIndex;
    for (const auto& record :
         context.fetch(FetchDescriptor<CustomExerciseRecord>().fetchOnly(&Values::exerciseID, &Values::created))) {
        const auto key = record->created().identityKey();
        if (!key)
            throw DatabaseError(
                "The history database holds a custom exercise whose creation date is out of range.");
        createdIndex.emplace(*key, record->exerciseID());  // the first one fetched wins
    }
    GivenIDs given(context, highestGivenID, fileExerciseIDs(archive, exercises));

    CustomExercisePlan plan;
    // Sessions may name an exercise of the file by its entry's id or by its JSON's.
    const auto follow = [&](std::size_t index, std::int64_t localID) {
        for (const std::int64_t fileID : {entries[index].exerciseID, exercises[index].id})
            if (CustomExercises::isCustom(fileID)) plan.idMap.try_emplace(fileID, localID);
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const HistoryArchive::CustomExercise& entry = entries[i];
        if (const auto local = createdIndex.find(keys[i]); local != createdIndex.end()) {
            ++plan.count.skipped;
            follow(i, local->second);
            continue;
        }
        Bytes json = entry.json;
        Exercise exercise = exercises[i];
        bool changed = false;
        if (!given.isFree(exercise.id)) {
            const auto next = given.next();
            if (!next)
                throw DatabaseError(
                    fmt::format("There is no free id for the custom exercise of the history file's "
                                "customExercises entry {}.",
                                i + 1));
            exercise.id = *next;
            exercise.key = CustomExercises::key(*next);
            changed = true;
        }
        changed |= CustomExercises::capTexts(exercise);
        if (changed) {
            const std::string encoded = CustomExercises::encode(exercise);
            json.assign(encoded.begin(), encoded.end());
        }
        given.take(exercise.id);
        follow(i, exercise.id);
        createdIndex[keys[i]] = exercise.id;
        plan.added.push_back({exercise.id, std::move(json), entry.created, entry.updated});
        ++plan.count.added;
    }
    // A session whose exercise the file does not hold has only its id: one that an exercise here
    // uses would attach the session to that other exercise.
    for (std::size_t i = 0; i < archive.training.size(); ++i) {
        const std::int64_t id = archive.training[i].exerciseID;
        if (!CustomExercises::isCustom(id) || plan.idMap.contains(id)) continue;
        const auto local = given.isFree(id) ? std::optional(id) : given.next();
        if (!local)
            throw DatabaseError(fmt::format(
                "There is no free id for the exercise of the history file's training entry {}.", i + 1));
        given.take(*local);
        plan.idMap.emplace(id, *local);
    }
    return plan;
}

template <class Record, class Adjust>
void insertNew(ModelContext& context, const std::vector<typename Record::Values>& entries,
               const NewEntries<Record>& plan, Adjust adjust) {
    for (std::size_t index : plan.indexes) {
        auto values = entries[index];
        adjust(values);
        context.insert(std::make_shared<Record>(std::move(values)));
    }
}

}  // namespace

namespace {
// Plans the import from what the store holds now and saves it at once.
HistoryArchive::ImportSummary importOnce(const HistoryArchive& archive, const std::vector<Exercise>& exercises,
                                         ModelContext& into, std::int64_t highestGivenID) {
    const std::unique_ptr<ModelContext> context = into.freshContext();
    const auto newLungTests = newEntries<LungTestRecord>(*context, "a lung test", archive.lungTests, "lungTests");
    const CustomExercisePlan plan = planCustomExercises(*context, archive, exercises, highestGivenID);
    const auto newTraining = newEntries<TrainingRecord>(*context, "a training session", archive.training, "training");
    const auto newApnea = newEntries<ApneaRecord>(*context, "an apnea test", archive.apnea, "apnea");
    const auto newTire = newEntries<TIRERecord>(*context, "a TIRE test", archive.tire, "tire");

    const auto unchanged = [](auto&) {};
    insertNew(*context, archive.lungTests, newLungTests, unchanged);
    for (const auto& values : plan.added)
        context->insert(std::make_shared<CustomExerciseRecord>(values));
    insertNew(*context, archive.training, newTraining, [&](HistoryArchive::Training& values) {
        if (const auto local = plan.idMap.find(values.exerciseID); local != plan.idMap.end())
            values.exerciseID = local->second;
        // As the builder would take them: a file may hold a name of megabytes, which every list
        // showing it would have to lay out.
        for (std::string* text : {&values.exerciseName, &values.level, &values.inhaleDial, &values.exhaleDial})
            *text = CustomExercises::cappedName(*text);
    });
    insertNew(*context, archive.apnea, newApnea, unchanged);
    insertNew(*context, archive.tire, newTire, unchanged);
    context->save();

    HistoryArchive::ImportSummary summary;
    summary.lungTests = newLungTests.count;
    summary.training = newTraining.count;
    summary.apnea = newApnea.count;
    summary.tire = newTire.count;
    summary.customExercises = plan.count;
    return summary;
}
}  // namespace

HistoryArchive::ImportSummary HistoryArchive::importRecords(ModelContext& into, std::int64_t highestGivenID) const {
    std::vector<Exercise> exercises;
    exercises.reserve(customExercises.size());
    for (const CustomExercise& entry : customExercises) exercises.push_back(CustomExercises::decode(textOf(entry.json)));

    // The ids are chosen before the save: another save (the builder's, on the main thread) may take
    // one of them meanwhile, which the store refuses. Then the import is planned again from what
    // the store holds now.
    constexpr int attempts = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            return importOnce(*this, exercises, into, highestGivenID);
        } catch (const ValueInUseError&) {
            if (attempt == attempts) throw;
        }
    }
}

}  // namespace ventaro
