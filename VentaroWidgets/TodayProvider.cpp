/*
 * Builds the Today entry by joining the plan for the pinned categories with the training history.
 * The one-argument entry() gathers settings, records and calendar, and the longer overload does
 * the work on what it is given. That one makes a single pass over the records for both the streak
 * and the done marks, then turns each planned item into a row through session(). A history that
 * cannot be read counts as an empty one, so the plan still appears.
 */
#include "VentaroWidgets/TodayProvider.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/Streak.h"
#include "VentaroShared/AppGroup.h"
#include "VentaroShared/VentaroLink.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/TrainingRecord.h"
#include "VentaroStorage/VentaroStorage.h"

namespace ventaro::TodayProvider {

TodayEntry entry(Date now) {
    const std::unique_ptr<Defaults> defaults = AppGroup::defaults();
    const ProfileStore profile(*defaults);
    const std::vector<SessionDate> records = sessionDates();
    return entry(now, profile, records, Calendar::current());
}

TodayEntry entry(Date now, const ProfileStore& profile, std::span<const SessionDate> records,
                 const Calendar& calendar) {
    // The day can be absent when the calendar cannot place the moment. The check in the loop then
    // keeps two absent days from comparing equal and marking records as done today.
    const auto today = calendar.day(now);
    std::vector<std::int64_t> done;
    std::vector<Date> dates;
    dates.reserve(records.size());
    for (const SessionDate& record : records) {
        // The streak needs the dates of all records, while the done marks need only today's
        // exercises.
        dates.push_back(record.date);
        if (today && calendar.day(record.date) == today) done.push_back(record.exerciseID);
    }

    TodayEntry result{.date = now, .streak = Streak::current(dates, now, calendar), .sessions = {},
                      .hasPinned = !profile.pinnedCategories().empty()};
    const auto plan = TodayPlan::sessions(profile.pinnedCategories(), profile.focusByCategory(), now, calendar);
    // The index becomes the row's id, so ids follow the plan's order from 0.
    for (std::size_t i = 0; i < plan.size(); ++i)
        result.sessions.push_back(session(static_cast<std::int64_t>(i), plan[i], done));
    return result;
}

// Done marks go by exercise alone: if two planned items share an exercise, one record today marks
// both. An exercise the catalogue does not know still gets a row, under a general name.
WidgetSession session(std::int64_t id, const TodaySession& planned, std::span<const std::int64_t> doneExercises) {
    const PlanItem& item = planned.item;
    const std::string itemDetail = item.detailText();
    const auto exercise = ExerciseCatalog::exercise(item.exerciseID);
    return WidgetSession{
        .id = id,
        .name = exercise ? exercise->name : "Session",
        .detail = itemDetail.empty() ? planned.category.name : planned.category.name + " · " + itemDetail,
        .symbol = planned.category.symbol,
        .done = std::find(doneExercises.begin(), doneExercises.end(), item.exerciseID) != doneExercises.end(),
        // A row whose link could not be taken opens Today.
        .link = VentaroLink::start(planned.category.id, item.exerciseID).url().value_or(*VentaroLink::today().url()),
    };
}

std::vector<SessionDate> sessionDates() {
    if (!AppGroup::isAvailable()) return {};
    try {
        ModelContainer container = VentaroStorage::container(false, AppGroup::id(), true);
        return sessionDates(container.mainContext());
    } catch (const std::exception&) {  // no store yet, or one that cannot be opened
        return {};
    }
}

std::vector<SessionDate> sessionDates(ModelContext& context) {
    using Values = TrainingRecord::Values;
    try {
        // The list is local to the try block, so a fetch that fails part way returns nothing
        // rather than some of the records.
        std::vector<SessionDate> result;
        for (const auto& [date, exerciseID] :
             context.fetchColumns(FetchDescriptor<TrainingRecord>(), &Values::date, &Values::exerciseID))
            result.push_back({date, exerciseID});
        return result;
    } catch (const DatabaseError&) {
        return {};
    }
}

Date reloadMoment(Date now, const Calendar& calendar) {
    // The fallback keeps reloads coming, an hour apart, when there is no next day to aim for.
    return calendar.startOfNextDay(now).value_or(now + 3600);
}

}  // namespace ventaro::TodayProvider
