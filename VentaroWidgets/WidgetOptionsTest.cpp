/*
 * Checks that parse() gives the expected mode and values for arguments it accepts, and no options
 * but an exact message for those it refuses.
 */
#include "VentaroWidgets/WidgetOptions.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Mode = WidgetOptions::Mode;

TEST(WidgetOptions, ReadsTheThreeModes) {
    const auto none = WidgetOptions::parse({});
    // Ends the test here if parsing failed, before the empty optional would be read.
    ASSERT_TRUE(none.options);
    EXPECT_EQ(none.options->mode, Mode::liveActivity);

    const auto today = WidgetOptions::parse({"today", "--family", "medium"});
    ASSERT_TRUE(today.options);
    EXPECT_EQ(today.options->mode, Mode::today);
    EXPECT_EQ(today.options->family, "medium");
    EXPECT_EQ(WidgetOptions::parse({"today"}).options->family, "small");

    const auto grab = WidgetOptions::parse({"--grab", "/tmp/pictures"});
    ASSERT_TRUE(grab.options);
    EXPECT_EQ(grab.options->mode, Mode::grab);
    EXPECT_EQ(grab.options->grabFolder, "/tmp/pictures");
}

TEST(WidgetOptions, RefusesWhatItDoesNotKnowWithAMessage) {
    // Covers an unknown family, values missing at the end, a family without today and words that
    // no branch takes. The second today fails because the first has already changed the mode.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"today", "--family", "large"}, "Unknown widget family: large"},
        {{"today", "--family"}, "--family needs one of small, medium, rectangular, circular, inline."},
        {{"--family", "small"}, "--family goes with today."},
        {{"--grab"}, "--grab needs the folder to save the pictures in."},
        {{"pneumora://today"}, "Unexpected argument: pneumora://today"},
        {{"today", "today"}, "Unexpected argument: today"},
    };
    for (const auto& [arguments, error] : cases) {
        const auto parsed = WidgetOptions::parse(arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, error);
    }
}

}  // namespace
}  // namespace ventaro
