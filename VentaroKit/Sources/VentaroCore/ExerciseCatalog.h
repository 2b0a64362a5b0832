#pragma once

// The built-in exercises the app offers: the classic exercises of the resource bundle and the
// exercises built in code, assembled once per process and only read afterwards. Everything that
// stores or links to an exercise by id finds it again here. User-built exercises are not part of it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "VentaroCore/Exercise.h"
#include "VentaroCore/UnavailableExercise.h"

namespace ventaro::ExerciseCatalog {

// Built in code.
const Exercise& inspiratoryFoundation();   // 2100012
const std::vector<Exercise>& added();      // 3000001 … 3000006
const Exercise& co2Table();                // 3000004
const Exercise& o2Table();                 // 3000005
const Exercise& recoveryBreathing();       // 3000006
const std::vector<Exercise>& recreated();  // 3100001 … 3100009

// The classic exercises of this process's resource bundle; empty when the resource is missing or
// unusable.
const std::vector<Exercise>& ventaroLegacy();

// Inspiratory foundation, the classic exercises, the recreated ones, then the added ones.
const std::vector<Exercise>& all();

// The first exercise of all() with that id.
std::optional<Exercise> exercise(std::int64_t id);

const std::vector<UnavailableExercise>& unavailable();  // empty
inline constexpr VentaroApps appsForPlayable = VentaroApps::both;

// The resource's exercise list: a JSON array of exercises. Anything else gives an empty list.
std::vector<Exercise> decodeLegacy(std::string_view bytes);
// decodeLegacy of "exercises.json" in a bundle folder; a missing or unreadable file gives an empty list.
std::vector<Exercise> readLegacy(const std::filesystem::path& bundle);

}  // namespace ventaro::ExerciseCatalog
