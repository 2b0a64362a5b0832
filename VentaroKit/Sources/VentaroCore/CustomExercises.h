#pragma once

// Rules shared by everything that handles user-built exercises: their ids and keys, their stored
// JSON, the builder's option lists and its session-length text.

#include <array>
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

// One above the largest user-built id given, at least firstID; absent when that largest id is
// already the largest 64-bit integer.
std::optional<std::int64_t> nextID(std::span<const std::int64_t> ids);

std::string key(std::int64_t id);  // "custom_9000000"

// Compact JSON with every object's keys sorted. Throws EncodingError.
std::string encode(const Exercise& exercise);

// The stored JSON read strictly; the origin is always `custom`. Throws DecodingError.
Exercise decode(std::string_view bytes);

// Whole minutes separated by commas or blanks, to distinct seconds in ascending order; absent for
// an empty list, a piece that is not a positive whole number, or seconds beyond 64 bits.
std::optional<std::vector<std::int64_t>> parseMinutes(std::string_view text);

// Minutes, with one decimal when not whole, joined by ", ".
std::string minutesText(std::span<const std::int64_t> seconds);

}  // namespace ventaro::CustomExercises
