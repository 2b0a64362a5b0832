#pragma once

// The Today widget's data: today's plan from the shared profile settings, done marks and the
// streak from the shared history (read-only), and when to build the next entry. Each call reads
// afresh and keeps nothing; it writes nothing.

#include <cstdint>
#include <span>
#include <vector>

#include "VentaroCore/Calendar.h"
#include "VentaroCore/Date.h"
#include "VentaroCore/TodayPlan.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/ProfileStore.h"
#include "VentaroWidgets/TodayEntry.h"

namespace ventaro::TodayProvider {

struct SessionDate {
    Date date;
    std::int64_t exerciseID = 0;
};

// The entry for now, from the app group's settings and history in the current calendar.
TodayEntry entry(Date now);
// The same from given settings, history and calendar.
TodayEntry entry(Date now, const ProfileStore& profile, std::span<const SessionDate> records,
                 const Calendar& calendar);

// The session at position `id` of today's plan; done when its exercise is in `doneExercises`.
WidgetSession session(std::int64_t id, const TodaySession& planned, std::span<const std::int64_t> doneExercises);

// Every training record's date and exercise in the app group's history; empty when the group or
// the history cannot be read.
std::vector<SessionDate> sessionDates();
// The same from an open history; empty when the fetch fails.
std::vector<SessionDate> sessionDates(ModelContext& context);

// When the next entry is due: the next local midnight, or an hour on when the calendar cannot
// place it.
Date reloadMoment(Date now, const Calendar& calendar);

}  // namespace ventaro::TodayProvider
