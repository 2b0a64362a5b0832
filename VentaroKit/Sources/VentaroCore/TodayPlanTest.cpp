/*
 * Checks how a date becomes a day of the week and which planned sessions that day yields for a
 * list of pins. The expected exercises come from the program weeks in SportCatalog, so a change to
 * those weeks needs a matching change here. Dates are built from wall-clock times with their UTC
 * offset, and the calendar passed along decides which day they fall on. The last test covers the
 * text a plan item shows.
 */
#include "VentaroCore/TodayPlan.h"

#include <limits>

#include <gtest/gtest.h>

#include "VentaroCore/CalendarTestSupport.h"

namespace ventaro {
namespace today_plan_test {

using testing::berlin;
using testing::newYork;
using testing::wallClock;
using Pins = std::vector<std::string>;
using Focuses = std::map<std::string, std::string>;

// Noon in New York during the week of 4 March 2024 (winter time): Monday the 4th to Sunday the 10th.
Date newYorkNoon(unsigned day) {
    // New York moves its clocks forward early on Sunday the 10th, so noon that day is at UTC-4 and
    // on the days before at UTC-5.
    return wallClock(2024, 3, day, 12, 0, day >= 10 ? -4 : -5);
}

// The parts of a session the tests compare, so that an expectation need not spell out a whole
// SportCategory.
struct Planned {
    std::string category;
    std::int64_t exerciseID;
    std::optional<std::int64_t> minutes;
    std::optional<TrainingLevel> level;

    friend bool operator==(const Planned&, const Planned&) = default;
};

// Keeps order and repeats, so comparing the result also checks the pin order.
std::vector<Planned> planned(const std::vector<TodaySession>& sessions) {
    std::vector<Planned> out;
    for (const TodaySession& s : sessions)
        out.push_back({s.category.id, s.item.exerciseID, s.item.minutes, s.item.level});
    return out;
}

TEST(TodayPlan, WeekIndexRunsFromMondayToSunday) {
    for (unsigned day = 4; day <= 10; ++day)
        EXPECT_EQ(TodayPlan::weekdayIndex(newYorkNoon(day), newYork), static_cast<int>(day - 4)) << day;
    // 23:30 UTC on a Sunday is Monday in Berlin and still Sunday in New York.
    const Date lateSunday = wallClock(2024, 3, 24, 23, 30, 0);
    EXPECT_EQ(TodayPlan::weekdayIndex(lateSunday, berlin), 0);
    EXPECT_EQ(TodayPlan::weekdayIndex(lateSunday, newYork), 6);
    // A date that is not a number has no weekday and must not turn into some valid index.
    EXPECT_EQ(TodayPlan::weekdayIndex(Date{std::numeric_limits<double>::quiet_NaN()}, berlin), std::nullopt);
}

TEST(TodayPlan, TakesTheDayOfEachPinnedWeek) {
    const Date wednesday = newYorkNoon(6);
    const Date sunday = newYorkNoon(10);
    EXPECT_EQ(planned(TodayPlan::sessions(Pins{"freediving"}, {}, wednesday, newYork)),
              (std::vector<Planned>{{"freediving", 3000005, std::nullopt, std::nullopt},
                                    {"freediving", 3100002, 5, std::nullopt}}));
    // Basketball rests on Sunday.
    EXPECT_EQ(planned(TodayPlan::sessions(Pins{"basketball", "freediving"}, {}, sunday, newYork)),
              (std::vector<Planned>{{"freediving", 3000003, 10, std::nullopt}}));
    // Sunday 31 March in Berlin, the day the clocks change.
    const Date changeDay = wallClock(2024, 3, 31, 23, 30, 2);
    // 23:30 at UTC+2 is still that Sunday in Berlin, on a day just 23 hours long.
    EXPECT_EQ(planned(TodayPlan::sessions(Pins{"cycling"}, {{"cycling", "leisure"}}, changeDay, berlin)),
              (std::vector<Planned>{{"cycling", 2000001, 3, TrainingLevel::beginner}}));
}

TEST(TodayPlan, FollowsTheChosenFocusAndFallsBackToTheFirst) {
    const Date wednesday = newYorkNoon(6);
    // The chosen focus replaces the first one's two Wednesday items with its own single item; the
    // two are not merged.
    EXPECT_EQ(
        planned(TodayPlan::sessions(Pins{"freediving"}, {{"freediving", "dynamic"}}, wednesday, newYork)),
        (std::vector<Planned>{{"freediving", 3000004, std::nullopt, TrainingLevel::expert}}));
    EXPECT_EQ(TodayPlan::sessions(Pins{"freediving"}, {{"freediving", "gone"}}, wednesday, newYork),
              TodayPlan::sessions(Pins{"freediving"}, {}, wednesday, newYork));
    // A choice stored for another category does not apply.
    EXPECT_EQ(TodayPlan::sessions(Pins{"freediving"}, {{"cycling", "dynamic"}}, wednesday, newYork),
              TodayPlan::sessions(Pins{"freediving"}, {}, wednesday, newYork));
}

TEST(TodayPlan, UnknownPinsGiveNothingAndRepeatedPinsRepeat) {
    const Date monday = newYorkNoon(4);
    EXPECT_TRUE(TodayPlan::sessions(Pins{}, {}, monday, newYork).empty());
    // "Golf" is the category's name, while its id is "golf": ids match by exact case.
    EXPECT_TRUE(TodayPlan::sessions(Pins{"curling", "Golf"}, {}, monday, newYork).empty());
    // The unknown pin in the middle is passed over without stopping the walk, and the second golf
    // pin gives its session again.
    EXPECT_EQ(planned(TodayPlan::sessions(Pins{"golf", "nothing", "golf"}, {}, monday, newYork)),
              (std::vector<Planned>{{"golf", 2100005, 3, TrainingLevel::beginner},
                                    {"golf", 2100005, 3, TrainingLevel::beginner}}));
    const std::vector<TodaySession> sessions = TodayPlan::sessions(Pins{"golf"}, {}, monday, newYork);
    // Stops here if the list is empty, before the element is read.
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].category.name, "Golf");
}

TEST(PlanItem, DetailTextJoinsTheMinutesAndTheLevelThatThePlanNames) {
    // The minutes come first in the text whatever the order of the fields.
    EXPECT_EQ((PlanItem{.exerciseID = 1, .level = TrainingLevel::expert, .minutes = 10}).detailText(),
              "10 min · Expert");
    EXPECT_EQ((PlanItem{.exerciseID = 1, .minutes = 5}).detailText(), "5 min");
    EXPECT_EQ((PlanItem{.exerciseID = 1, .level = TrainingLevel::intermediate}).detailText(), "Intermediate");
    // With neither part there is no stray separator.
    EXPECT_EQ(PlanItem{.exerciseID = 1}.detailText(), "");
}

}  // namespace
}  // namespace ventaro
