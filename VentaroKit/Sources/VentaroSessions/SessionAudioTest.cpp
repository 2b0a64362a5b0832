/*
 * Runs SessionAudio against scripted services and a manual clock, so fades and delayed stops can
 * be checked step by step. Nothing moves until the test moves it: clock.advance runs the timers,
 * and speech reports reach the object as posted work, which clock.runPosted runs. Music is judged
 * by the volume after each 33 ms step, compared with a list computed the same way as the fade. The
 * settings are handed over when the audio is made, so a test changes them first or passes them on
 * with setSettings.
 */
#include "VentaroSessions/SessionAudio.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "VentaroAudio/ScriptedAudioServices.h"
#include "VentaroCore/ApneaCuePlanner.h"
#include "VentaroCore/ConnectionLine.h"
#include "VentaroCore/VoiceScript.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/ManualClock.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;
using ::testing::Pointwise;
using ::testing::SizeIs;

constexpr float musicVolume = 0.35f;
// The first factor is the default music volume, the second the lowering while something is spoken:
// 0.1225.
constexpr float ducked = 0.35f * 0.35f;

// The volumes a fade from `from` to `to` in `steps` steps sets, one per step.
std::vector<float> fadeSteps(double from, double to, int steps) {
    // Mirrors the arithmetic of the fade itself: from 0.35 to 0 in 9 steps the first value is 0.35
    // * 8/9, about 0.311, and the last is `to`.
    std::vector<float> volumes;
    for (int i = 1; i <= steps; ++i)
        volumes.push_back(static_cast<float>(from + (to - from) * static_cast<double>(i) / steps));
    return volumes;
}

class SessionAudioTest : public ::testing::Test {
    QTemporaryDir folder;

protected:
    fs::path data = filesystemPath(folder.path());
    ManualClock clock;
    ScriptedAudioServices services{clock};
    AudioSettings settings;

    std::unique_ptr<SessionAudio> makeAudio() {
        return std::make_unique<SessionAudio>(services, clock, VoiceLibrary(data, std::nullopt), settings);
    }
    // The first engine made in the test. at() throws when none exists, and tests that make several
    // audios take the last one instead.
    ScriptedAudioEngine& engine() { return *services.engines().at(0); }
    ScriptedSpeechSynthesizer& synthesizer() { return *services.synthesizers().at(0); }
    // Installs a recording of the line in the pack "anna".
    void record(std::string_view line) {
        // The name goes through the script's own stem, so lines differing only in case or
        // punctuation can share a file.
        const fs::path file = data / "RecordedVoice" / "anna" / (VoiceScript::fileStem(line) + ".wav");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "wav";
    }

    // The music volume after each of the next steps of 33 ms.
    std::vector<float> volumes(int steps) {
        std::vector<float> seen;
        for (int i = 0; i < steps; ++i) {
            clock.advance(SessionAudio::fadeStepInterval);
            seen.push_back(engine().musicVolume());
        }
        return seen;
    }
    // Runs a fade to its end.
    void settle() { clock.advance(3.0); }
};

TEST_F(SessionAudioTest, NothingHappensBeforeStart) {
    auto audio = makeAudio();
    EXPECT_THAT(services.engines(), IsEmpty());
    EXPECT_EQ(services.session().activationCount(), 0);
    EXPECT_THAT(services.synthesizers(), SizeIs(1));
}

TEST_F(SessionAudioTest, StartFadesTheMusicInOverSixtySteps) {
    auto audio = makeAudio();
    audio->start();
    EXPECT_EQ(services.session().activationCount(), 1);
    ASSERT_THAT(services.engines(), SizeIs(1));
    EXPECT_TRUE(engine().isRunning());
    EXPECT_TRUE(audio->isMusicRunning());
    EXPECT_TRUE(audio->isEngineWanted());
    EXPECT_EQ(engine().musicVolume(), 0.0f);

    EXPECT_THAT(volumes(60), Pointwise(FloatNear(1e-6f), fadeSteps(0.0, musicVolume, 60)));
    EXPECT_THAT(volumes(3), ElementsAre(musicVolume, musicVolume, musicVolume));

    // The pad plays at the engine's volume.
    const std::vector<float> sound = engine().pull(4410);
    // Before the pad is in place the engine callback writes only zeros, so one non-zero sample
    // proves that the pad renders.
    EXPECT_TRUE(std::any_of(sound.begin(), sound.end(), [](float s) { return s != 0.0f; }));
}

TEST_F(SessionAudioTest, SpeechDucksTheMusicAndLetsItBackUp) {
    auto audio = makeAudio();
    audio->start();
    settle();
    audio->play(SessionCue::speak("Breathe in"));
    ASSERT_THAT(synthesizer().spoken(), SizeIs(1));
    const Utterance& utterance = synthesizer().spoken()[0];
    EXPECT_EQ(utterance.text, "Breathe in");
    EXPECT_DOUBLE_EQ(utterance.volume, 1.0);
    EXPECT_DOUBLE_EQ(utterance.rate, 0.95);

    synthesizer().reportStarted();
    // The report only posts work to the clock; speaking_ changes when that work runs.
    clock.runPosted();
    EXPECT_TRUE(audio->isSpeaking());
    EXPECT_THAT(volumes(7), Pointwise(FloatNear(1e-6f), fadeSteps(musicVolume, ducked, 7)));

    synthesizer().reportFinished();
    clock.runPosted();
    EXPECT_FALSE(audio->isSpeaking());
    EXPECT_THAT(volumes(24), Pointwise(FloatNear(1e-6f), fadeSteps(ducked, musicVolume, 24)));
}

TEST_F(SessionAudioTest, AFadeContinuesFromWhereThePreviousOneWasCutOff) {
    auto audio = makeAudio();
    audio->start();
    // Half of the 60 fade-in steps, which leaves the volume at 0.175.
    volumes(30);
    const float halfway = engine().musicVolume();
    EXPECT_FLOAT_EQ(halfway, musicVolume / 2);
    synthesizer().reportFinished();  // nothing was being spoken: ignored
    audio->play(SessionCue::speak("Hold"));
    synthesizer().reportStarted();
    clock.runPosted();
    // Starts at 0.175, not at the full 0.35 the cut-off fade was heading for.
    EXPECT_THAT(volumes(7), Pointwise(FloatNear(1e-6f), fadeSteps(halfway, ducked, 7)));
}

TEST_F(SessionAudioTest, ARecordedLinePlaysInPlaceOfTheSynthesizer) {
    record("Hold your breath");
    settings.speechVolume = 0.6;
    auto audio = makeAudio();
    audio->start();
    settle();
    audio->play(SessionCue::speak("HOLD your breath!"));  // the same stem
    EXPECT_THAT(synthesizer().spoken(), IsEmpty());
    ASSERT_THAT(services.players(), SizeIs(1));
    ScriptedRecordedLinePlayer& player = *services.players()[0];
    EXPECT_EQ(player.file().filename(), VoiceScript::fileStem("Hold your breath") + ".wav");
    EXPECT_TRUE(player.isPlaying());
    EXPECT_DOUBLE_EQ(player.volume(), 0.6);
    // True without running posted work, since speak sets the state itself for a recording.
    EXPECT_TRUE(audio->isSpeaking());
    EXPECT_THAT(volumes(7), Pointwise(FloatNear(1e-6f), fadeSteps(musicVolume, ducked, 7)));

    player.finish();
    clock.runPosted();
    EXPECT_FALSE(audio->isSpeaking());
    EXPECT_THAT(volumes(24), Pointwise(FloatNear(1e-6f), fadeSteps(ducked, musicVolume, 24)));
}

TEST_F(SessionAudioTest, ARecordingThatCannotBeDecodedIsSpokenByTheSynthesizer) {
    record("Hold your breath");
    auto audio = makeAudio();
    audio->start();
    settle();
    audio->play(SessionCue::speak("Hold your breath"));
    ASSERT_THAT(services.players(), SizeIs(1));
    ScriptedRecordedLinePlayer* const player = services.players()[0].data();
    ASSERT_NE(player, nullptr);
    // Half a second also completes the 7-step lowering, so the music is already at its low volume
    // when the failure arrives.
    clock.advance(0.5);  // the failure comes after playback started
    player->finish(false);
    clock.runPosted();
    ASSERT_THAT(synthesizer().spoken(), SizeIs(1));
    EXPECT_EQ(synthesizer().spoken()[0].text, "Hold your breath");
    synthesizer().reportStarted();
    clock.runPosted();
    EXPECT_TRUE(audio->isSpeaking());
    // The failed recording starts no fade back up, and the synthesiser's start fades from the low
    // volume to the same low volume.
    EXPECT_FLOAT_EQ(volumes(30).back(), ducked);  // lowered throughout
    synthesizer().reportFinished();
    clock.runPosted();
    EXPECT_FALSE(audio->isSpeaking());
}

TEST_F(SessionAudioTest, ALateEndOfAnEarlierRecordingLeavesTheNextOneDucked) {
    record("Hold");
    record("Breathe in");
    auto audio = makeAudio();
    audio->start();
    settle();
    audio->play(SessionCue::speak("Hold"));
    ScriptedRecordedLinePlayer* const first = services.players().at(0).data();
    ASSERT_NE(first, nullptr);
    first->finish();  // its report waits for the main thread…
    // The second line gets number 2, so the waiting report of number 1 no longer matches. Without
    // that check it would drop the new player and raise the music.
    audio->play(SessionCue::speak("Breathe in"));  // …while the next line starts
    clock.runPosted();
    EXPECT_TRUE(audio->isSpeaking());
    EXPECT_FLOAT_EQ(volumes(40).back(), ducked);
    EXPECT_THAT(synthesizer().spoken(), IsEmpty());
}

TEST_F(SessionAudioTest, APackWithoutTheLineAndTheSystemChoiceUseTheSynthesizer) {
    record("Hold your breath");
    // With no pack chosen the installed one is used, and it lacks "Breathe in". With "system" the
    // synthesiser speaks although a recording of that line exists.
    for (const auto& pack : {std::optional<std::string>(), std::optional<std::string>("system")}) {
        settings.voicePack = pack;
        auto audio = makeAudio();
        audio->play(SessionCue::speak(pack ? "Hold your breath" : "Breathe in"));
        EXPECT_THAT(services.synthesizers().back()->spoken(), SizeIs(1));
    }
    EXPECT_THAT(services.players(), IsEmpty());
}

TEST_F(SessionAudioTest, ANewLineCutsTheOneBeingSpokenOff) {
    record("Hold");
    auto audio = makeAudio();
    audio->start();
    settle();
    audio->play(SessionCue::speak("Breathe in"));
    synthesizer().reportStarted();
    audio->play(SessionCue::speak("Hold"));  // recorded: the synthesizer stops at once
    EXPECT_THAT(synthesizer().stops(), ElementsAre(SpeechBoundary::immediate));
    clock.runPosted();
    // A finished report for the cut line does not end the speaking state, because its handler also
    // asks whether the recording plays.
    EXPECT_TRUE(audio->isSpeaking());  // the recording still plays
    EXPECT_FLOAT_EQ(volumes(30).back(), ducked);

    audio->play(SessionCue::speak("Breathe out"));  // synthesized: the recording stops
    // The list holds guarded pointers, which turn null once the player is destroyed.
    EXPECT_FALSE(services.players()[0]);
    EXPECT_FALSE(audio->isSpeaking());
    EXPECT_THAT(synthesizer().spoken(), SizeIs(2));
}

TEST_F(SessionAudioTest, StopCutsARecordedLineSoTheNextStartIsNotDucked) {
    record("Hold");
    auto audio = makeAudio();
    audio->start();
    settle();
    audio->play(SessionCue::speak("Hold"));
    audio->stop();
    EXPECT_FALSE(audio->isSpeaking());
    settle();
    audio->start();
    // A speaking state left over from the cut line would end this fade at 0.1225 instead of 0.35.
    EXPECT_THAT(volumes(60), Pointwise(FloatNear(1e-6f), fadeSteps(0.0, musicVolume, 60)));
}

TEST_F(SessionAudioTest, WithTheVoiceOffOnlyTonesPlay) {
    record("Hold");
    settings.voiceEnabled = false;
    auto audio = makeAudio();
    audio->start();
    audio->play(SessionCue::speak("Hold"));
    audio->play(SessionCue::speak("Breathe in"));
    audio->playConnection(true);
    audio->play(SessionCue::countdown(3));
    EXPECT_THAT(synthesizer().spoken(), IsEmpty());
    EXPECT_THAT(services.players(), IsEmpty());
    // The lost tone and the countdown tick; the three sentences are dropped.
    EXPECT_THAT(engine().playedTones(), SizeIs(2));
}

TEST_F(SessionAudioTest, ToneKeysMakeEachToneOnceAndANewToneCutsTheLastOneOff) {
    // With the music off the pad stays at volume 0, so the pull at the end can be compared with
    // the bare tone.
    settings.musicEnabled = false;
    auto audio = makeAudio();
    audio->play(SessionCue::countdown(3));  // the engine is made for the tone
    ASSERT_THAT(services.engines(), SizeIs(1));
    EXPECT_TRUE(engine().isRunning());
    audio->play(SessionCue::countdown(2));
    audio->play(SessionCue::countdown(1));
    audio->playConnection(true);
    audio->playConnection(false);
    audio->play(SessionCue::end());
    audio->play(SessionCue::countdown(2));
    const auto& played = engine().playedTones();
    ASSERT_THAT(played, SizeIs(7));
    EXPECT_EQ(played[0], played[1]);  // "tick"
    EXPECT_EQ(played[0], played[6]);
    std::vector<std::uint8_t> distinct;
    // These places hold the ordinary tick, the last tick, lost, back and end. Places 1 and 6
    // repeat the ordinary tick and are left out.
    for (const std::size_t i : {0, 2, 3, 4, 5}) distinct.push_back(played[i].index);
    std::sort(distinct.begin(), distinct.end());
    // std::unique finds only neighbouring duplicates, hence the sort; it returns the end when it
    // removed nothing.
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());

    // The end chord was cut off: what plays now is the tick from its start.
    const std::vector<float> tick = SessionTone::countdown(false).samples(44100);
    EXPECT_EQ(engine().pull(tick.size()), tick);
}

TEST_F(SessionAudioTest, CountdownTonesFollowTheirSwitch) {
    settings.countdownTones = false;
    auto audio = makeAudio();
    audio->start();
    for (int n : {3, 2, 1}) audio->play(SessionCue::countdown(n));
    EXPECT_THAT(engine().playedTones(), IsEmpty());
}

TEST_F(SessionAudioTest, TonesAtTheEnginesRate) {
    // Set before the engine is made, as the rate is read once at that moment and then used for
    // each tone.
    services.setEngineSampleRate(48000);
    settings.musicEnabled = false;
    auto audio = makeAudio();
    audio->playConnection(false);
    const std::vector<float> back = SessionTone::trainerBack().samples(48000);
    // 0.58 s at 48000 samples per second; at the fallback rate of 44100 it would be about 25578.
    ASSERT_EQ(back.size(), 27840u);
    EXPECT_EQ(engine().pull(back.size()), back);
}

TEST_F(SessionAudioTest, TheConnectionAlertPlaysItsToneThenItsSentence) {
    auto audio = makeAudio();
    audio->playConnection(true);
    audio->playConnection(false);
    ASSERT_THAT(synthesizer().spoken(), SizeIs(2));
    EXPECT_EQ(synthesizer().spoken()[0].text, ConnectionLine::lost);
    EXPECT_EQ(synthesizer().spoken()[1].text, ConnectionLine::back);
    EXPECT_THAT(engine().playedTones(), SizeIs(2));
}

TEST_F(SessionAudioTest, StopFadesOutInNineStepsAndStopsTheEngineAfterFourTenths) {
    auto audio = makeAudio();
    audio->start();
    settle();
    audio->play(SessionCue::speak("Breathe in"));
    audio->stop();
    EXPECT_THAT(synthesizer().stops(), ElementsAre(SpeechBoundary::immediate));
    EXPECT_FALSE(audio->isMusicRunning());
    EXPECT_FALSE(audio->isEngineWanted());
    EXPECT_THAT(volumes(9), Pointwise(FloatNear(1e-6f), fadeSteps(musicVolume, 0.0, 9)));  // 0.297 s
    EXPECT_TRUE(engine().isRunning());
    // Advances to 1 ms before the deadline: 0.297 s have passed in the nine steps, and 0.102 s
    // more make 0.399 s.
    clock.advance(0.4 - 0.297 - 0.001);
    EXPECT_TRUE(engine().isRunning());
    clock.advance(0.001);
    EXPECT_FALSE(engine().isRunning());
}

TEST_F(SessionAudioTest, TheEndCueLetsTheWordFinishAndStopsTheEngineAfterTwoAndAHalfSeconds) {
    auto audio = makeAudio();
    audio->start();
    settle();
    audio->play(SessionCue::speak("Breathe in"));
    audio->play(SessionCue::end());
    // The single stop is at a word boundary: the end cue does not go through stop, which would cut
    // at once.
    EXPECT_THAT(synthesizer().stops(), ElementsAre(SpeechBoundary::word));
    EXPECT_THAT(engine().playedTones(), SizeIs(1));
    EXPECT_THAT(volumes(9), Pointwise(FloatNear(1e-6f), fadeSteps(musicVolume, 0.0, 9)));
    // The delay counts from the cue, as does the fade, so the 0.297 s of the nine steps are taken
    // off it.
    clock.advance(2.5 - 0.297 - 0.001);
    EXPECT_TRUE(engine().isRunning());
    clock.advance(0.001);
    EXPECT_FALSE(engine().isRunning());
    EXPECT_EQ(engine().stopCount(), 1);
}

TEST_F(SessionAudioTest, TheDelayedStopSkipsWhenTheSessionStartedAgain) {
    // With music on, musicRunning_ alone would hold the stop back; with music off only
    // engineWanted_ does.
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn);
        settings.musicEnabled = musicOn;
        auto audio = makeAudio();
        audio->start();
        audio->play(SessionCue::end());
        clock.advance(1.0);
        audio->start();
        clock.advance(2.0);
        EXPECT_TRUE(services.engines().back()->isRunning());
        EXPECT_EQ(services.engines().back()->stopCount(), 0);
    }
}

TEST_F(SessionAudioTest, MusicSwitchedOnLaterFadesInAndSwitchedOffFadesOutWithTheEngineKept) {
    settings.musicEnabled = false;
    auto audio = makeAudio();
    audio->start();
    EXPECT_TRUE(engine().isRunning());
    EXPECT_FALSE(audio->isMusicRunning());
    settle();
    EXPECT_EQ(engine().musicVolume(), 0.0f);

    settings.musicEnabled = true;
    audio->setSettings(settings);
    EXPECT_TRUE(audio->isMusicRunning());
    EXPECT_THAT(volumes(60), Pointwise(FloatNear(1e-6f), fadeSteps(0.0, musicVolume, 60)));

    settings.musicEnabled = false;
    audio->setSettings(settings);
    EXPECT_FALSE(audio->isMusicRunning());
    EXPECT_THAT(volumes(9), Pointwise(FloatNear(1e-6f), fadeSteps(musicVolume, 0.0, 9)));
    settle();
    // Switching the music off schedules no engine stop, so even 3 s later the engine runs on.
    EXPECT_TRUE(engine().isRunning());
    EXPECT_EQ(engine().stopCount(), 0);
}

TEST_F(SessionAudioTest, AVolumeChangeAppliesAtOnceLowerWhileSpeaking) {
    auto audio = makeAudio();
    audio->start();
    // Leaves the fade-in at a sixth of its way, about 0.058, to show that the change jumps rather
    // than fades.
    volumes(10);
    settings.musicVolume = 0.8;
    audio->setSettings(settings);
    EXPECT_FLOAT_EQ(engine().musicVolume(), 0.8f);
    EXPECT_THAT(volumes(2), ElementsAre(0.8f, 0.8f));  // the fade-in was cancelled

    audio->play(SessionCue::speak("Hold"));
    synthesizer().reportStarted();
    clock.runPosted();
    settings.musicVolume = 0.4;
    audio->setSettings(settings);
    // 0.14: the speaking factor applies to the new volume as well.
    EXPECT_FLOAT_EQ(engine().musicVolume(), static_cast<float>(0.4 * 0.35));
}

TEST_F(SessionAudioTest, NoMusicAfterTheEndWhenASettingChanges) {
    auto audio = makeAudio();
    audio->start();
    audio->play(SessionCue::end());
    settle();
    // Off first, so that the second pass is a real switch back on; after the end cue engineWanted_
    // is false, and that keeps start from being called.
    for (const bool musicOn : {false, true}) {
        settings.musicEnabled = musicOn;
        audio->setSettings(settings);
    }
    settle();
    EXPECT_FALSE(audio->isMusicRunning());
    EXPECT_FALSE(engine().isRunning());
    EXPECT_EQ(engine().musicVolume(), 0.0f);
}

TEST_F(SessionAudioTest, TheEngineComesBackAfterAnInterruptionOrAnOutputChangeOnlyWhileWanted) {
    auto audio = makeAudio();
    audio->start();
    settle();
    const int activations = services.session().activationCount();

    // Puts the engine out of action first, since restartEngine leaves a running engine alone.
    engine().loseOutput();
    services.session().beginInterruption();
    EXPECT_FALSE(engine().isRunning());
    services.session().endInterruption(false);
    EXPECT_TRUE(engine().isRunning());
    EXPECT_EQ(services.session().activationCount(), activations + 1);
    EXPECT_FLOAT_EQ(engine().musicVolume(), musicVolume);

    engine().loseOutput();
    audio->play(SessionCue::speak("Hold"));
    synthesizer().reportStarted();
    clock.runPosted();
    // Overwrites the volume so that the check below proves the restart sets it. The clock has not
    // moved, so no fade step can have done so.
    engine().setMusicVolume(0.0f);
    services.session().changeOutput();
    EXPECT_TRUE(engine().isRunning());
    EXPECT_FLOAT_EQ(engine().musicVolume(), ducked);

    audio->stop();
    settle();
    services.session().endInterruption(true);
    services.session().changeOutput();
    EXPECT_FALSE(engine().isRunning());
}

TEST_F(SessionAudioTest, WithoutAnOutputFormatSpeechStillWorks) {
    services.setOutputFormatAvailable(false);
    auto audio = makeAudio();
    audio->start();
    audio->play(SessionCue::countdown(3));
    audio->play(SessionCue::speak("Hold"));
    // Fading without an engine returns early, and the delayed stop checks for one too.
    audio->play(SessionCue::end());
    EXPECT_THAT(services.engines(), IsEmpty());
    EXPECT_FALSE(audio->isMusicRunning());
    EXPECT_THAT(synthesizer().spoken(), SizeIs(1));
}

TEST_F(SessionAudioTest, AFailingEngineStartIsIgnored) {
    auto audio = makeAudio();
    audio->play(SessionCue::countdown(2));  // makes the engine
    // Playing the tone started the engine, so it is stopped here to make start try again.
    engine().stop();
    engine().setStartFails(true);
    audio->start();
    EXPECT_FALSE(engine().isRunning());
    // The flag is set before the start attempt, and its result is not looked at.
    EXPECT_TRUE(audio->isMusicRunning());
    audio->play(SessionCue::speak("Hold"));
    EXPECT_THAT(synthesizer().spoken(), SizeIs(1));
}

TEST_F(SessionAudioTest, ReleasingTheAudioCancelsItsFadesAndTheDelayedStop) {
    auto audio = makeAudio();
    audio->start();
    audio->play(SessionCue::speak("Hold"));
    // The report stays unhandled, so posted work, a fade and the delayed stop are all pending at
    // the release.
    synthesizer().reportStarted();
    audio->stop();
    audio.reset();
    settle();  // nothing fires on the released object
    services.session().endInterruption(true);
    // Reaching this line without a crash is the result.
    SUCCEED();
}

}  // namespace
}  // namespace ventaro
