/*
 * Checks the parser by its whole result: the fields after a good command line, the exact message
 * after a bad one. Good lines are tried one by one, while bad ones share a table and a loop. The
 * environment's wish is passed in as a plain bool, so no test has to set a variable.
 */
#include "Pneumora/App/AppOptions.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(AppOptions, ReadsTheOptionsAndOneLinkInAnyOrder) {
    const auto parsed = AppOptions::parse({"pneumora://today", "--grab", "shot.png", "--scripted-devices"}, false);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->scriptedDevices);
    EXPECT_EQ(parsed.options->grabFile, "shot.png");
    EXPECT_EQ(parsed.options->link, "pneumora://today");

    const auto none = AppOptions::parse({}, false);
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->scriptedDevices);
    EXPECT_EQ(none.options->grabFile, std::nullopt);
    EXPECT_EQ(none.options->link, std::nullopt);
}

TEST(AppOptions, TheEnvironmentAsksForTheScriptedDevicesToo) {
    const auto parsed = AppOptions::parse({}, true);
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->scriptedDevices);
}

TEST(AppOptions, RefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // The scheme counts only at the very start, so the path that contains it is refused. Of two
    // links the message names the second.
    const std::vector<Case> cases = {
        {{"--grab"}, "--grab needs the file to save the picture in."},
        {{"--grab", ""}, "--grab needs the file to save the picture in."},
        {{"--verbose"}, "Unexpected argument: --verbose"},
        {{"/tmp/pneumora://today"}, "Unexpected argument: /tmp/pneumora://today"},
        {{"https://example.invalid"}, "Unexpected argument: https://example.invalid"},
        {{"pneumora://today", "pneumora://start"}, "Unexpected argument: pneumora://start"},
    };
    for (const auto& c : cases) {
        const auto parsed = AppOptions::parse(c.arguments, false);
        // A refusal hands out no half-filled options.
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
}  // namespace ventaro
