#pragma once

// The database's identity of a saved record: its record type and its row.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace ventaro {

struct PersistentIdentifier {
    std::string_view entityName;  // one of the record types' static names
    std::int64_t rowID = 0;

    friend bool operator==(const PersistentIdentifier&, const PersistentIdentifier&) = default;
};

}  // namespace ventaro

template <>
struct std::hash<ventaro::PersistentIdentifier> {
    std::size_t operator()(const ventaro::PersistentIdentifier& id) const noexcept {
        const std::size_t h = std::hash<std::string_view>{}(id.entityName);
        return h ^ (std::hash<std::int64_t>{}(id.rowID) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};
