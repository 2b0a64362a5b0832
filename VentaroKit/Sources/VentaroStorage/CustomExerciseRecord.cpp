/*
 * Turns an exercise into JSON bytes for storage and back, and lists the stored properties and the
 * index of the record. The constructor and update both encode through one helper, and exercise()
 * decodes the bytes again.
 */
#include "VentaroStorage/CustomExerciseRecord.h"

#include <string>

#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/Json.h"

namespace ventaro {

namespace {
Bytes encoded(const Exercise& exercise) {
    const std::string text = CustomExercises::encode(exercise);
    return Bytes(text.begin(), text.end());
}
}  // namespace

const std::vector<StoredProperty<CustomExerciseRecordValues>>& CustomExerciseRecord::schemaMetadata() {
    using V = CustomExerciseRecordValues;
    // Built once, on the first call. Fetch descriptors look up a member pointer here to find its
    // stored property.
    static const std::vector<StoredProperty<V>> properties{
        {"exerciseID", &V::exerciseID},
        {"json", &V::json},
        {"created", &V::created},
        {"updated", &V::updated},
    };
    return properties;
}

std::vector<IndexDescription> CustomExerciseRecord::indexes() {
    using V = CustomExerciseRecordValues;
    return {IndexDescription::of(exerciseIDIndex,
                                 FetchDescriptor<CustomExerciseRecord>().sortBy(&V::exerciseID), true)};
}

CustomExerciseRecord::CustomExerciseRecord(const Exercise& exercise, Date now)
    : PersistentModel(Values{exercise.id, encoded(exercise), now, now}) {}

std::optional<Exercise> CustomExerciseRecord::exercise() const {
    const Bytes& bytes = json();
    try {
        // The view reads the record's own bytes without a copy. Only a DecodingError becomes an
        // absent result; other exceptions pass through.
        return CustomExercises::decode(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

void CustomExerciseRecord::update(const Exercise& exercise, Date now) {
    // Encoding can throw, so it finishes before the first setter runs.
    Bytes bytes = encoded(exercise);
    setJson(std::move(bytes));
    setUpdated(now);
}

}  // namespace ventaro
