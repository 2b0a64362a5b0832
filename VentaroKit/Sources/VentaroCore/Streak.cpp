#include "VentaroCore/Streak.h"

#include <algorithm>
#include <set>

namespace ventaro::Streak {

namespace {

// Calendar days are numbered consecutively, so the day before is one less: calendar arithmetic,
// whatever the length of the days in between.
std::set<std::int64_t> trainingDays(std::span<const Date> sessionDates, const Calendar& calendar) {
    std::set<std::int64_t> days;
    for (Date date : sessionDates)
        if (const std::optional<std::int64_t> day = calendar.day(date)) days.insert(*day);
    return days;
}

}  // namespace

std::int64_t current(std::span<const Date> sessionDates, Date now, const Calendar& calendar) {
    const std::set<std::int64_t> days = trainingDays(sessionDates, calendar);
    const std::optional<std::int64_t> today = calendar.day(now);
    if (!today) return 0;
    std::int64_t cursor = days.contains(*today) ? *today : *today - 1;
    std::int64_t count = 0;
    while (days.contains(cursor)) {
        ++count;
        --cursor;
    }
    return count;
}

std::int64_t longest(std::span<const Date> sessionDates, const Calendar& calendar) {
    std::int64_t best = 0;
    std::int64_t run = 0;
    std::optional<std::int64_t> previous;
    for (std::int64_t day : trainingDays(sessionDates, calendar)) {  // ascending
        run = previous && day == *previous + 1 ? run + 1 : 1;
        best = std::max(best, run);
        previous = day;
    }
    return best;
}

}  // namespace ventaro::Streak
