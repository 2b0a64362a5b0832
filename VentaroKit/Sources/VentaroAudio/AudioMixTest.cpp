/*
 * Drives the mix on a single thread by calling render() by hand, so each result is exact and needs
 * no audio device. The tests pick tiny buffers whose values reveal which source a sample came from
 * and how far it had advanced. Together they cover the volume, the life of a tone from request to
 * end, and the refusal of unusable tones.
 */
#include "VentaroAudio/AudioMix.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::Each;
using ::testing::FloatEq;

std::vector<float> render(AudioMix& mix, std::size_t frames) {
    // Prefilled with a value no test expects, so a frame that render() leaves unwritten stands
    // out.
    std::vector<float> out(frames, 99.0f);
    mix.render(out);
    return out;
}

// Music that counts its frames: 1, 2, 3, …
MusicRender countingMusic(float& next) {
    return [&next](std::span<float> frames) {
        for (float& sample : frames) sample = next++;
    };
}

TEST(AudioMix, MusicIsScaledByItsVolumeWhichStartsSilent) {
    float next = 1.0f;
    AudioMix mix(countingMusic(next));
    EXPECT_THAT(render(mix, 2), ElementsAre(0.0f, 0.0f));
    mix.setMusicVolume(0.5f);
    // Frames 1 and 2 were consumed at volume 0, so this call gets 3 and 4, halved.
    EXPECT_THAT(render(mix, 2), ElementsAre(1.5f, 2.0f));  // the source went on while silent
    // Values above 1 are clamped when set, not when rendered.
    mix.setMusicVolume(7.0f);
    EXPECT_FLOAT_EQ(mix.musicVolume(), 1.0f);
}

TEST(AudioMix, WithoutMusicTheMixIsSilence) {
    AudioMix mix(nullptr);
    mix.setMusicVolume(1.0f);
    EXPECT_THAT(render(mix, 3), Each(0.0f));
}

TEST(AudioMix, ToneIsAddedToTheMusicUntilItsEnd) {
    AudioMix mix([](std::span<float> frames) {
        for (float& sample : frames) sample = 1.0f;
    });
    mix.setMusicVolume(0.5f);
    const std::vector<float> samples{0.1f, 0.2f, 0.3f};
    const auto tone = mix.makeTone(samples);
    ASSERT_TRUE(tone);
    EXPECT_FALSE(mix.isTonePlaying());
    mix.playTone(*tone);
    EXPECT_TRUE(mix.isTonePlaying());
    // Music gives 1.0 × 0.5 and the tone adds its unscaled 0.1 and 0.2.
    EXPECT_THAT(render(mix, 2), ElementsAre(FloatEq(0.6f), FloatEq(0.7f)));
    EXPECT_TRUE(mix.isTonePlaying());
    // One tone sample is left, so the first frame is 0.5 + 0.3 and the other two are music alone.
    EXPECT_THAT(render(mix, 3), ElementsAre(FloatEq(0.8f), FloatEq(0.5f), FloatEq(0.5f)));
    EXPECT_FALSE(mix.isTonePlaying());
}

TEST(AudioMix, PlayingAToneAgainRestartsItAndANewToneCutsTheOldOneOff) {
    AudioMix mix(nullptr);
    const std::vector<float> low{1.0f, 2.0f, 3.0f};
    const std::vector<float> high{10.0f, 20.0f};
    const auto first = mix.makeTone(low);
    const auto second = mix.makeTone(high);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);

    mix.playTone(*first);
    EXPECT_THAT(render(mix, 2), ElementsAre(1.0f, 2.0f));
    // The same id is requested with one sample still to play; the next frame must be the first
    // sample again, not the third.
    mix.playTone(*first);
    EXPECT_THAT(render(mix, 1), ElementsAre(1.0f));
    mix.playTone(*second);
    EXPECT_THAT(render(mix, 3), ElementsAre(10.0f, 20.0f, 0.0f));
}

TEST(AudioMix, StoppingAToneSilencesIt) {
    AudioMix mix(nullptr);
    const std::vector<float> samples{1.0f, 1.0f, 1.0f};
    mix.playTone(*mix.makeTone(samples));
    render(mix, 1);
    mix.stopTone();
    // Reported at once, before the audio side has rendered and seen the stop.
    EXPECT_FALSE(mix.isTonePlaying());
    EXPECT_THAT(render(mix, 2), Each(0.0f));
}

TEST(AudioMix, EmptyTonesAndTonesBeyondTheCapacityAreRefused) {
    AudioMix mix(nullptr);
    EXPECT_FALSE(mix.makeTone({}));
    const std::vector<float> samples{0.5f};
    // Identical samples still take a new slot on each call, which is how the loop fills the mix.
    for (std::size_t i = 0; i < AudioMix::toneCapacity; ++i) ASSERT_TRUE(mix.makeTone(samples)) << i;
    EXPECT_FALSE(mix.makeTone(samples));
    // An id that was never made plays nothing.
    mix.playTone(ToneId{200});
    EXPECT_FALSE(mix.isTonePlaying());
}

}  // namespace
}  // namespace ventaro
