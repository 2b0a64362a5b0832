/*
 * Runs the three pause reasons through canResume() and message() in one table, then checks the
 * bytes that end the text for a lost trainer.
 */
#include "VentaroSessions/SessionPause.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(SessionPauseTest, OnlyALostTrainerBlocksResumingAndEachHasItsBannerText) {
    struct Case {
        SessionPause pause;
        bool canResume;
        std::string message;
    };
    const std::vector<Case> cases = {
        {SessionPause::byUser, true, "Paused"},
        {SessionPause::trainerLost, false, "Trainer disconnected. Reconnecting\u2026"},
        {SessionPause::trainerBack, true, "Trainer reconnected. Resume zeroes it again, so hold it still."},
    };
    for (const auto& c : cases) {
        // The expected text is printed on failure to tell which row failed.
        EXPECT_EQ(canResume(c.pause), c.canResume) << c.message;
        // Compares the characters, not the pointers, of the view and the string.
        EXPECT_EQ(message(c.pause), c.message);
    }
    // The banner ends in the single ellipsis character, not three dots.
    EXPECT_TRUE(message(SessionPause::trainerLost).ends_with("g\xE2\x80\xA6"));
}

}  // namespace
}  // namespace ventaro
