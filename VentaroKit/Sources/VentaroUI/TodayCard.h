#pragma once

// The sessions that the pinned programs plan for today, each marked done once an exercise with its
// id was trained today, and the short weekday names of a program week.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/Calendar.h"
#include "VentaroCore/TodayPlan.h"
#include "VentaroStorage/ModelContext.h"

namespace ventaro {

// Monday first, as a program week counts its days.
inline constexpr std::array<std::string_view, 7> planWeekdayNames = {"Mon", "Tue", "Wed", "Thu",
                                                                     "Fri", "Sat", "Sun"};

struct TodayCardRow {
    TodaySession session;
    std::string name;     // the exercise's, or "?" when the catalog lacks it
    std::string detail;   // the item's minutes and level
    std::string caption;  // the narrow layout's line: category name and detail
    bool done = false;
    std::string symbol;   // a checkmark when done, else the category's symbol
    std::string button;   // "Again" when done, else "Start"
};

struct TodayCardContent {
    enum class State { noPins, restDay, sessions };

    State state = State::noPins;
    std::string message;  // for the first two states
    std::vector<TodayCardRow> rows;
};

namespace TodayCard {

inline constexpr std::string_view restDayText = "A rest day for your pinned sports.";

// The exercise ids of the training records dated today by the calendar. Throws DatabaseError.
std::set<std::int64_t> exercisesTrainedToday(ModelContext& context, Date now, const Calendar& calendar);

// One row per session, in plan order.
std::vector<TodayCardRow> rows(std::span<const TodaySession> sessions, const std::set<std::int64_t>& trainedToday);

TodayCardContent content(std::span<const std::string> pinned, const std::map<std::string, std::string>& focus,
                         Date now, const Calendar& calendar, const std::set<std::int64_t>& trainedToday,
                         std::string_view pinHint);

}  // namespace TodayCard

}  // namespace ventaro
