/*
 * Checks the scripted services from both sides: each test acts through the interface the app code
 * would hold, then drives or inspects the same object through the scripted type. The first covers
 * engines, the second recordings on a real temporary folder, and the third session signals.
 */
#include "VentaroAudio/ScriptedAudioServices.h"

#include <fstream>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/ManualClock.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

TEST(ScriptedAudioServices, EnginesArePulledByHandAndKeptForTheTest) {
    ManualClock clock;
    ScriptedAudioServices services(clock);
    services.setEngineSampleRate(48000.0);
    auto engine = services.makeEngine([](std::span<float> frames) {
        for (float& sample : frames) sample = 1.0f;
    });
    ASSERT_TRUE(engine);
    ASSERT_EQ(services.engines().size(), 1u);
    // The same object as engine, seen through its scripted type.
    ScriptedAudioEngine& scripted = *services.engines()[0];
    EXPECT_EQ(engine->sampleRate(), 48000.0);

    engine->setMusicVolume(0.25f);
    const std::vector<float> samples{0.5f};
    const auto tone = engine->makeTone(samples);
    engine->playTone(*tone);
    // Music of 1.0 at volume 0.25 gives 0.25 in each frame. The tone has a single sample of 0.5,
    // so only the first frame rises to 0.75.
    EXPECT_THAT(scripted.pull(2), ElementsAre(0.75f, 0.25f));
    EXPECT_THAT(scripted.playedTones(), ElementsAre(*tone));

    EXPECT_TRUE(engine->start());
    scripted.loseOutput();
    EXPECT_FALSE(engine->isRunning());
    scripted.setStartFails(true);
    EXPECT_FALSE(engine->start());
    // The refused start is counted too.
    EXPECT_EQ(scripted.startCount(), 2);

    services.setOutputFormatAvailable(false);
    // The null music is never called, as makeEngine returns before building an engine.
    EXPECT_FALSE(services.makeEngine(nullptr));
}

TEST(ScriptedAudioServices, OnlyExistingFilesOpenAsRecordings) {
    ManualClock clock;
    ScriptedAudioServices services(clock);
    QTemporaryDir folder;
    const auto file = filesystemPath(folder.path()) / "hold.mp3";
    EXPECT_FALSE(services.openRecording(file));
    // The folder exists but is not a regular file.
    EXPECT_FALSE(services.openRecording(filesystemPath(folder.path())));
    // The temporary stream closes at the end of this statement. The content does not matter, since
    // the scripted player never reads it.
    std::ofstream(file) << "x";
    auto player = services.openRecording(file);
    ASSERT_TRUE(player);
    ASSERT_EQ(services.players().size(), 1u);
    ScriptedRecordedLinePlayer* const scripted = services.players()[0].data();
    ASSERT_NE(scripted, nullptr);
    EXPECT_EQ(scripted->file(), file);

    int finishes = 0;
    QObject::connect(player.get(), &RecordedLinePlayer::finished, [&](bool successfully) {
        EXPECT_TRUE(successfully);
        ++finishes;
    });
    player->play();
    scripted->finish();
    // The first finish cleared the playing flag, so this one sends nothing.
    scripted->finish();
    EXPECT_EQ(finishes, 1);
    player.reset();
    // The QPointer clears itself when the player is destroyed.
    EXPECT_TRUE(services.players()[0].isNull());
}

TEST(ScriptedAudioServices, SessionEventsHappenWhenTheTestSays) {
    ManualClock clock;
    ScriptedAudioServices services(clock);
    std::vector<std::string> events;
    ScriptedAudioSession& session = services.session();
    QObject::connect(&session, &AudioSession::interruptionBegan, [&] { events.push_back("began"); });
    QObject::connect(&session, &AudioSession::interruptionEnded,
                     [&](bool resume) { events.push_back(resume ? "ended, resume" : "ended"); });
    QObject::connect(&session, &AudioSession::outputChanged, [&] { events.push_back("output"); });
    EXPECT_TRUE(session.activate());
    session.setAvailable(false);
    EXPECT_FALSE(session.activate());
    // A refused activation counts as well.
    EXPECT_EQ(session.activationCount(), 2);
    session.beginInterruption();
    session.endInterruption(true);
    session.changeOutput();
    EXPECT_THAT(events, ElementsAre("began", "ended, resume", "output"));
}

}  // namespace
}  // namespace ventaro
