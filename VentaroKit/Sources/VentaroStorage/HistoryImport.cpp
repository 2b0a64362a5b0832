// Merging a history file into the store. Everything that can fail (the custom exercises' JSON,
// every date key of the file and of the store, new exercise ids) is settled before the first
// record is made, and the records go into a context of the import's own that is saved once: a
// failed import leaves the history as it was and touches no other context's pending changes.

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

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

// The custom exercises to add, with their ids and JSON, and the file's ids that became others.
struct CustomExercisePlan {
    std::vector<CustomExerciseRecordValues> added;
    std::unordered_map<std::int64_t, std::int64_t> idMap;
    Count count;
};

CustomExercisePlan planCustomExercises(ModelContext& context, const std::vector<HistoryArchive::CustomExercise>& entries,
                                       std::int64_t highestGivenID) {
    const auto keys = fileKeys(entries, "customExercises", [](const auto& entry) { return entry.created; });
    using Values = CustomExerciseRecord::Values;
    const auto stored = context.fetch(
        FetchDescriptor<CustomExerciseRecord>().fetchOnly(&Values::exerciseID, &Values::created));
    std::unordered_map<std::int64_t, std::int64_t> createdIndex;
    std::vector<std::int64_t> usedIDs;
    for (const auto& record : stored) {
        const auto key = record->created().identityKey();
        if (!key)
            throw DatabaseError(
                "The history database holds a custom exercise whose creation date is out of range.");
        createdIndex.emplace(*key, record->exerciseID());  // the first one fetched wins
        usedIDs.push_back(record->exerciseID());
    }
    // Sessions keep naming an exercise deleted here: its id stays this device's.
    using Training = TrainingRecord::Values;
    for (const auto& session : context.fetch(FetchDescriptor<TrainingRecord>()
                                                 .where(&Training::exerciseID, Comparison::greaterOrEqual,
                                                        CustomExercises::firstID)
                                                 .fetchOnly(&Training::exerciseID)))
        usedIDs.push_back(session->exerciseID());
    usedIDs.push_back(highestGivenID);

    CustomExercisePlan plan;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const HistoryArchive::CustomExercise& entry = entries[i];
        if (const auto local = createdIndex.find(keys[i]); local != createdIndex.end()) {
            ++plan.count.skipped;
            if (local->second != entry.exerciseID) plan.idMap[entry.exerciseID] = local->second;
            continue;
        }
        Bytes json = entry.json;
        Exercise exercise = CustomExercises::decode(textOf(json));
        // The record carries its JSON's id, which a hand-made file may give apart from the entry's:
        // either being taken renumbers it, so that ids stay unique. A built-in exercise's id is
        // never a custom one's.
        const auto used = [&](std::int64_t id) {
            return id < CustomExercises::firstID || id <= highestGivenID || std::ranges::find(usedIDs, id) != usedIDs.end();
        };
        if (used(entry.exerciseID) || used(exercise.id)) {
            const auto next = CustomExercises::nextID(usedIDs);
            if (!next)
                throw DatabaseError(
                    fmt::format("There is no free id for the custom exercise of the history file's "
                                "customExercises entry {}.",
                                i + 1));
            exercise.id = *next;
            exercise.key = CustomExercises::key(*next);
            const std::string encoded = CustomExercises::encode(exercise);
            json.assign(encoded.begin(), encoded.end());
            plan.idMap[entry.exerciseID] = *next;
        }
        usedIDs.push_back(exercise.id);
        createdIndex[keys[i]] = exercise.id;
        plan.added.push_back({exercise.id, std::move(json), entry.created, entry.updated});
        ++plan.count.added;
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

HistoryArchive::ImportSummary HistoryArchive::importRecords(ModelContext& into, std::int64_t highestGivenID) const {
    for (const CustomExercise& entry : customExercises) CustomExercises::decode(textOf(entry.json));

    const std::unique_ptr<ModelContext> context = into.freshContext();
    const auto newLungTests = newEntries<LungTestRecord>(*context, "a lung test", lungTests, "lungTests");
    const CustomExercisePlan exercises = planCustomExercises(*context, customExercises, highestGivenID);
    const auto newTraining = newEntries<TrainingRecord>(*context, "a training session", training, "training");
    const auto newApnea = newEntries<ApneaRecord>(*context, "an apnea test", apnea, "apnea");
    const auto newTire = newEntries<TIRERecord>(*context, "a TIRE test", tire, "tire");

    const auto unchanged = [](auto&) {};
    insertNew(*context, lungTests, newLungTests, unchanged);
    for (const auto& values : exercises.added)
        context->insert(std::make_shared<CustomExerciseRecord>(values));
    insertNew(*context, training, newTraining, [&](Training& values) {
        if (const auto local = exercises.idMap.find(values.exerciseID); local != exercises.idMap.end())
            values.exerciseID = local->second;
    });
    insertNew(*context, apnea, newApnea, unchanged);
    insertNew(*context, tire, newTire, unchanged);
    context->save();

    ImportSummary summary;
    summary.lungTests = newLungTests.count;
    summary.training = newTraining.count;
    summary.apnea = newApnea.count;
    summary.tire = newTire.count;
    summary.customExercises = exercises.count;
    return summary;
}

}  // namespace ventaro
