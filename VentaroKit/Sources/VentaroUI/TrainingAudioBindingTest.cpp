/*
 * Drives the binding through a screen's life with a trainer connected: show, speak, edit the
 * settings, swap the controller, hide. The driver exists only between shown and hidden, so the
 * test fetches it anew from the binding at each step.
 */
#include "VentaroUI/TrainingAudioBinding.h"

#include <gtest/gtest.h>

#include "VentaroSessions/CueDriverTestSupport.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;

class TrainingAudioBindingTest : public TrainingControllerFixture {
protected:
    CueDriverSound sound{clock};
    ProfileStore profile{defaults};
};

TEST_F(TrainingAudioBindingTest, TheScreensDriverSpeaksWhileShownAndFallsSilentWhenHidden) {
    connectTrainer();
    const auto first = makeController(inOutExercise());
    TrainingAudioBinding binding(profile, sound.context(), *first, sound.recorder());
    binding.shown();
    ASSERT_NE(binding.driver(), nullptr);
    EXPECT_TRUE(binding.driver()->isActive());
    first->start();
    zero();
    send(ambient, 5);
    EXPECT_FALSE(sound.spoken().empty());

    // Only the profile is edited; the running driver must pick the change up by itself.
    profile.editAudio([](AudioSettings& audio) { audio.voiceEnabled = false; });
    EXPECT_FALSE(binding.driver()->settings().voiceEnabled);

    const auto second = makeController(inOutExercise());
    TrainingCueDriver* old = binding.driver();
    // A new controller means a new driver, which must start with the profile's edited settings.
    // The old pointer is only compared, not followed.
    binding.setController(*second);
    EXPECT_NE(binding.driver(), old);
    EXPECT_FALSE(binding.driver()->settings().voiceEnabled);

    binding.hidden();
    EXPECT_EQ(binding.driver(), nullptr);
}

}  // namespace
}  // namespace ventaro
