#pragma once

// What routing a link looks up. The app entry binds these to the built-in exercise catalog, the
// sport catalog and today's plan for the profile's chosen focus; tests give their own.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VentaroCore/Exercise.h"
#include "VentaroCore/PlanItem.h"

namespace ventaro {

struct LinkTargets {
    // An exercise of the built-in catalog (the user's own exercises are not in it).
    std::function<std::optional<Exercise>(std::int64_t id)> exercise;
    // Whether the sport catalog knows the category.
    std::function<bool(const std::string& id)> isCategory;
    // Today's planned items of that one category, in plan order.
    std::function<std::vector<PlanItem>(const std::string& category)> todaysItems;
};

}  // namespace ventaro
