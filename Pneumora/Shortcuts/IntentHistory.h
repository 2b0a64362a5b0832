#pragma once

// What an intent runs against: the clock and calendar of "today", the history database that it
// opens itself for the one call, and the shared settings it reads the pinned programs from.

#include <functional>
#include <vector>

#include "VentaroCore/Calendar.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"
#include "VentaroStorage/ModelContainer.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro {

struct IntentContext {
    const Clock& clock;
    Calendar calendar;
    // Opens the database with the app's settings; throws DatabaseError.
    std::function<ModelContainer()> openHistory;
    Defaults& sharedDefaults;
};

namespace IntentHistory {

// The training records dated from the start of today on. Throws DatabaseError.
std::vector<TrainingRecord::Values> sessionsToday(const IntentContext& context);

}  // namespace IntentHistory

}  // namespace ventaro
