#include "VentaroCore/Streak.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "VentaroCore/CalendarTestSupport.h"

namespace ventaro {
namespace streak_test {

using testing::berlin;
using testing::newYork;
using testing::wallClock;

// Berlin, around the change to summer time on Sunday 31 March 2024.
const Date saturday = wallClock(2024, 3, 30, 18, 0, 1);
const Date sunday = wallClock(2024, 3, 31, 9, 0, 2);
const Date monday = wallClock(2024, 4, 1, 7, 0, 2);
const Date mondayEvening = wallClock(2024, 4, 1, 21, 0, 2);

TEST(Streak, CurrentCountsBackFromToday) {
    struct Case {
        std::vector<Date> sessions;
        std::int64_t streak;
    };
    const Case cases[] = {
        {{saturday, sunday, monday}, 3},
        {{monday, sunday, saturday}, 3},  // any order
        {{saturday, sunday}, 2},          // nothing yet today: counted from yesterday
        {{saturday}, 0},                  // two days ago
        {{}, 0},
        {{monday, monday - 60, monday + 600}, 1},  // one day however many sessions
        {{saturday, monday}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Streak::current(c.sessions, mondayEvening, berlin), c.streak);
}

TEST(Streak, CurrentStepsByCalendarDaysAcrossDaylightSaving) {
    // Just after midnight on Monday in Berlin; 24 hours earlier was still Saturday there.
    const Date mondayJustAfterMidnight = wallClock(2024, 4, 1, 0, 30, 2);
    const std::vector<Date> sessions = {wallClock(2024, 3, 30, 23, 45, 1), wallClock(2024, 3, 31, 0, 15, 1)};
    EXPECT_EQ(Streak::current(sessions, mondayJustAfterMidnight, berlin), 2);
    EXPECT_EQ(Streak::longest(sessions, berlin), 2);
}

TEST(Streak, LateEveningAndEarlyMorningAreConsecutiveDaysOfTheCalendarPassedIn) {
    // 23:50 and 00:10 in Berlin are 17:50 and 18:10 of one day in New York.
    const std::vector<Date> sessions = {wallClock(2024, 6, 14, 23, 50, 2), wallClock(2024, 6, 15, 0, 10, 2)};
    EXPECT_EQ(Streak::longest(sessions, berlin), 2);
    EXPECT_EQ(Streak::longest(sessions, newYork), 1);
    const Date now = wallClock(2024, 6, 15, 12, 0, 2);
    EXPECT_EQ(Streak::current(sessions, now, berlin), 2);
    EXPECT_EQ(Streak::current(sessions, now, newYork), 1);
}

TEST(Streak, LongestFindsTheBestRun) {
    // Monday 4 to Saturday 9 March 2024 in New York, the weekend it moves to summer time included.
    const auto day = [](unsigned d) { return wallClock(2024, 3, d, 12, 0, d >= 10 ? -4 : -5); };
    struct Case {
        std::vector<Date> sessions;
        std::int64_t streak;
    };
    const Case cases[] = {
        {{day(4), day(5), day(7), day(8), day(9)}, 3},
        {{day(9), day(4), day(8), day(5), day(7)}, 3},
        {{day(6)}, 1},
        {{day(6), day(6) + 60, day(6) + 120}, 1},
        {{day(9), day(10), day(11)}, 3},  // across the change
        {{}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Streak::longest(c.sessions, newYork), c.streak);
}

TEST(Streak, DatesTheCalendarCannotPlaceAreSkipped) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::vector<Date> sessions = {Date{std::numeric_limits<double>::quiet_NaN()},
                                        sunday,
                                        Date{inf},
                                        monday,
                                        Date{-inf},
                                        Date{1e300},
                                        saturday};
    EXPECT_EQ(Streak::current(sessions, mondayEvening, berlin), 3);
    EXPECT_EQ(Streak::longest(sessions, berlin), 3);
    EXPECT_EQ(Streak::current(sessions, Date{std::numeric_limits<double>::quiet_NaN()}, berlin), 0);
}

}  // namespace
}  // namespace ventaro
