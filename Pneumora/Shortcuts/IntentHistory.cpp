/*
 * Opens the history store for reading and picks today's training records from it. sessionsToday
 * gets its database from the context's openHistory, narrows the records by time in the query, then
 * decides by calendar day.
 */
#include "Pneumora/Shortcuts/IntentHistory.h"

#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/VentaroStorage.h"

namespace ventaro::IntentHistory {

namespace {

// No calendar day lasts longer, daylight-saving changes included; records before it cannot be today's.
constexpr double longestDaySeconds = 27 * 3600;

}  // namespace

std::optional<ModelContainer> read(const std::filesystem::path& store, std::chrono::milliseconds lockWait) {
    std::error_code error;
    // A missing file sets no error and means no history. If the check itself fails, error is set
    // and the opening below is still tried, so the failure does not pass for an empty history.
    if (!std::filesystem::exists(store, error) && !error) return std::nullopt;
    ModelConfiguration configuration;
    configuration.allowsSave = false;
    configuration.url = store;
    configuration.lockWait = lockWait;
    return ModelContainer(VentaroStorage::schema(), std::move(configuration));
}

std::vector<TrainingRecord::Values> sessionsToday(const IntentContext& context) {
    const Date now = context.clock.now();
    std::vector<TrainingRecord::Values> sessions;
    const auto today = context.calendar.day(now);
    std::optional<ModelContainer> container = context.openHistory();
    if (!today || !container) return sessions;
    FetchDescriptor<TrainingRecord> recent;
    // At 10:00 this fetches records from after 07:00 yesterday; the day comparison below then
    // drops yesterday's and keeps later-dated ones.
    recent.where(&TrainingRecord::Values::date, Comparison::greater, now - longestDaySeconds);
    for (const auto& record : container->mainContext().fetch(recent))
        if (const auto day = context.calendar.day(record->date()); day && *day >= *today)
            sessions.push_back(record->backingData());
    return sessions;
}

}  // namespace ventaro::IntentHistory
