/*
 * Assembles the built-in exercises from a JSON resource and from lists built in code. The first
 * call of all() pulls in the resource through ventaroLegacy(), and lookups by id then scan that
 * list in order. The lists are function-local statics, so a change to the file shows only after a
 * restart.
 */
#include "VentaroCore/ExerciseCatalog.h"

#include <fstream>
#include <sstream>

#include "VentaroCore/ResourceBundle.h"

namespace ventaro::ExerciseCatalog {

std::vector<Exercise> decodeLegacy(std::string_view bytes) {
    try {
        const Json list = json::parse(bytes);
        json::requireArray(list, "exercises");
        std::vector<Exercise> exercises;
        exercises.reserve(list.size());
        for (const Json& element : list) exercises.push_back(Exercise::fromJson(element));
        return exercises;
    } catch (const DecodingError&) {
        // One bad element drops the whole list, including the exercises decoded before it.
        return {};
    }
}

std::vector<Exercise> readLegacy(const std::filesystem::path& bundle) {
    std::ifstream file(bundle / "exercises.json", std::ios::binary);
    if (!file) return {};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) return {};
    return decodeLegacy(std::move(bytes).str());
}

const std::vector<Exercise>& ventaroLegacy() {
    static const std::vector<Exercise> exercises = readLegacy(ResourceBundle::folder());
    return exercises;
}

const std::vector<Exercise>& all() {
    static const std::vector<Exercise> exercises = [] {
        std::vector<Exercise> list{inspiratoryFoundation()};
        // The order decides lookups: were an id to occur twice, exercise() would return the
        // earlier one.
        for (const std::vector<Exercise>* part : {&ventaroLegacy(), &recreated(), &added()})
            list.insert(list.end(), part->begin(), part->end());
        return list;
    }();
    return exercises;
}

std::optional<Exercise> exercise(std::int64_t id) {
    for (const Exercise& candidate : all())
        if (candidate.id == id) return candidate;
    return std::nullopt;
}

const std::vector<UnavailableExercise>& unavailable() {
    static const std::vector<UnavailableExercise> none;
    return none;
}

}  // namespace ventaro::ExerciseCatalog
