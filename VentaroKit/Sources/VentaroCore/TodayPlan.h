#pragma once

// The sessions that today's day of each pinned program week plans.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "VentaroCore/Calendar.h"
#include "VentaroCore/Date.h"
#include "VentaroCore/SportCategory.h"

namespace ventaro {

struct TodaySession {
    SportCategory category;  // whose week plans the session
    PlanItem item;

    friend bool operator==(const TodaySession&, const TodaySession&) = default;
};

namespace TodayPlan {

// The day's place in a program week, Monday 0 to Sunday 6; absent for a date the calendar cannot place.
std::optional<int> weekdayIndex(Date date, const Calendar& calendar);

// The items of the date's week day for every pinned category, in pin order, each from the focus
// chosen for its category (the first focus when none is chosen or the chosen one is gone). Unknown
// ids, categories without focuses and weeks without that day contribute nothing.
std::vector<TodaySession> sessions(std::span<const std::string> pinnedCategoryIDs,
                                   const std::map<std::string, std::string>& focusByCategory, Date date,
                                   const Calendar& calendar);

}  // namespace TodayPlan

}  // namespace ventaro
