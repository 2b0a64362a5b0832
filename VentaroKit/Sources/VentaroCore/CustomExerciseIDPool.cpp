/*
 * Two cursors move up through one shared set of taken ids: above_ starts past the largest id in
 * use, lowest_ at firstID. take() tries above_ first and turns to lowest_ once above_ has passed
 * lastID. Ids enter used_ and are not removed, so neither cursor ever needs to step back.
 */
#include "VentaroCore/CustomExerciseIDPool.h"

#include <algorithm>

#include "VentaroCore/CustomExercises.h"

namespace ventaro {

namespace {

bool inRange(std::int64_t id) {
    return id >= CustomExercises::firstID && id <= CustomExercises::lastID;
}

}  // namespace

CustomExerciseIDPool::CustomExerciseIDPool(std::span<const std::int64_t> used)
    : above_(CustomExercises::firstID), lowest_(CustomExercises::firstID) {
    for (const std::int64_t id : used) use(id);
}

void CustomExerciseIDPool::use(std::int64_t id) {
    if (!inRange(id)) return;
    used_.insert(id);
    above_ = std::max(above_, id + 1);  // lastID + 1 still fits
}

void CustomExerciseIDPool::reserve(std::int64_t id) {
    if (inRange(id)) used_.insert(id);
}

std::optional<std::int64_t> CustomExerciseIDPool::take() {
    if (auto id = firstFreeFrom(above_)) return id;
    return firstFreeFrom(lowest_);
}

// Each candidate is passed over once in the pool's life, so handing out many ids stays linear.
std::optional<std::int64_t> CustomExerciseIDPool::firstFreeFrom(std::int64_t& candidate) {
    while (candidate <= CustomExercises::lastID && used_.contains(candidate)) ++candidate;
    if (candidate > CustomExercises::lastID) return std::nullopt;
    used_.insert(candidate);
    // The cursor ends one past the id returned, at most lastID + 1, which reads as exhausted next
    // time.
    return candidate++;
}

}  // namespace ventaro
