/*
 * Finds a focus by linear scan and returns a copy, so the result does not depend on the category's
 * lifetime.
 */
#include "VentaroCore/SportCategory.h"

namespace ventaro {

std::optional<SportFocus> SportCategory::focus(std::optional<std::string_view> focusID) const {
    if (focuses.empty()) return std::nullopt;
    if (focusID) {
        for (const SportFocus& candidate : focuses)
            if (candidate.id == *focusID) return candidate;
    }
    return focuses.front();
}

}  // namespace ventaro
