/*
 * Gathers the five record types into one entity list, combines the list with the version into a
 * schema, and opens a container on that schema.
 */
#include "VentaroStorage/VentaroStorage.h"

#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/RecordTable.h"
#include "VentaroStorage/StoreLocation.h"
#include "VentaroStorage/TIRERecord.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro::VentaroStorage {

const std::vector<EntityDescription>& models() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing.
    static const std::vector<EntityDescription> list{
        RecordTable<LungTestRecord>::entity(), RecordTable<TrainingRecord>::entity(),
        RecordTable<ApneaRecord>::entity(),    RecordTable<CustomExerciseRecord>::entity(),
        RecordTable<TIRERecord>::entity(),
    };
    return list;
}

Schema schema() {
    // The version is a string_view, which does not convert to std::string implicitly, hence the
    // explicit copy.
    return {std::string(schemaVersion), models()};
}

ModelContainer container(bool inMemory, const std::optional<std::string>& appGroup, bool readOnly) {
    ModelConfiguration configuration;
    configuration.isStoredInMemoryOnly = inMemory;
    configuration.allowsSave = !readOnly;
    configuration.groupContainer = appGroup;
    // An in-memory database has no file, so the store location is not even looked up for it.
    if (!inMemory) configuration.url = storeLocation::storeFile(appGroup);
    return ModelContainer(schema(), std::move(configuration));
}

std::string openFailureMessage(const std::exception& error) {
    return std::string("Could not open the history database: ") + error.what();
}

}  // namespace ventaro::VentaroStorage
