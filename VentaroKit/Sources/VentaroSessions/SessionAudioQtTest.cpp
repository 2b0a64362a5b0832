// A short session's cues through the real sound backends (the test script starts an audio server
// with a null sink).

#include <memory>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "VentaroAudio/AudioTestSupport.h"
#include "VentaroAudio/QtAudioServices.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/QtClock.h"
#include "VentaroSessions/SessionAudio.h"

namespace ventaro {
namespace session_audio_qt_test {

TEST(SessionAudioQt, PlaysAShortSessionsCues) {
    if (!audioServerReachable()) GTEST_SKIP() << "no audio server reachable; the test script starts one";
    QtClock clock;
    QtAudioServices services(clock);
    QTemporaryDir folder;
    SessionAudio audio(services, clock, VoiceLibrary(filesystemPath(folder.path()), std::nullopt), AudioSettings{});

    audio.start();
    ASSERT_NE(audio.engine(), nullptr);
    EXPECT_TRUE(audio.engine()->isRunning());
    EXPECT_TRUE(runEventsUntil([&] { return audio.engine()->musicVolume() >= 0.35f; }, 5000));

    audio.play(SessionCue::speak("Breathe in"));
    ASSERT_TRUE(runEventsUntil([&] { return audio.isSpeaking(); }, 10000));
    EXPECT_TRUE(runEventsUntil([&] { return audio.engine()->musicVolume() < 0.13f; }, 2000));
    ASSERT_TRUE(runEventsUntil([&] { return !audio.isSpeaking(); }, 20000));
    EXPECT_TRUE(runEventsUntil([&] { return audio.engine()->musicVolume() >= 0.35f; }, 3000));

    for (const int n : {3, 2, 1}) {
        audio.play(SessionCue::countdown(n));
        EXPECT_TRUE(audio.engine()->isTonePlaying());
        EXPECT_TRUE(runEventsUntil([&] { return !audio.engine()->isTonePlaying(); }, 3000));
    }

    audio.play(SessionCue::end());
    EXPECT_TRUE(audio.engine()->isTonePlaying());
    EXPECT_FALSE(audio.isEngineWanted());
    EXPECT_TRUE(runEventsUntil([&] { return !audio.engine()->isRunning(); }, 6000));
    EXPECT_EQ(audio.engine()->musicVolume(), 0.0f);
}

// Two sessions' audio alive at once (a cue driver replaced while the old one is still going, the
// sound settings' sample beside a session) share the process's one speech engine: no crash, and
// each line is spoken in turn.
TEST(SessionAudioQt, TwoSessionsAudioSpeakInTurnAndOneMayGoMidSentence) {
    if (!audioServerReachable()) GTEST_SKIP() << "no audio server reachable; the test script starts one";
    QtClock clock;
    QtAudioServices services(clock);
    QTemporaryDir folder;
    const auto make = [&] {
        return std::make_unique<SessionAudio>(services, clock, VoiceLibrary(filesystemPath(folder.path()), std::nullopt),
                                              AudioSettings{});
    };
    auto first = make();
    auto second = make();
    first->start();
    second->start();

    // At once: the second waits for the first; never both speaking.
    bool together = false;
    bool secondSpoke = false;
    first->play(SessionCue::speak("Hold"));
    second->play(SessionCue::speak("Relax"));
    ASSERT_TRUE(runEventsUntil(
        [&] {
            together = together || (first->isSpeaking() && second->isSpeaking());
            secondSpoke = secondSpoke || second->isSpeaking();
            return secondSpoke && !second->isSpeaking();
        },
        30000));
    EXPECT_FALSE(together);
    EXPECT_FALSE(first->isSpeaking());

    // The old driver's audio goes mid-sentence, as a replaced driver's does; the new one speaks.
    second->play(SessionCue::speak("In"));
    ASSERT_TRUE(runEventsUntil([&] { return second->isSpeaking(); }, 10000));
    first->play(SessionCue::speak("Out"));
    second.release()->deleteLater();
    ASSERT_TRUE(runEventsUntil([&] { return first->isSpeaking(); }, 10000));
    ASSERT_TRUE(runEventsUntil([&] { return !first->isSpeaking(); }, 20000));
    first->stop();
}

}  // namespace
}  // namespace ventaro
