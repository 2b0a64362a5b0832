#pragma once

// Rules shared by everything that handles user-built exercises: their ids and keys, their stored
// JSON, the builder's option lists and its session-length text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/Exercise.h"

namespace ventaro::CustomExercises {

// Built-in exercises all have smaller ids.
inline constexpr std::int64_t firstID = 9'000'000;
// The largest id this device gives: the largest integer that a reader holding JSON numbers as
// doubles still reads exactly. Larger ids come only from files, which the import renumbers.
inline constexpr std::int64_t lastID = 9'007'199'254'740'991;
// The largest id an imported exercise keeps: the upper half of the range stays for this device's
// builder, so that no file can use it up.
inline constexpr std::int64_t lastImportedID = lastID / 2;
// The longest name the builder takes, in user-perceived characters; imported names are cut to it.
inline constexpr std::size_t nameLimit = 60;
// And in UTF-8 bytes: as many as that many characters of one code point each take. A character
// may carry any number of combining marks, so a count alone bounds nothing.
inline constexpr std::size_t nameBytesLimit = 4 * nameLimit;
// The longest description, chapter title, origin note or phase instruction an imported exercise
// keeps, in UTF-8 bytes: far more than anyone writes, far less than a file may hold.
inline constexpr std::size_t textBytesLimit = 4096;

inline constexpr std::array displays = {
    Exercise::Display::graph,         Exercise::Display::circle, Exercise::Display::spirometer,
    Exercise::Display::followTheLine, Exercise::Display::bar,    Exercise::Display::circularRepetition,
};
inline constexpr std::array ventilations = {
    Exercise::Ventilation::normal,  Exercise::Ventilation::pressureLevel, Exercise::Ventilation::hold,
    Exercise::Ventilation::free,    Exercise::Ventilation::hyper,         Exercise::Ventilation::maximal,
    Exercise::Ventilation::passive, Exercise::Ventilation::squeeze,
};
inline constexpr std::array directions = {
    Exercise::Direction::in,
    Exercise::Direction::out,
    Exercise::Direction::undefined,
};

bool isCustom(std::int64_t id);

// One above the largest of these ids from firstID to lastID, at least firstID; once that largest
// is lastID, the lowest id of the range that is not among them; absent only when every one is.
// Ids beyond lastID take no part, so that no file can use up the range.
std::optional<std::int64_t> nextID(std::span<const std::int64_t> ids);

std::string key(std::int64_t id);  // "custom_9000000"

// Compact JSON with every object's keys sorted. Throws EncodingError.
std::string encode(const Exercise& exercise);

// The stored JSON read strictly; the origin is always `custom`. Throws DecodingError.
Exercise decode(std::string_view bytes);

// The name cut to nameLimit characters within nameBytesLimit bytes, never cutting a character apart,
// except a first character that alone passes the bytes: the code points of it that fit keep the
// name recognisable where nothing would leave a blank title.
std::string cappedName(std::string_view name);
// Cuts the exercise's name as cappedName does and its other texts to textBytesLimit bytes: a file
// may hold texts of megabytes that every screen showing them would lay out. Whether any was cut.
bool capTexts(Exercise& exercise);

// Whole minutes separated by commas or blanks, to distinct seconds in ascending order; absent for
// an empty list, a piece that is not a positive whole number, or seconds beyond 64 bits.
std::optional<std::vector<std::int64_t>> parseMinutes(std::string_view text);

// Minutes, with one decimal when not whole, joined by ", ".
std::string minutesText(std::span<const std::int64_t> seconds);

}  // namespace ventaro::CustomExercises
