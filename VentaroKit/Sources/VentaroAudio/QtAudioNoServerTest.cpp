// The Qt backends with the audio server out of reach: ctest runs these once more with the server
// address pointing nowhere. Each must fail cleanly: no crash, no hang.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "VentaroAudio/AudioTestSupport.h"
#include "VentaroAudio/QtAudioServices.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/QtClock.h"

namespace ventaro {
namespace {

class QtAudioNoServer : public ::testing::Test {
protected:
    void SetUp() override {
        // An ordinary test run, without this variable, skips these tests instead of failing them.
        if (!qEnvironmentVariableIsSet("VENTARO_AUDIO_SERVER_UNREACHABLE"))
            GTEST_SKIP() << "runs only with the audio server made unreachable";
        // A fatal failure here keeps the test body from running, so a server that can be reached
        // after all shows up as this failure.
        ASSERT_FALSE(audioServerReachable());
    }

    QtClock clock;
    QtAudioServices services{clock};
};

TEST_F(QtAudioNoServer, TheEngineDoesNotStartAndStaysSilent) {
    EXPECT_FALSE(services.session().activate());
    auto engine = services.makeEngine([](std::span<float> frames) {
        for (float& sample : frames) sample = 0.5f;
    });
    ASSERT_TRUE(engine);
    // With no default output there is no preferred format to ask, so the engine takes its fallback
    // rate.
    EXPECT_EQ(engine->sampleRate(), 44100.0);
    EXPECT_FALSE(engine->start());
    EXPECT_FALSE(engine->isRunning());
    const std::vector<float> samples{0.1f, 0.2f};
    const auto tone = engine->makeTone(samples);
    // Tones go to the mix and not to the sink, so making one works although start failed.
    ASSERT_TRUE(tone);
    engine->playTone(*tone);
    engine->setMusicVolume(1.0f);
    // Stopping an engine that never started must be harmless: there is no sink to close.
    engine->stop();
    EXPECT_FALSE(engine->isRunning());
}

TEST_F(QtAudioNoServer, SpeechEndsInsteadOfHanging) {
    auto speech = services.makeSynthesizer();
    std::vector<bool> ends;
    QObject::connect(speech.get(), &SpeechSynthesizer::utteranceFinished,
                     [&](bool cancelled) { ends.push_back(cancelled); });
    speech->speak({.text = "Hold."});
    const double limit = SpeechSynthesizer::timeLimit("Hold.", 1.0);
    // The wait allows 2000 ms beyond the utterance's own limit, so a limit of 3 s would give 5000
    // ms.
    ASSERT_TRUE(runEventsUntil([&] { return !speech->isSpeaking(); }, static_cast<int>(limit * 1000) + 2000));
    // One end is required, whether reported as cancelled or not.
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(QtAudioNoServer, ARecordedLineEndsInsteadOfHanging) {
    QTemporaryDir folder;
    const auto file = filesystemPath(folder.path()) / "hold.wav";
    // 4410 samples at 44100 Hz make a line of 0.1 s, far shorter than the 10 s allowed for its
    // end.
    const std::vector<float> samples(4410, 0.25f);
    writeWav(file, samples, 44100);
    auto player = services.openRecording(file);
    ASSERT_TRUE(player);
    std::vector<bool> ends;
    QObject::connect(player.get(), &RecordedLinePlayer::finished, [&](bool successfully) { ends.push_back(successfully); });
    player->play();
    ASSERT_TRUE(runEventsUntil([&] { return !ends.empty(); }, 10000));
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
}  // namespace ventaro
