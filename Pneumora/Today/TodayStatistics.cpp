/*
 * Reads the date and length of each training session, reduces them to streaks, a count and a
 * total, and words these as titled tiles. load does the reading, and tiles formats the result
 * through duration without touching the database, so default statistics can be shown too.
 */
#include "Pneumora/Today/TodayStatistics.h"

#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/Streak.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro {

TodayStatistics TodayStatistics::load(ModelContext& context, Date now, const Calendar& calendar) {
    using Values = TrainingRecord::Values;
    FetchDescriptor<TrainingRecord> all;
    all.sortBy(&Values::date, SortOrder::reverse);
    // Two columns of every session, without a record made for each.
    const auto records = context.fetchColumns(all, &Values::date, &Values::totalTime);
    std::vector<Date> dates;
    dates.reserve(records.size());
    TodayStatistics statistics;
    // One pass collects the dates for both streak counts and adds up the time; with no sessions
    // everything stays zero.
    for (const auto& [date, totalTime] : records) {
        dates.push_back(date);
        statistics.timeTrained += totalTime;
    }
    statistics.currentStreak = Streak::current(dates, now, calendar);
    statistics.longestStreak = Streak::longest(dates, calendar);
    statistics.sessions = static_cast<std::int64_t>(records.size());
    return statistics;
}

std::vector<TodayStatistics::Tile> TodayStatistics::tiles() const {
    return {
        {"Current streak", std::to_string(currentStreak) + " days"},
        {"Longest streak", std::to_string(longestStreak) + " days"},
        {"Sessions", std::to_string(sessions)},
        {"Time trained", duration(timeTrained)},
    };
}

std::string TodayStatistics::duration(double seconds) {
    // Part minutes are dropped: 2699 s is 44.98 minutes and gives 44. NaN and values too large for
    // the integer come back empty and show a dash, as negative minutes do.
    const auto minutes = checkedCast<std::int64_t>(seconds / 60);
    if (!minutes || *minutes < 0) return "–";
    const std::int64_t hours = *minutes / 60;
    const std::int64_t rest = *minutes % 60;
    // Under an hour the minutes are written even when zero, so the text is never empty.
    if (hours == 0) return std::to_string(rest) + "m";
    // 3900 s is 65 minutes, split into 1 and 5 for "1h 5m"; 7200 s leaves no rest and gives "2h".
    return std::to_string(hours) + "h" + (rest == 0 ? "" : " " + std::to_string(rest) + "m");
}

}  // namespace ventaro
