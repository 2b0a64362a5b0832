#pragma once

// The built-in training programs: 28 sport and well-being categories, each with its focuses,
// suggestions and planned weeks. Constant data, built once on first use.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/SportCategory.h"

namespace ventaro::SportCatalog {

const SportCategory& freediving();
const std::vector<SportCategory>& sports();     // the other sports, in catalog order
const std::vector<SportCategory>& wellbeing();  // in catalog order

// Every category, sorted by name (byte-wise, stable).
const std::vector<SportCategory>& all();

// Weeks shared by several focuses.
const PlanWeek& enduranceWeek();
const PlanWeek& teamWeek();
const PlanWeek& racketWeek();
const std::vector<SportFocus>& golfFocuses();

// The first week of each classic program, by program key.
const std::map<std::string, PlanWeek, std::less<>>& legacyWeeks();

// The first category of all() with exactly that id.
std::optional<SportCategory> category(std::string_view id);

}  // namespace ventaro::SportCatalog
