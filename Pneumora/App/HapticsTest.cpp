/*
 * Checks that the process-wide haptics switch takes the profile's setting once follow() is called,
 * and lets go of it when the view passed along is destroyed.
 */
#include "Pneumora/App/Haptics.h"

#include <gtest/gtest.h>

#include "VentaroPlatform/InMemoryDefaults.h"

namespace ventaro {
namespace {

class HapticsTest : public ::testing::Test {
protected:
    // The switch is static and outlives a test, so it goes back on here; both tests count on
    // finding it on.
    ~HapticsTest() override { Haptics::setEnabled(true); }

    InMemoryDefaults defaults;
};

TEST_F(HapticsTest, TheSwitchTakesTheStoredSettingAtOnceAndFollowsEveryChange) {
    {
        ProfileStore writer(defaults);
        writer.editAudio([](AudioSettings& audio) { audio.hapticsEnabled = false; });
    }
    ProfileStore profile(defaults);
    // The stored value is already false, but opening a store leaves the switch alone until
    // follow() runs.
    ASSERT_TRUE(Haptics::isEnabled());
    QObject view;
    Haptics::follow(profile, view);
    EXPECT_FALSE(Haptics::isEnabled());

    profile.editAudio([](AudioSettings& audio) { audio.hapticsEnabled = true; });
    EXPECT_TRUE(Haptics::isEnabled());
    // Another sound setting leaves the switch as the profile has it.
    profile.editAudio([](AudioSettings& audio) { audio.musicEnabled = false; });
    EXPECT_TRUE(Haptics::isEnabled());
    profile.editAudio([](AudioSettings& audio) { audio.hapticsEnabled = false; });
    EXPECT_FALSE(Haptics::isEnabled());
}

TEST_F(HapticsTest, TheSwitchStopsFollowingWhenTheViewIsGone) {
    ProfileStore profile(defaults);
    {
        QObject view;
        Haptics::follow(profile, view);
    }
    profile.editAudio([](AudioSettings& audio) { audio.hapticsEnabled = false; });
    EXPECT_TRUE(Haptics::isEnabled());
}

}  // namespace
}  // namespace ventaro
