/*
 * Checks one skeleton against several locales, with the locale and zone always given so that the
 * machine's settings cannot change the result.
 */
#include "VentaroUI/DateText.h"

#include <limits>

#include <gtest/gtest.h>

#include "VentaroCore/CalendarTestSupport.h"

namespace ventaro {
namespace {

// Day, abbreviated month and year follow the locale's order and words.
TEST(DateText, PartsInTheOrderOfTheLocale) {
    const Date date = testing::wallClock(2026, 3, 5, 14, 7, 1);
    EXPECT_EQ(DateText::format(date, u"yMMMd", "en_US", "Europe/Berlin"), "Mar 5, 2026");
    EXPECT_EQ(DateText::format(date, u"yMMMd", "en_GB", "Europe/Berlin"), "5 Mar 2026");
    EXPECT_EQ(DateText::format(date, u"yMMMd", "de_DE", "Europe/Berlin"), "5. März 2026");
    // 14:07 in Berlin is 22:07 in Tokyo, so the day is still the 5th.
    EXPECT_EQ(DateText::format(date, u"yMMMd", "ja_JP", "Asia/Tokyo"), "2026年3月5日");
    EXPECT_EQ(DateText::format(Date{std::numeric_limits<double>::quiet_NaN()}, u"yMMMd", "en_US", "UTC"), "–");
}

}  // namespace
}  // namespace ventaro
