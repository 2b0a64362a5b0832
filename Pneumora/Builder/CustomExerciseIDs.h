#pragma once

// The id of a new exercise of the user's own: one above every custom id still in use on this
// device (by a stored exercise or a saved session) and above the highest one ever handed out,
// which the standard defaults remember, so an id is never given twice even after its exercise was
// deleted. Once the top of the range is in use (an id kept from a file), the lowest free id.

#include <cstdint>
#include <optional>
#include <string_view>

#include "VentaroPlatform/Defaults.h"
#include "VentaroStorage/ModelContext.h"

namespace ventaro::CustomExerciseIDs {

inline constexpr std::string_view highestKey = "ventaro.highestCustomExerciseID";

// The highest id handed out; 0 when none is remembered or the entry holds another kind of value.
std::int64_t highestGiven(const Defaults& standardDefaults);

// Once the top of the range is in use, the lowest free id; absent only when every id of the range
// is in use. Throws DatabaseError when the history cannot be read.
std::optional<std::int64_t> next(ModelContext& history, const Defaults& standardDefaults);

// Remembers an id handed out, when it is the highest yet. Throws when the defaults cannot keep it.
void remember(std::int64_t id, Defaults& standardDefaults);

}  // namespace ventaro::CustomExerciseIDs
