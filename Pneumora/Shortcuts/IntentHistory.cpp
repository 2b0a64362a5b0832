#include "Pneumora/Shortcuts/IntentHistory.h"

#include "VentaroStorage/ModelContext.h"

namespace ventaro::IntentHistory {

namespace {

// No calendar day lasts longer, daylight-saving changes included; records before it cannot be today's.
constexpr double longestDaySeconds = 27 * 3600;

}  // namespace

std::vector<TrainingRecord::Values> sessionsToday(const IntentContext& context) {
    const Date now = context.clock.now();
    std::vector<TrainingRecord::Values> sessions;
    const auto today = context.calendar.day(now);
    ModelContainer container = context.openHistory();
    if (!today) return sessions;
    FetchDescriptor<TrainingRecord> recent;
    recent.where(&TrainingRecord::Values::date, Comparison::greater, now - longestDaySeconds);
    for (const auto& record : container.mainContext().fetch(recent))
        if (const auto day = context.calendar.day(record->date()); day && *day >= *today)
            sessions.push_back(record->backingData());
    return sessions;
}

}  // namespace ventaro::IntentHistory
