#pragma once

// Appends the bytes of `items` items to a byte vector a chunk at a time, through a buffer that stays
// in the cache, so that the vector's storage is only reserved and written once: sizing it first
// would zero all of it, which for a large output costs as much as a copy. `fill(first, count, out)`
// writes the bytes of items first … first + count − 1 to `out` and returns false to stop; then
// appendInChunks returns false, with the chunks before it appended.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ventaro {

template <std::size_t itemsPerChunk, std::size_t bytesPerItem, class Fill>
bool appendInChunks(std::vector<std::uint8_t>& bytes, std::size_t items, Fill&& fill) {
    std::array<std::uint8_t, itemsPerChunk * bytesPerItem> buffer;
    for (std::size_t first = 0; first < items; first += itemsPerChunk) {
        const std::size_t count = std::min(itemsPerChunk, items - first);
        if (!fill(first, count, buffer.data())) return false;
        bytes.insert(bytes.end(), buffer.data(), buffer.data() + count * bytesPerItem);
    }
    return true;
}

}  // namespace ventaro
