#include "VentaroCore/Calendar.h"

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "VentaroCore/CalendarTestSupport.h"

namespace ventaro {
namespace calendar_test {

using testing::berlin;
using testing::newYork;
using testing::wallClock;

TEST(Calendar, ZonesComeFromTheDatabase) {
    EXPECT_EQ(berlin.zoneName(), "Europe/Berlin");
    EXPECT_EQ(Calendar::named("Mars/Olympus"), std::nullopt);
    EXPECT_EQ(Calendar::named(""), std::nullopt);
    EXPECT_FALSE(Calendar::current().zoneName().empty());
}

// The zone every other part of the app (Qt, ICU) takes: TZ when it names one, read at each call.
TEST(Calendar, TheCurrentZoneFollowsTZ) {
    const char* before = std::getenv("TZ");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    struct Case {
        const char* tz;
        std::string_view zone;
    };
    for (const Case& c : {Case{"America/New_York", "America/New_York"}, Case{":Europe/Berlin", "Europe/Berlin"},
                          Case{"Asia/Tokyo", "Asia/Tokyo"}, Case{"UTC", "UTC"}}) {
        SCOPED_TRACE(c.tz);
        ::setenv("TZ", c.tz, 1);
        ::tzset();
        EXPECT_EQ(Calendar::current().zoneName(), c.zone);
    }
    if (saved) ::setenv("TZ", saved->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

TEST(Calendar, DaysFollowTheZonesWallClock) {
    // 23:30 UTC on Sunday 24 March 2024 is already Monday in Berlin, still Sunday in New York.
    const Date moment = wallClock(2024, 3, 24, 23, 30, 0);
    EXPECT_EQ(berlin.weekday(moment), 2);
    EXPECT_EQ(newYork.weekday(moment), 1);
    EXPECT_EQ(*berlin.day(moment) - *newYork.day(moment), 1);
}

TEST(Calendar, ConsecutiveDaysDifferByOneAcrossDaylightSaving) {
    // Sunday 31 March 2024 has 23 hours in Berlin.
    const Date saturdayLate = wallClock(2024, 3, 30, 23, 59, 1);
    const Date sundayEarly = wallClock(2024, 3, 31, 0, 0, 1);
    const Date sundayLate = wallClock(2024, 3, 31, 23, 59, 2);
    const Date mondayEarly = wallClock(2024, 4, 1, 0, 0, 2);
    EXPECT_EQ(*berlin.day(sundayEarly) - *berlin.day(saturdayLate), 1);
    EXPECT_EQ(berlin.day(sundayLate), berlin.day(sundayEarly));
    EXPECT_EQ(*berlin.day(mondayEarly) - *berlin.day(sundayLate), 1);
    EXPECT_EQ(berlin.weekday(sundayLate), 1);
    EXPECT_EQ(berlin.weekday(mondayEarly), 2);
}

TEST(Calendar, DatesOutsideItsRangeHaveNoDay) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (double seconds : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300, -1e300, 3e11, -7e10}) {
        EXPECT_EQ(berlin.day(Date{seconds}), std::nullopt) << seconds;
        EXPECT_EQ(berlin.weekday(Date{seconds}), std::nullopt) << seconds;
    }
    EXPECT_TRUE(berlin.day(wallClock(9999, 12, 31, 12, 0, 0)));
    EXPECT_TRUE(berlin.day(wallClock(1, 1, 1, 12, 0, 0)));
}

TEST(Calendar, TheNextDayStartsAtTheNextLocalMidnight) {
    // Berlin: an ordinary evening, the eve of the 23-hour day, and New York's midnight in winter.
    EXPECT_EQ(berlin.startOfNextDay(wallClock(2024, 6, 12, 21, 15, 2)), wallClock(2024, 6, 13, 0, 0, 2));
    EXPECT_EQ(berlin.startOfNextDay(wallClock(2024, 3, 30, 23, 59, 1)), wallClock(2024, 3, 31, 0, 0, 1));
    EXPECT_EQ(berlin.startOfNextDay(wallClock(2024, 3, 31, 0, 0, 1)), wallClock(2024, 4, 1, 0, 0, 2));
    EXPECT_EQ(newYork.startOfNextDay(wallClock(2024, 1, 5, 0, 0, -5)), wallClock(2024, 1, 6, 0, 0, -5));
    // Where a change skips midnight (Santiago, September 2024), the day starts at 01:00.
    const Calendar santiago = Calendar::named("America/Santiago").value();
    EXPECT_EQ(santiago.startOfNextDay(wallClock(2024, 9, 7, 12, 0, -4)), wallClock(2024, 9, 8, 1, 0, -3));
    EXPECT_EQ(berlin.startOfNextDay(Date{std::numeric_limits<double>::quiet_NaN()}), std::nullopt);
    EXPECT_EQ(berlin.startOfNextDay(wallClock(9999, 12, 31, 23, 30, 0)), std::nullopt);
}

// The system's zone files list changes only up to 2037; later years follow each zone's standing
// rule, so summer time goes on.
TEST(Calendar, SummerTimeGoesOnAfter2037) {
    const Calendar auckland = Calendar::named("Pacific/Auckland").value();
    const auto wallClockTime = [](const Calendar& calendar, Date moment) {
        return Date::fromUnix(static_cast<double>(calendar.wallClockSeconds(moment).value()));
    };
    // 10:20 in Berlin (UTC+2), New York (UTC-4) and Auckland (UTC+12, its winter) on 15 July 2038.
    EXPECT_EQ(wallClockTime(berlin, wallClock(2038, 7, 15, 10, 20, 2)), wallClock(2038, 7, 15, 10, 20, 0));
    EXPECT_EQ(wallClockTime(newYork, wallClock(2038, 7, 15, 10, 20, -4)), wallClock(2038, 7, 15, 10, 20, 0));
    EXPECT_EQ(wallClockTime(auckland, wallClock(2038, 7, 15, 10, 20, 12)), wallClock(2038, 7, 15, 10, 20, 0));
    // Half past midnight on Sunday 15 July 2040 is Sunday there, not Saturday.
    EXPECT_EQ(berlin.weekday(wallClock(2040, 7, 15, 0, 30, 2)), 1);
    EXPECT_EQ(newYork.weekday(wallClock(2040, 7, 15, 0, 30, -4)), 1);
    EXPECT_EQ(auckland.weekday(wallClock(2040, 1, 15, 0, 30, 13)), 1);  // its summer
    // The 23-hour days of 2045: Berlin on Sunday 26 March, New York on Sunday 12 March.
    EXPECT_EQ(berlin.startOfNextDay(wallClock(2045, 3, 26, 0, 0, 1)), wallClock(2045, 3, 27, 0, 0, 2));
    EXPECT_EQ(newYork.startOfNextDay(wallClock(2045, 3, 12, 0, 0, -5)), wallClock(2045, 3, 13, 0, 0, -4));
    EXPECT_EQ(*berlin.day(wallClock(2045, 3, 27, 0, 0, 2)) - *berlin.day(wallClock(2045, 3, 26, 23, 59, 2)), 1);
}

}  // namespace
}  // namespace ventaro
