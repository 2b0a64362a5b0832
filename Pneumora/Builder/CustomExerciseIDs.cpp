#include "Pneumora/Builder/CustomExerciseIDs.h"

#include <vector>

#include "VentaroCore/CustomExercises.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro::CustomExerciseIDs {

std::int64_t highestGiven(const Defaults& standardDefaults) {
    // Missing or of another kind: it takes no part.
    return standardDefaults.integer(highestKey).value_or(0);
}

std::optional<std::int64_t> next(ModelContext& history, const Defaults& standardDefaults) {
    std::vector<std::int64_t> ids;
    for (const auto& record : history.fetch<CustomExerciseRecord>()) ids.push_back(record->exerciseID());
    const auto sessions = history.fetch(FetchDescriptor<TrainingRecord>().where(
        &TrainingRecord::Values::exerciseID, Comparison::greaterOrEqual, CustomExercises::firstID));
    for (const auto& record : sessions) ids.push_back(record->exerciseID());
    ids.push_back(highestGiven(standardDefaults));
    return CustomExercises::nextID(ids);
}

void remember(std::int64_t id, Defaults& standardDefaults) {
    // An id from below the top of the range, once that is reached, is not the highest.
    if (id > highestGiven(standardDefaults)) standardDefaults.set(highestKey, id);
}

}  // namespace ventaro::CustomExerciseIDs
