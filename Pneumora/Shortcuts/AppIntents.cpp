/*
 * Answers the intents from the saved settings and the training history. Starting a session plans
 * today from the pinned sports, then passes over what was trained today; the best hold and the
 * streak each open the history for one query. A history that cannot be read is tolerated only when
 * starting a session, while the other two let DatabaseError through.
 */
#include "Pneumora/Shortcuts/AppIntents.h"

#include <limits>
#include <set>
#include <vector>

#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/FreedivingTables.h"
#include "VentaroCore/Streak.h"
#include "VentaroCore/TodayPlan.h"
#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/ProfileStore.h"

namespace ventaro {

IntentResult StartTodaySessionIntent::perform(const IntentContext& context) {
    // The settings as saved now, not as a running app holds them.
    const std::unique_ptr<Defaults> settings = context.sharedDefaults();
    const ProfileStore profile(*settings);
    const auto sessions = TodayPlan::sessions(profile.pinnedCategories(), profile.focusByCategory(),
                                              context.clock.now(), context.calendar);
    // Holds exercise ids without their sport, so an exercise planned under two sports counts as
    // done for both once it is trained.
    std::set<std::int64_t> done;
    try {
        for (const auto& session : IntentHistory::sessionsToday(context)) done.insert(session.exerciseID);
    } catch (const DatabaseError&) {
        // Without the history every session counts as not yet done.
    }
    // Has to come before the choice below, which reads the first session when none is left to
    // train.
    if (sessions.empty()) return {VentaroLink::today(), std::string(nothingPlanned)};

    auto chosen = sessions.begin();
    for (auto session = sessions.begin(); session != sessions.end(); ++session)
        if (!done.contains(session->item.exerciseID)) {
            chosen = session;
            break;
        }
    const auto exercise = ExerciseCatalog::exercise(chosen->item.exerciseID);
    // An id the catalog does not know still gets its link; only the sentence falls back to this
    // wording.
    const std::string name = exercise ? exercise->name : "today's session";
    return {VentaroLink::start(chosen->category.id, chosen->item.exerciseID),
            "Opening " + name + " for " + chosen->category.name + "."};
}

IntentResult OpenCategoryIntent::perform() const { return {VentaroLink::category(category.id), {}}; }

GetStaticPersonalBestIntent::Answer GetStaticPersonalBestIntent::perform(const IntentContext& context) {
    // A stored duration that is not a finite number is no hold: it never counts as the best.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // The bounds belong in the query: with a limit of 1, an infinite duration would sort first and
    // hide the longest real hold.
    FetchDescriptor<ApneaRecord> longest;
    longest.where(&ApneaRecord::Values::duration, Comparison::less, infinity)
        .where(&ApneaRecord::Values::duration, Comparison::greater, -infinity)
        .sortBy(&ApneaRecord::Values::duration, SortOrder::reverse)
        .limit(1);
    std::optional<ModelContainer> container = context.openHistory();
    if (!container) return {{}, std::string(noTest)};
    const auto records = container->mainContext().fetch(longest);
    if (records.empty()) return {{}, std::string(noTest)};
    const std::string text = FreedivingTables::format(records.front()->duration());
    return {text, "Your static personal best is " + text + "."};
}

GetCurrentStreakIntent::Answer GetCurrentStreakIntent::perform(const IntentContext& context) {
    std::optional<ModelContainer> container = context.openHistory();
    std::vector<Date> dates;
    // Without a history the list stays empty and still goes through Streak::current. The dates are
    // passed unsorted, and several sessions on one day give several dates.
    if (container)
        for (const auto& [date] :
             container->mainContext().fetchColumns(FetchDescriptor<TrainingRecord>(), &TrainingRecord::Values::date))
            dates.push_back(date);
    const std::int64_t days = Streak::current(dates, context.clock.now(), context.calendar);
    return {days, "Your streak is " + std::to_string(days) + " day" + (days == 1 ? "" : "s") + "."};
}

}  // namespace ventaro
