#pragma once

// Picks the session to compare with: the latest item dated strictly before a moment.

#include <optional>
#include <ranges>

#include "VentaroCore/Date.h"

namespace ventaro::PreviousSession {

// Among items sharing the latest date the first in the list wins; absent when none is earlier.
template <std::ranges::input_range Items, class DateOf>
std::optional<std::ranges::range_value_t<Items>> latest(const Items& items, Date moment, DateOf dateOf) {
    std::optional<std::ranges::range_value_t<Items>> found;
    std::optional<Date> foundDate;
    for (const auto& item : items) {
        const Date date = dateOf(item);
        if (date < moment && (!foundDate || date > *foundDate)) {
            found = item;
            foundDate = date;
        }
    }
    return found;
}

}  // namespace ventaro::PreviousSession
