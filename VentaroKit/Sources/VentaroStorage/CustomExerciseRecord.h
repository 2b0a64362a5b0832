#pragma once

// One exercise that the user built, kept as its stored JSON; every read of `exercise()` decodes
// it again. `created` stays fixed; `updated` moves on with each saved edit.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "VentaroCore/Date.h"
#include "VentaroCore/Exercise.h"
#include "VentaroStorage/PersistentModel.h"
#include "VentaroStorage/Schema.h"

namespace ventaro {

struct CustomExerciseRecordValues {
    std::int64_t exerciseID = 0;
    Bytes json;
    Date created;
    Date updated;

    friend bool operator==(const CustomExerciseRecordValues&, const CustomExerciseRecordValues&) = default;
};

class CustomExerciseRecord : public PersistentModel<CustomExerciseRecord, CustomExerciseRecordValues> {
public:
    static constexpr std::string_view entityName = "CustomExerciseRecord";
    static const std::vector<StoredProperty<Values>>& schemaMetadata();
    // No two exercises have one id.
    static constexpr std::string_view exerciseIDIndex = "CustomExerciseRecordExerciseID";
    static std::vector<IndexDescription> indexes();

    // `created` and `updated` are both `now`. Throws EncodingError when the exercise cannot be
    // written as JSON; then there is no record.
    explicit CustomExerciseRecord(const Exercise& exercise, Date now = Date::now());
    // Wraps values that the database already holds.
    explicit CustomExerciseRecord(Values backingData) : PersistentModel(std::move(backingData)) {}

    // The stored exercise, its origin always custom; absent when the JSON is not an exercise.
    std::optional<Exercise> exercise() const;

    // Stores the edited exercise and the time of the edit; the id and the creation time stay,
    // whatever id the exercise carries. Throws EncodingError and then changes nothing.
    void update(const Exercise& exercise, Date now = Date::now());

    std::int64_t exerciseID() const { return get(&Values::exerciseID); }
    const Bytes& json() const { return get(&Values::json); }
    Date created() const { return get(&Values::created); }
    Date updated() const { return get(&Values::updated); }

    void setExerciseID(std::int64_t value) { set(&Values::exerciseID, value); }
    void setJson(Bytes value) { set(&Values::json, std::move(value)); }
    void setCreated(Date value) { set(&Values::created, value); }
    void setUpdated(Date value) { set(&Values::updated, value); }
};

}  // namespace ventaro
