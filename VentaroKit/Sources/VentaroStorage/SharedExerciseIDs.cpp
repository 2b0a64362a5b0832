/*
 * Gives a new id to each custom exercise record whose id an earlier record already has. renumber
 * loads the exercises, fills a pool with the ids in use, then walks the rows and writes back only
 * those it changes. Training records are read but not changed, so their sessions stay with the
 * exercise that keeps the id.
 */
#include "VentaroStorage/SharedExerciseIDs.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "VentaroCore/CustomExerciseIDPool.h"
#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/Json.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/RecordTable.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro::sharedExerciseIDs {

namespace {
// Ids found only in sessions count as well; handing one out would attach those old sessions to the
// renumbered exercise.
std::vector<std::int64_t> idsInUse(SqliteConnection& connection,
                                   const std::vector<std::pair<std::int64_t, CustomExerciseRecord::Values>>& exercises) {
    std::vector<std::int64_t> ids;
    for (const auto& [row, values] : exercises) ids.push_back(values.exerciseID);
    using Training = TrainingRecord::Values;
    const auto sessions = RecordTable<TrainingRecord>::selectColumns(
        connection,
        FetchDescriptor<TrainingRecord>()
            .where(&Training::exerciseID, Comparison::greaterOrEqual, CustomExercises::firstID)
            .request(),
        &Training::exerciseID);
    for (const auto& [row, id] : sessions) ids.push_back(std::get<0>(id));
    return ids;
}

// The JSON with the new id and key; unchanged when it is not an exercise (the record cannot be
// read either way).
Bytes renumbered(const Bytes& json, std::int64_t id) {
    try {
        Exercise exercise =
            CustomExercises::decode(std::string_view(reinterpret_cast<const char*>(json.data()), json.size()));
        // The id and the key derived from it change together, so that the two agree in the JSON.
        exercise.id = id;
        exercise.key = CustomExercises::key(id);
        const std::string encoded = CustomExercises::encode(exercise);
        return Bytes(encoded.begin(), encoded.end());
    } catch (const DecodingError&) {
        return json;
    } catch (const EncodingError&) {
        return json;
    }
}
}  // namespace

void renumber(SqliteConnection& connection) {
    // In save order, so that the exercise saved first keeps the id.
    auto exercises = RecordTable<CustomExerciseRecord>::select(connection, FetchRequest{});
    CustomExerciseIDPool pool(idsInUse(connection, exercises));
    std::unordered_set<std::int64_t> seen;
    for (auto& [row, values] : exercises) {
        // insert reports false for an id already seen. With ids A, A, B only the second row goes
        // on to take a new one.
        if (seen.insert(values.exerciseID).second) continue;
        const auto id = pool.take();
        if (!id) throw DatabaseError("There is no free id for an exercise of yours that shares its id with another.");
        values.exerciseID = *id;
        // The id is stored both as a column and inside the JSON, so both are renewed before the
        // row is written.
        values.json = renumbered(values.json, *id);
        seen.insert(*id);
        RecordTable<CustomExerciseRecord>::operations().update(connection, CustomExerciseRecord(values), row);
    }
}

}  // namespace ventaro::sharedExerciseIDs
