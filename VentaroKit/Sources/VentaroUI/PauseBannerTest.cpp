/*
 * Checks the banners made for a pause by the user, a lost trainer and a returned one. Titles and
 * details are compared word for word. Colours and glyphs are looked up with the role, opacity and
 * name spelled out here, so a test fails when the banner picks another role, not when a role's own
 * colour changes.
 */
#include "VentaroUI/PauseBanner.h"

#include <gtest/gtest.h>

#include "VentaroUI/ColorRoles.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro {
namespace {

TEST(PauseBanner, PausedByTheUserHasTheOnlySecondLine) {
    const PauseBanner banner = PauseBanner::make(SessionPause::byUser);
    EXPECT_EQ(banner.title, "Paused");
    EXPECT_EQ(banner.detail, "Paused time does not count.");
    EXPECT_EQ(banner.glyph, SymbolFont::glyph("pause.circle.fill"));
    EXPECT_FALSE(banner.showsSpinner);
    EXPECT_EQ(banner.background, ColorRoles::color("secondary", 0.12));
    // The accessible text is the title and the detail joined by a comma, so "Paused" comes twice.
    EXPECT_EQ(banner.accessibleText, "Paused, Paused time does not count.");
}

TEST(PauseBanner, ALostTrainerSpinsOnOrange) {
    const PauseBanner banner = PauseBanner::make(SessionPause::trainerLost);
    EXPECT_EQ(banner.title, "Trainer disconnected. Reconnecting\u2026");
    EXPECT_TRUE(banner.detail.isEmpty());
    EXPECT_TRUE(banner.showsSpinner);
    EXPECT_EQ(banner.background, ColorRoles::color("orange", 0.18));
}

TEST(PauseBanner, AReturnedTrainerShowsAGreenCheckmark) {
    const PauseBanner banner = PauseBanner::make(SessionPause::trainerBack);
    EXPECT_EQ(banner.title, "Trainer reconnected. Resume zeroes it again, so hold it still.");
    EXPECT_TRUE(banner.detail.isEmpty());
    EXPECT_EQ(banner.glyph, SymbolFont::glyph("checkmark.circle.fill"));
    EXPECT_EQ(banner.glyphColor, ColorRoles::color("green"));
}

}  // namespace
}  // namespace ventaro
