/*
 * Keeps defaults in a map, where an absent key reads as nothing and removing it does nothing.
 */
#include "VentaroPlatform/InMemoryDefaults.h"

namespace ventaro {

std::optional<DefaultsValue> InMemoryDefaults::value(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void InMemoryDefaults::remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

// Replaces an earlier value, even one of another type.
void InMemoryDefaults::store(std::string_view key, DefaultsValue value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace ventaro
