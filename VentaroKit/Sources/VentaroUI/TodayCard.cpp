/*
 * Works out what the card shows for today. exercisesTrainedToday() reads the training history, and
 * its ids go into content(), which picks one of three states and calls rows() only when sessions
 * are planned. Apart from that one query the functions work purely on their arguments.
 */
#include "VentaroUI/TodayCard.h"

#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro::TodayCard {

namespace {

// No calendar day lasts longer, daylight-saving changes included; records before it cannot be today's.
constexpr double longestDaySeconds = 27 * 3600;

}  // namespace

std::set<std::int64_t> exercisesTrainedToday(ModelContext& context, Date now, const Calendar& calendar) {
    using Values = TrainingRecord::Values;
    std::set<std::int64_t> ids;
    // If the calendar yields no day for now, the result is empty and nothing counts as done.
    const auto today = calendar.day(now);
    if (!today) return ids;
    FetchDescriptor<TrainingRecord> recent;
    // A coarse cutoff that keeps the query small; the calendar comparison below decides. At 10:00,
    // a record from 23:00 yesterday passes the query but is dropped by its day. Only the two
    // fields the loop reads are fetched.
    recent.where(&Values::date, Comparison::greater, now - longestDaySeconds)
        .fetchOnly(&Values::date, &Values::exerciseID);
    for (const auto& record : context.fetch(recent))
        if (calendar.day(record->date()) == today) ids.insert(record->exerciseID());
    return ids;
}

std::vector<TodayCardRow> rows(std::span<const TodaySession> sessions, const std::set<std::int64_t>& trainedToday) {
    std::vector<TodayCardRow> rows;
    rows.reserve(sessions.size());
    for (const TodaySession& session : sessions) {
        const auto exercise = ExerciseCatalog::exercise(session.item.exerciseID);
        const bool done = trainedToday.contains(session.item.exerciseID);
        std::string detail = session.item.detailText();
        std::string caption = session.category.name;
        // The separator appears only between two non-empty parts.
        if (!detail.empty()) caption += (caption.empty() ? "" : " · ") + detail;
        rows.push_back({session, exercise ? exercise->name : "?", std::move(detail), std::move(caption), done,
                        done ? "checkmark.circle.fill" : session.category.symbol, done ? "Again" : "Start"});
    }
    return rows;
}

TodayCardContent content(std::span<const std::string> pinned, const std::map<std::string, std::string>& focus,
                         Date now, const Calendar& calendar, const std::set<std::int64_t>& trainedToday,
                         std::string_view pinHint) {
    // Tested first, since an empty session list alone could not tell missing pins from a rest day.
    if (pinned.empty()) return {TodayCardContent::State::noPins, std::string(pinHint), {}};
    const auto sessions = TodayPlan::sessions(pinned, focus, now, calendar);
    if (sessions.empty()) return {TodayCardContent::State::restDay, std::string(restDayText), {}};
    return {TodayCardContent::State::sessions, {}, rows(sessions, trainedToday)};
}

}  // namespace ventaro::TodayCard
