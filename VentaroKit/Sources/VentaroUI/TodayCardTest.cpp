/*
 * Checks the Today card on two levels: the stateless functions that turn pins, a date and the
 * exercises already trained into a state, a message and rows, and the model that keeps that
 * content current. The fixture's tests write training records into a store in a temporary folder
 * and read back which exercises count as done. The dates are Berlin wall-clock times in one week
 * of March 2024, passed in or served by a manual clock, so the results don't depend on the day the
 * tests run. The expected ids come from the real sport catalog and change with its plans.
 */
#include "VentaroUI/TodayCard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroCore/CalendarTestSupport.h"
#include "VentaroCore/SportCatalog.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroStorage/TrainingRecord.h"
#include "VentaroUI/TodayCardModel.h"

namespace ventaro {
namespace {

using State = TodayCardContent::State;
using testing::berlin;
using testing::wallClock;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Wednesday 6 March 2024, 10:00 in Berlin (winter time).
const Date wednesday = wallClock(2024, 3, 6, 10, 0, 1);
const std::vector<std::string> freediving = {"freediving"};

class TodayCardStore : public ::testing::Test {
protected:
    // Only the exercise and the date vary; the other values just fill the record. The save matters
    // as much as the insert: the model test expects one changed signal from each call.
    void train(std::int64_t exerciseID, Date date) {
        context.insert(std::make_shared<TrainingRecord>(date, exerciseID, "x", "beginner", 60, std::nullopt,
                                                        std::nullopt, std::nullopt, std::nullopt, 0, DialSetting{}));
        context.save();
    }
    // Asks about Wednesday whatever the dates of the records. The set is ordered, so expected ids
    // are listed in ascending order, not in the order of training.
    std::set<std::int64_t> trainedToday() { return TodayCard::exercisesTrainedToday(context, wednesday, berlin); }

    // The order of these members counts: the store's file lies in the folder, and the context is a
    // reference into the container. Destruction runs backwards, so the container goes before its
    // folder.
    test::TemporaryFolder folder;
    ModelContainer container = test::openStore(folder.path() / "history.store");
    ModelContext& context = container.mainContext();
};

TEST(TodayCard, StatesFollowThePinsAndThePlan) {
    const auto none = TodayCard::content({}, {}, wednesday, berlin, {}, "Pin a sport.");
    EXPECT_EQ(none.state, State::noPins);
    EXPECT_EQ(none.message, "Pin a sport.");
    EXPECT_THAT(none.rows, IsEmpty());

    // An id the catalog doesn't know still counts as a pin, so the card reports a rest day and
    // leaves the pin hint unused.
    const std::vector<std::string> unknown = {"no-such-sport"};
    const auto rest = TodayCard::content(unknown, {}, wednesday, berlin, {}, "Pin a sport.");
    EXPECT_EQ(rest.state, State::restDay);
    EXPECT_EQ(rest.message, "A rest day for your pinned sports.");

    const auto planned = TodayCard::content(freediving, {}, wednesday, berlin, {}, "Pin a sport.");
    EXPECT_EQ(planned.state, State::sessions);
    ASSERT_EQ(planned.rows.size(), 2u);
    EXPECT_EQ(planned.rows[0].session.item.exerciseID, 3000005);
    EXPECT_EQ(planned.rows[0].button, "Start");
    EXPECT_EQ(planned.rows[0].symbol, "water.waves");
    EXPECT_FALSE(planned.rows[0].done);
    EXPECT_EQ(planned.rows[1].session.item.exerciseID, 3100002);
    EXPECT_EQ(planned.rows[1].detail, "5 min");
    // A caption joins the sport's name and the detail with a dot, while the first row's caption is
    // the name alone, without a dangling separator.
    EXPECT_EQ(planned.rows[1].caption, "Freediving · 5 min");
    EXPECT_EQ(planned.rows[0].caption, "Freediving");
}

TEST(TodayCard, AnUnknownExerciseShowsAQuestionMark) {
    // Built by hand, since the point is an id the plan wouldn't give. The row falls back to a
    // question mark for the name but keeps the id.
    const TodaySession session{*SportCatalog::category("freediving"), PlanItem{.exerciseID = 8'999'999}};
    const auto rows = TodayCard::rows(std::span(&session, 1), {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "?");
    EXPECT_EQ(rows[0].session.item.exerciseID, 8'999'999);
}

TEST_F(TodayCardStore, OneTrainingTodayMarksEveryRowOfItsExerciseOnly) {
    // Two pinned programs that plan one exercise on the same day, found in the catalog.
    std::optional<std::pair<std::vector<std::string>, Date>> found;
    // The days 4 to 10 March 2024 run from Monday to Sunday, so each pair is tried on every
    // weekday. Comparing the ids takes each pair once and never a sport with itself; once a match
    // is found, the inner condition turns the remaining rounds into no-ops.
    for (const SportCategory& a : SportCatalog::all())
        for (const SportCategory& b : SportCatalog::all())
            for (unsigned day = 4; day <= 10 && !found && a.id < b.id; ++day) {
                const std::vector<std::string> pins = {a.id, b.id};
                const Date date = wallClock(2024, 3, day, 10, 0, 1);
                // A multiset keeps repeats, so a count above 1 means that two rows of the day plan
                // the same exercise.
                std::multiset<std::int64_t> ids;
                for (const auto& session : TodayPlan::sessions(pins, {}, date, berlin)) ids.insert(session.item.exerciseID);
                for (const auto id : ids)
                    if (ids.count(id) > 1 && TodayPlan::sessions(std::span(&pins[0], 1), {}, date, berlin).size() > 0)
                        found = std::pair(pins, date);
            }
    ASSERT_TRUE(found);
    const auto& [pins, day] = *found;
    const auto sessions = TodayPlan::sessions(pins, {}, day, berlin);
    std::map<std::int64_t, int> counts;
    for (const auto& session : sessions) ++counts[session.item.exerciseID];
    // The search kept only a day with a repeated exercise, so find_if can't run to the end here.
    // With several repeats, the map's order gives the lowest id.
    const std::int64_t shared = std::find_if(counts.begin(), counts.end(), [](auto& e) { return e.second > 1; })->first;

    // An hour before 10:00 is 09:00, which keeps the record on the same Berlin day as the plan.
    train(shared, day - 3600);
    const auto done = TodayCard::exercisesTrainedToday(context, day, berlin);
    const auto rows = TodayCard::rows(sessions, done);
    for (const TodayCardRow& row : rows) {
        const bool sharedRow = row.session.item.exerciseID == shared;
        EXPECT_EQ(row.done, sharedRow) << row.name;
        EXPECT_EQ(row.button, sharedRow ? "Again" : "Start");
        EXPECT_EQ(row.symbol, sharedRow ? "checkmark.circle.fill" : row.session.category.symbol);
    }
    // The loop would also pass if a row were missing; the count makes sure that each planned
    // repeat has its own done row.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](auto& row) { return row.done; }), counts[shared]);
}

TEST_F(TodayCardStore, OnlyTheCalendarDayCountsForDone) {
    // The records sit close to both midnights, where a day taken in UTC would go wrong: 00:00 on 6
    // March in Berlin is 23:00 UTC on the 5th, and 00:01 on the 7th is still the 6th in UTC.
    const Date yesterdayEvening = wallClock(2024, 3, 5, 23, 59, 1);
    const Date justAfterMidnight = wallClock(2024, 3, 6, 0, 0, 1);
    const Date tonight = wallClock(2024, 3, 6, 23, 30, 1);
    train(3000005, yesterdayEvening);
    EXPECT_THAT(trainedToday(), IsEmpty());
    train(3100002, justAfterMidnight);
    train(3000001, tonight);  // later today still counts
    train(3000002, wallClock(2024, 3, 7, 0, 1, 1));
    EXPECT_THAT(trainedToday(), ElementsAre(3000001, 3100002));
}

TEST_F(TodayCardStore, ModelFollowsPinsAndSavesAndStartsTheRowsSession) {
    InMemoryDefaults defaults;
    // With empty defaults the profile already has freediving pinned: the first checks find its two
    // sessions, and the toggle at the end removes the pin.
    ProfileStore profile(defaults);
    ManualClock clock(wednesday);
    std::vector<PlanItem> started;
    TodayCardModel model(profile, context, clock, berlin, QStringLiteral("Pin a sport."),
                         [&](const SportCategory&, const PlanItem& item) { started.push_back(item); });
    EXPECT_EQ(model.state(), "sessions");
    EXPECT_EQ(model.rows().size(), 2);
    int changes = 0;
    // Connected after the first checks, so only later changes are counted.
    QObject::connect(&model, &TodayCardModel::changed, [&] { ++changes; });
    train(3000005, wednesday - 60);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.rows()[0].toMap().value("button").toString(), "Again");

    model.start(1);
    // There are two rows, so row 7 doesn't exist; the call is ignored and only the first start is
    // recorded.
    model.start(7);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].exerciseID, 3100002);

    // No refresh is called here or after the training above: the model must follow the profile and
    // the store by itself.
    profile.togglePin("freediving");
    EXPECT_EQ(model.state(), "noPins");
    EXPECT_EQ(model.message(), "Pin a sport.");
    EXPECT_TRUE(model.rows().isEmpty());
}

TEST(PlanWeekdayNames, StartOnMonday) {
    EXPECT_THAT(planWeekdayNames, ElementsAre("Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"));
}

}  // namespace
}  // namespace ventaro
