#pragma once

// Hands out ids for the user's own exercises: one above the largest id in use while the range
// allows, then the lowest ids still free, so that one id at the top of the range (from a file, or
// kept by a session from one) never leaves the user without an id for a new exercise.

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>

namespace ventaro {

class CustomExerciseIDPool {
public:
    // Ids outside the custom range take no part.
    explicit CustomExerciseIDPool(std::span<const std::int64_t> used);

    // In use from now on, as those given at the start: new ids come from above it.
    void use(std::int64_t id);
    // Never handed out, without moving where the ids above the largest start.
    void reserve(std::int64_t id);
    // A free id, in use from now on; absent when every id of the range is in use.
    std::optional<std::int64_t> take();

private:
    std::optional<std::int64_t> firstFreeFrom(std::int64_t& candidate);

    std::unordered_set<std::int64_t> used_;
    std::int64_t above_;   // where the ids above the largest in use start
    std::int64_t lowest_;  // where the search for a free id below them goes on
};

}  // namespace ventaro
