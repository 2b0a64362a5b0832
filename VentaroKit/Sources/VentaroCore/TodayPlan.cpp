/*
 * Finds the date's day in the week and gathers that day's items from the pinned categories,
 * walking the pins in order and skipping those that yield nothing.
 */
#include "VentaroCore/TodayPlan.h"

#include "VentaroCore/SportCatalog.h"

namespace ventaro::TodayPlan {

std::optional<int> weekdayIndex(Date date, const Calendar& calendar) {
    const std::optional<int> weekday = calendar.weekday(date);  // 1 Sunday … 7 Saturday
    if (!weekday) return std::nullopt;
    // Sunday 1 becomes 6 and Monday 2 becomes 7 % 7 = 0.
    return (*weekday + 5) % 7;
}

std::vector<TodaySession> sessions(std::span<const std::string> pinnedCategoryIDs,
                                   const std::map<std::string, std::string>& focusByCategory, Date date,
                                   const Calendar& calendar) {
    std::vector<TodaySession> out;
    const std::optional<int> day = weekdayIndex(date, calendar);
    if (!day) return out;
    for (const std::string& id : pinnedCategoryIDs) {
        const std::optional<SportCategory> category = SportCatalog::category(id);
        if (!category) continue;
        const auto chosen = focusByCategory.find(id);
        // Without a stored choice nullopt goes in, which leaves the default to the category.
        const std::optional<SportFocus> focus = category->focus(
            chosen == focusByCategory.end() ? std::nullopt : std::optional<std::string_view>(chosen->second));
        // The size check keeps the index below inside a week with fewer days.
        if (!focus || static_cast<std::size_t>(*day) >= focus->week.size()) continue;
        for (const PlanItem& item : focus->week[static_cast<std::size_t>(*day)])
            out.push_back({*category, item});
    }
    return out;
}

}  // namespace ventaro::TodayPlan
