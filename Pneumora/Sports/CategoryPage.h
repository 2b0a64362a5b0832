#pragma once

// What a program page shows, worked out from the catalog: the focus on show, the picker that
// chooses it, its origin badge, the week strip with today's done marks and the suggestions by
// purpose. Plain values; the page's view models hand them to QML.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Pneumora/Training/TrainingCatalog.h"
#include "VentaroCore/SportCategory.h"

namespace ventaro::CategoryPage {

enum class Picker { none, segmented, menu };

using Badge = TrainingCatalog::Badge;

struct PlanEntry {
    PlanItem item;
    std::string name;    // the exercise's, or "?" when the catalog lacks it
    std::string detail;  // minutes and level
    bool done = false;   // only ever on today's card
};

struct DayCard {
    std::string label;  // "Today" or the weekday's short name
    bool isToday = false;
    std::vector<PlanEntry> entries;  // none on a rest day
};

struct SuggestionEntry {
    std::string heading;  // the purpose's name on the first suggestion of each purpose, else empty
    Suggestion suggestion;
    std::string name;  // the exercise's, or "?"
};

inline constexpr std::string_view freedivingID = "freediving";

Picker picker(std::size_t focusCount);
// "Classic" for a focus that follows a classic program, else "Added here".
Badge badge(ExerciseOrigin origin);

// Seven cards, Monday first; a day beyond the end of the week is a rest day.
std::vector<DayCard> week(const SportFocus& focus, std::optional<int> today,
                          const std::set<std::int64_t>& trainedToday);

// The focus's suggestions grouped by purpose, purposes in their fixed order, catalog order within.
std::vector<SuggestionEntry> suggestions(const SportFocus& focus);

}  // namespace ventaro::CategoryPage
