#pragma once

// A sport category as the shortcuts name it: its id, name and symbol, copied from the built-in
// catalog, and the query that finds categories by id or by a piece of their name.

#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/SportCategory.h"

namespace ventaro {

struct SportCategoryEntity {
    static constexpr std::string_view typeName = "Sport";

    std::string id;
    std::string name;
    std::string symbol;

    static SportCategoryEntity from(const SportCategory& category);

    friend bool operator==(const SportCategoryEntity&, const SportCategoryEntity&) = default;
};

namespace SportCategoryQuery {

// One entity per known id, in the order of the ids; unknown ids are skipped, repeated ones repeat.
std::vector<SportCategoryEntity> entities(const std::vector<std::string>& ids);
// Every category, in catalog order.
std::vector<SportCategoryEntity> suggestedEntities();
// The categories whose name contains the text, ignoring case, in catalog order.
std::vector<SportCategoryEntity> entities(std::string_view matching);

}  // namespace SportCategoryQuery

}  // namespace ventaro
