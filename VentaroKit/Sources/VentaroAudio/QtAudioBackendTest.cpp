// The Qt backends against a real audio server (the test script starts one with a null sink).

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "VentaroAudio/AudioTestSupport.h"
#include "VentaroAudio/QtAudioEngine.h"
#include "VentaroAudio/QtAudioServices.h"
#include "VentaroAudio/QtSpeechEngine.h"
#include "VentaroAudio/QtSpeechSynthesizer.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/QtClock.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

// A skip raised in SetUp() keeps the test body from running. The tests further down that use plain
// TEST do without this check and run with no server.
class QtAudioBackend : public ::testing::Test {
protected:
    void SetUp() override {
        if (!audioServerReachable()) GTEST_SKIP() << "no audio server reachable; the test script starts one";
    }
};

// The length is truncated to whole samples: 0.3 s at 44100 Hz gives 13230.
std::vector<float> sine(double frequency, double seconds, double sampleRate, float amplitude) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency *
                                                             static_cast<double>(i) / sampleRate));
    return samples;
}

// Listens to what the default output plays, through the monitor source that PulseAudio keeps for
// each output (Qt does not list monitors, so its recorder cannot open one).
class OutputMonitor {
public:
    // The recorder is asked for mono 32-bit floats, the layout that peak() decodes.
    OutputMonitor() {
        const QString monitor = QString::fromUtf8(QMediaDevices::defaultAudioOutput().id()) + ".monitor";
        recorder_.start("parec", {"--device=" + monitor, "--format=float32le", "--channels=1",
                                  "--rate=44100", "--latency-msec=20"});
        // A recorder that fails to start is not reported here; available() tells the test about it
        // later.
        recorder_.waitForStarted(5000);
    }
    ~OutputMonitor() {
        // Waiting after the kill lets the process end before the QProcess member is destroyed.
        recorder_.kill();
        recorder_.waitForFinished(5000);
    }
    bool available() const { return recorder_.state() == QProcess::Running; }
    // The loudest sample heard since the last call.
    float peak() {
        pending_ += recorder_.readAllStandardOutput();
        float loudest = 0.0f;
        qsizetype i = 0;
        // A read can end in the middle of a sample, so only whole groups of 4 bytes are decoded
        // and the rest stays for the next call. With 10 bytes pending, two samples are read and 2
        // bytes remain.
        for (; i + 4 <= pending_.size(); i += 4) {
            float sample = 0.0f;
            // Copied rather than cast, because the bytes need not be aligned for a float.
            std::memcpy(&sample, pending_.constData() + i, 4);
            loudest = std::max(loudest, std::abs(sample));
        }
        pending_.remove(0, i);
        return loudest;
    }

private:
    QProcess recorder_;
    QByteArray pending_;
};

TEST_F(QtAudioBackend, MusicIsPulledOnItsOwnThreadAndReachesTheOutput) {
    // Both are written by the music callback and read by the test, hence atomic. The phase below
    // is touched by the callback alone and can be a plain double.
    std::atomic<long> frames{0};
    std::atomic<bool> onMainThread{false};
    QThread* const mainThread = QThread::currentThread();
    double phase = 0.0;
    QtAudioEngine engine([&](std::span<float> out) {
        if (QThread::currentThread() == mainThread) onMainThread = true;
        for (float& sample : out) {
            sample = static_cast<float>(0.5 * std::sin(phase));
            phase += 2.0 * std::numbers::pi * 440.0 / 44100.0;
        }
        frames += static_cast<long>(out.size());
    });
    EXPECT_GT(engine.sampleRate(), 0.0);
    // At full volume the sine peaks near 0.5, well above the 0.2 that the monitor has to hear.
    engine.setMusicVolume(1.0f);
    OutputMonitor monitor;

    ASSERT_TRUE(engine.start());
    EXPECT_TRUE(engine.isRunning());
    const auto halfSecond = static_cast<long>(engine.sampleRate() / 2);
    // Half a second of pulled frames shows that sound keeps flowing, not just that a first buffer
    // was filled. It also gives the thread check below something to judge: the flag would be false
    // if the callback had never run.
    ASSERT_TRUE(runEventsUntil([&] { return frames.load() >= halfSecond; }, 5000));
    EXPECT_FALSE(onMainThread.load());
    ASSERT_TRUE(monitor.available());
    float loudest = 0.0f;
    // peak() discards what it has read, so the maximum is carried across polls in loudest.
    runEventsUntil([&] { return (loudest = std::max(loudest, monitor.peak())) > 0.2f; }, 3000);
    EXPECT_GT(loudest, 0.2f);

    engine.stop();
    EXPECT_FALSE(engine.isRunning());
    ASSERT_TRUE(engine.start());
    // Taken after the restart, so a growing count means the same music source is being pulled
    // again.
    const long atRestart = frames.load();
    EXPECT_TRUE(runEventsUntil([&] { return frames.load() > atRestart; }, 5000));
}

TEST_F(QtAudioBackend, ATonePlaysToItsEnd) {
    QtAudioEngine engine(nullptr);
    const auto samples = sine(880.0, 0.2, engine.sampleRate(), 0.5f);
    const auto tone = engine.makeTone(samples);
    ASSERT_TRUE(tone);
    ASSERT_TRUE(engine.start());
    engine.playTone(*tone);
    // True as soon as the tone is requested, without waiting for the audio thread to pick it up.
    EXPECT_TRUE(engine.isTonePlaying());
    EXPECT_TRUE(runEventsUntil([&] { return !engine.isTonePlaying(); }, 5000));
}

TEST_F(QtAudioBackend, FliteSpeaksAnUtteranceAndReportsItsEnd) {
    QtClock clock;
    QtSpeechSynthesizer speech(clock);
    const auto voices = speech.voices();
    ASSERT_FALSE(voices.empty());
    EXPECT_TRUE(std::any_of(voices.begin(), voices.end(),
                            [](const SpeechVoice& voice) { return voice.language.starts_with("en"); }));
    std::vector<std::string> events;
    QObject::connect(&speech, &SpeechSynthesizer::utteranceStarted, [&] { events.push_back("started"); });
    QObject::connect(&speech, &SpeechSynthesizer::utteranceFinished,
                     [&](bool cancelled) { events.push_back(cancelled ? "cancelled" : "finished"); });

    // The voice comes from the list just read, so the test does not depend on a particular one
    // being installed.
    speech.speak({.text = "Breathe in.", .voiceIdentifier = voices.front().identifier, .volume = 0.8, .rate = 0.95});
    // Events must keep running while the speech plays; the long limit is a ceiling, and the wait
    // ends as soon as speaking does.
    ASSERT_TRUE(runEventsUntil([&] { return !speech.isSpeaking(); }, 20000));
    EXPECT_THAT(events, ElementsAre("started", "finished"));
}

// Several synthesisers alive at once (two sessions' audio, the settings' sample beside a session)
// speak through the one engine in turn; flite crashes when two engines synthesise at once. Qt's
// flite backend now and then ends an utterance with a playback error (and may crash doing so), so
// the lines are few and short, and an end is an end here, finished or cancelled.
TEST_F(QtAudioBackend, SynthesizersAliveTogetherSpeakInTurn) {
    QtClock clock;
    std::vector<std::string> events;
    // The name is captured by value because the connections outlive the call to listen(), while
    // events is shared by reference so that one list shows the order across synthesisers.
    auto listen = [&](SpeechSynthesizer& speech, const std::string& name) {
        QObject::connect(&speech, &SpeechSynthesizer::utteranceStarted, [&events, name] { events.push_back(name + " started"); });
        QObject::connect(&speech, &SpeechSynthesizer::utteranceFinished,
                         [&events, name] { events.push_back(name + " ended"); });
    };
    QtSpeechSynthesizer first(clock);
    // Held by pointer so that it can be destroyed in the middle of an utterance below.
    auto second = std::make_unique<QtSpeechSynthesizer>(clock);
    // One voice throughout, as a session has: a change of voice makes the backend replace its
    // audio output, which Qt's flite backend does unsafely.
    ASSERT_FALSE(first.voices().empty());
    const std::string voice = first.voices().front().identifier;
    listen(first, "first");
    listen(*second, "second");

    // At once: the second waits for the first.
    first.speak({.text = "Hold.", .voiceIdentifier = voice, .rate = 0.95});
    second->speak({.text = "Relax.", .voiceIdentifier = voice, .rate = 0.95});
    ASSERT_TRUE(runEventsUntil([&] { return !first.isSpeaking() && !second->isSpeaking(); }, 30000));
    // The first must have ended before the second starts; overlapping speech would put the two
    // starts side by side.
    EXPECT_THAT(events, ElementsAre("first started", "first ended", "second started", "second ended"));

    // One goes away mid-sentence (a cue driver replaced): the other speaks next.
    events.clear();
    second->speak({.text = "Breathe in.", .voiceIdentifier = voice, .rate = 0.95});
    first.speak({.text = "Out.", .voiceIdentifier = voice, .rate = 0.95});
    // Waits for the start, so that the reset below hits an utterance in progress and not one still
    // queued.
    ASSERT_TRUE(runEventsUntil([&] { return !events.empty(); }, 10000));
    EXPECT_THAT(events, ElementsAre("second started"));
    second.reset();
    ASSERT_TRUE(runEventsUntil([&] { return !first.isSpeaking(); }, 20000));
    // The destroyed synthesiser reports no end, yet its turn must be given up, or the first would
    // wait until the timeout.
    EXPECT_THAT(events, ElementsAre("second started", "first started", "first ended"));

    // A queued utterance stopped before its turn ends at once.
    events.clear();
    QtSpeechSynthesizer third(clock);
    listen(third, "third");
    third.speak({.text = "Breathe out.", .voiceIdentifier = voice, .rate = 0.95});
    // No event loop runs between this call and the checks, so the end has to be signalled from
    // within stopSpeaking(). The utterance never got its turn, so no start is expected either.
    third.stopSpeaking(SpeechBoundary::immediate);
    EXPECT_THAT(events, ElementsAre("third ended"));
    EXPECT_FALSE(third.isSpeaking());
}

TEST_F(QtAudioBackend, ARecordedLinePlaysToItsEnd) {
    QtClock clock;
    QtAudioServices services(clock);
    // The folder is deleted with this object. The player is declared later and so is destroyed
    // first, before its file goes away.
    QTemporaryDir folder;
    const auto file = filesystemPath(folder.path()) / "hold.wav";
    writeWav(file, sine(440.0, 0.3, 44100.0, 0.5f), 44100);
    auto player = services.openRecording(file);
    ASSERT_TRUE(player);
    std::vector<bool> ends;
    QObject::connect(player.get(), &RecordedLinePlayer::finished, [&](bool successfully) { ends.push_back(successfully); });
    player->setVolume(0.5);
    player->play();
    EXPECT_TRUE(player->isPlaying());
    // Waits for the signal rather than for isPlaying() to turn false, so the result it carries is
    // there to check.
    ASSERT_TRUE(runEventsUntil([&] { return !ends.empty(); }, 10000));
    EXPECT_THAT(ends, ElementsAre(true));
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(QtAudioBackend, ARecordingThatCannotBeDecodedEndsUnsuccessfully) {
    QtClock clock;
    QtAudioServices services(clock);
    QTemporaryDir folder;
    const auto file = filesystemPath(folder.path()) / "hold.mp3";
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the file is opened.
    std::ofstream(file) << "not a recording";
    auto player = services.openRecording(file);
    // Opening succeeds because the file exists; the bad content shows up only after play(), as
    // finished(false). Callers therefore have to handle both a null player and an unsuccessful
    // end.
    ASSERT_TRUE(player);
    std::vector<bool> ends;
    QObject::connect(player.get(), &RecordedLinePlayer::finished, [&](bool successfully) { ends.push_back(successfully); });
    player->play();
    ASSERT_TRUE(runEventsUntil([&] { return !ends.empty(); }, 10000));
    EXPECT_THAT(ends, ElementsAre(false));
}

TEST(QtAudioServices, MissingRecordingsDoNotOpen) {
    QtClock clock;
    QtAudioServices services(clock);
    QTemporaryDir folder;
    EXPECT_FALSE(services.openRecording(filesystemPath(folder.path()) / "missing.mp3"));
    // A folder exists but is not a recording, so it is refused like a missing file.
    EXPECT_FALSE(services.openRecording(filesystemPath(folder.path())));
}

// The expected values follow the base-2 logarithm of the factor, capped at 1: doubling gives 1,
// halving gives -1, and 8 would give 3 but stays at 1. For 0.95 the logarithm is about -0.074.
TEST(QtSpeechEngine, RateFactorsMapOntoQtsScale) {
    EXPECT_DOUBLE_EQ(QtSpeechEngine::qtRate(1.0), 0.0);
    EXPECT_DOUBLE_EQ(QtSpeechEngine::qtRate(2.0), 1.0);
    EXPECT_DOUBLE_EQ(QtSpeechEngine::qtRate(0.5), -1.0);
    EXPECT_DOUBLE_EQ(QtSpeechEngine::qtRate(8.0), 1.0);
    EXPECT_NEAR(QtSpeechEngine::qtRate(0.95), -0.074, 0.001);
    // Zero and NaN have no usable logarithm and fall back to 0, the same result as a factor of 1.
    EXPECT_DOUBLE_EQ(QtSpeechEngine::qtRate(0.0), 0.0);
    EXPECT_DOUBLE_EQ(QtSpeechEngine::qtRate(std::nan("")), 0.0);
}

}  // namespace
}  // namespace ventaro
