#include "VentaroUI/SoundSettingsModel.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "VentaroAudio/ScriptedAudioServices.h"
#include "VentaroCore/VoiceScript.h"
#include "VentaroPlatform/EventLoopTestSupport.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/ManualAppLifecycle.h"
#include "VentaroPlatform/ManualClock.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

const std::string sample(SoundSettingsModel::sampleLine);

// The settings on their own suite, scripted sound, and voice packs in a folder of the test's.
class SoundSettingsModelTest : public ::testing::Test {
protected:
    std::filesystem::path data() const { return filesystemPath(folder.path()); }

    // A pack with a recording of the sample line.
    void installPack(const std::string& name) {
        const auto pack = data() / "RecordedVoice" / name;
        std::filesystem::create_directories(pack);
        std::ofstream(pack / (VoiceScript::fileStem(sample) + ".wav")) << "RIFF";
    }

    std::vector<std::string> spoken() const {
        std::vector<std::string> texts;
        for (const auto& guarded : audio.synthesizers()) {
            // Read once: the optimiser's null analysis does not follow two reads of a guard.
            const ScriptedSpeechSynthesizer* synthesizer = guarded.data();
            if (synthesizer == nullptr) continue;
            for (const auto& utterance : synthesizer->spoken()) texts.push_back(utterance.text);
        }
        return texts;
    }

    QTemporaryDir folder;
    InMemoryDefaults defaults;
    ProfileStore store{defaults};
    ManualClock clock;
    ScriptedAudioServices audio{clock};
    ManualAppLifecycle lifecycle;
    CueDriverContext sound{clock, audio, VoiceLibrary(data(), std::nullopt), lifecycle};
    VoicePackImport packImport{sound.voices};
    SoundSettingsModel model{store, sound, packImport, QStringLiteral("Footer")};

    // Imports the folder and turns the event loop until the import has ended.
    void import(const std::filesystem::path& recordings) {
        model.importVoice(QUrl::fromLocalFile(qtPath(recordings)));
        EXPECT_TRUE(test::spinUntil([&] { return !model.importing(); }));
    }
};

TEST_F(SoundSettingsModelTest, EveryControlWritesTheStoredSettingsAtOnce) {
    model.setVoiceEnabled(false);
    model.setSpeechVolume(0.4);
    model.setMusicEnabled(false);
    model.setMusicVolume(0.2);
    model.setCountdownTones(false);
    model.setHoldCallouts(false);
    model.setHapticsEnabled(false);
    const AudioSettings saved = ProfileStore(defaults).audio();
    EXPECT_FALSE(saved.voiceEnabled);
    EXPECT_DOUBLE_EQ(saved.speechVolume, 0.4);
    EXPECT_FALSE(saved.musicEnabled);
    EXPECT_DOUBLE_EQ(saved.musicVolume, 0.2);
    EXPECT_FALSE(saved.countdownTones);
    EXPECT_FALSE(saved.holdCallouts);
    EXPECT_FALSE(saved.hapticsEnabled);
    EXPECT_EQ(saved.voiceIdentifier, std::nullopt);  // never edited here
}

// A suite that refuses writes while asked to, as a full disk does.
class RefusingDefaults final : public Defaults {
public:
    bool refusing = false;
    std::optional<DefaultsValue> value(std::string_view key) const override { return kept.value(key); }
    void remove(std::string_view key) override {
        refuse();
        kept.remove(key);
    }

private:
    void store(std::string_view key, DefaultsValue value) override {
        refuse();
        kept.set(key, std::move(value));
    }
    void refuse() const {
        if (refusing) throw std::runtime_error("Could not save the settings file: No space left on device");
    }
    InMemoryDefaults kept;
};

TEST_F(SoundSettingsModelTest, AChangeThatCannotBeSavedSaysWhyAndShowsTheStoredValueAgain) {
    RefusingDefaults suite;
    ProfileStore refusingStore(suite);
    SoundSettingsModel section(refusingStore, sound, packImport, QStringLiteral("Footer"));
    int shown = 0;
    QObject::connect(&section, &SoundSettingsModel::settingsChanged, [&] { ++shown; });

    suite.refusing = true;
    section.setMusicEnabled(false);
    EXPECT_EQ(section.saveFailure()->text(), QStringLiteral("Could not save the settings file: No space left on device"));
    EXPECT_EQ(section.saveFailure()->place(), "musicEnabled");  // its row says it
    EXPECT_TRUE(section.musicEnabled());
    EXPECT_EQ(shown, 1);  // a switch the user flipped follows the stored value back
    section.setVoiceEnabled(false);
    EXPECT_EQ(section.saveFailure()->place(), "voiceEnabled");
    EXPECT_TRUE(section.voiceEnabled());

    suite.refusing = false;
    section.setMusicVolume(0.2);
    EXPECT_EQ(section.saveFailure()->text(), QString());
    EXPECT_EQ(section.saveFailure()->place(), QString());
    EXPECT_DOUBLE_EQ(ProfileStore(suite).audio().musicVolume, 0.2);
}

// A choice made for this run that could not be kept (a session's toggle on a full disk): the section
// shows it as in use and says it is not kept, and why; a refused change of its own puts back the
// kept value of what it changed only; a later change that is kept says what it kept besides.
TEST_F(SoundSettingsModelTest, AChoiceForThisRunShowsAsInUseNotKeptUntilALaterChangeSaysItKeptIt) {
    const QString noSpace = QStringLiteral("Could not save the settings file: No space left on device");
    RefusingDefaults suite;
    ProfileStore refusingStore(suite);
    SoundSettingsModel section(refusingStore, sound, packImport, QStringLiteral("Footer"));
    EXPECT_EQ(section.notKept(), QString());

    suite.refusing = true;
    refusingStore.editAudioForThisRun([](AudioSettings& a) { a.musicEnabled = false; });
    EXPECT_FALSE(section.musicEnabled());
    EXPECT_EQ(section.notKept(), QStringLiteral("In use for this run, not kept: background music off. ") + noSpace);
    EXPECT_EQ(section.saveFailure()->text(), QString());

    section.setCountdownTones(false);
    EXPECT_TRUE(section.countdownTones());
    EXPECT_FALSE(section.musicEnabled());
    EXPECT_EQ(section.saveFailure()->text(), noSpace);
    EXPECT_EQ(section.notKept(), QStringLiteral("In use for this run, not kept: background music off."));
    EXPECT_EQ(section.alsoSaved(), QString());

    suite.refusing = false;
    section.setHapticsEnabled(false);
    EXPECT_EQ(section.saveFailure()->text(), QString());
    EXPECT_EQ(section.notKept(), QString());
    EXPECT_EQ(section.alsoSaved(), QStringLiteral("Also saved: background music off, chosen for this run before."));
    EXPECT_FALSE(ProfileStore(suite).audio().musicEnabled);
    section.setCountdownTones(false);
    EXPECT_EQ(section.alsoSaved(), QString());

    // Turning the muted music on again keeps only what the user chose here.
    suite.refusing = true;
    refusingStore.editAudioForThisRun([](AudioSettings& a) { a.voiceEnabled = false; });
    suite.refusing = false;
    section.setVoiceEnabled(true);
    EXPECT_EQ(section.alsoSaved(), QString());
    EXPECT_EQ(section.notKept(), QString());
}

TEST_F(SoundSettingsModelTest, WithoutPacksTheSystemVoiceSpeaksTheSample) {
    model.reload();
    EXPECT_THAT(model.recordedVoices(), IsEmpty());
    EXPECT_EQ(model.selectedVoice(), "");
    model.playSample();
    EXPECT_THAT(spoken(), ElementsAre(sample));
    // The sample player follows later changes of the settings.
    model.setSpeechVolume(0.3);
    EXPECT_DOUBLE_EQ(model.preview()->settings().speechVolume, 0.3);
}

TEST_F(SoundSettingsModelTest, WithPacksAStoredSystemChoiceIsClearedAndAMissingPackShowsTheFirst) {
    installPack("Anna");
    installPack("Ben");
    store.editAudio([](AudioSettings& a) { a.voicePack = std::string(AudioSettings::systemVoice); });
    model.reload();
    EXPECT_EQ(model.recordedVoices(), (QStringList{"Anna", "Ben"}));
    EXPECT_EQ(store.audio().voicePack, std::nullopt);
    EXPECT_EQ(model.selectedVoice(), "Anna");

    store.editAudio([](AudioSettings& a) { a.voicePack = "Gone"; });
    model.reload();
    EXPECT_EQ(model.selectedVoice(), "Anna");
    EXPECT_EQ(store.audio().voicePack, "Gone");  // nothing written until the user picks
}

TEST_F(SoundSettingsModelTest, PickingAPackStoresItThenPlaysTheSampleInIt) {
    installPack("Anna");
    installPack("Ben");
    model.reload();
    model.chooseVoice(QStringLiteral("Ben"));
    EXPECT_EQ(store.audio().voicePack, "Ben");
    EXPECT_EQ(model.selectedVoice(), "Ben");
    ASSERT_FALSE(audio.players().empty());
    const ScriptedRecordedLinePlayer* player = audio.players().back().data();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->file().parent_path().filename(), "Ben");
    EXPECT_THAT(spoken(), IsEmpty());
}

// Why a pack could not be added or removed reads as a sentence about the user's own files.
TEST_F(SoundSettingsModelTest, APackThatCannotBeAddedOrRemovedSaysWhyInASentence) {
    QTemporaryDir source;
    const auto recordings = filesystemPath(source.path()) / "Clara";
    std::filesystem::create_directories(recordings);
    for (const char* name : {"Hold.WAV", "hold.wav"}) std::ofstream(recordings / name) << "RIFF";
    import(recordings);
    EXPECT_EQ(model.packMessage(),
              "Could not add the voice: “Hold.WAV” and “hold.wav” are recordings of the same line.");
    model.removeVoice(QStringLiteral("../Clara"));
    EXPECT_EQ(model.packMessage(), "Could not remove the voice: “../Clara” is not a voice pack name.");
}

TEST_F(SoundSettingsModelTest, APackFolderIsImportedAndRemoved) {
    QTemporaryDir source;
    const auto recordings = filesystemPath(source.path()) / "Clara";
    std::filesystem::create_directories(recordings);
    std::ofstream(recordings / (VoiceScript::fileStem(sample) + ".mp3")) << "ID3";
    import(recordings);
    EXPECT_EQ(model.recordedVoices(), QStringList{"Clara"});
    EXPECT_EQ(model.packMessage(), "Added the voice “Clara” with 1 recording.");

    import(filesystemPath(source.path()));  // no recordings at its top
    EXPECT_EQ(model.packMessage(), "No recordings of the voice script's lines in that folder.");

    model.removeVoice(QStringLiteral("Clara"));
    EXPECT_THAT(model.recordedVoices(), IsEmpty());
    EXPECT_EQ(model.packMessage(), "Removed the voice “Clara”.");
    model.removeVoice(QStringLiteral("../Clara"));
    EXPECT_TRUE(model.packMessage().startsWith("Could not remove the voice: "));
    EXPECT_EQ(model.voiceFolder(), qtPath(data() / "RecordedVoice"));
}

// The window stays live while a large recording is copied: the event loop turns meanwhile, and
// the copy's progress reaches the section before its end.
TEST_F(SoundSettingsModelTest, ALargeRecordingIsCopiedWhileTheEventLoopTurnsAndItsProgressShows) {
    QTemporaryDir source;
    const auto recordings = filesystemPath(source.path()) / "Clara";
    std::filesystem::create_directories(recordings);
    std::ofstream(recordings / (VoiceScript::fileStem(sample) + ".mp3")) << "ID3";
    // A gigabyte that takes no room in the source folder.
    std::ofstream(recordings / "hold.wav").close();
    std::filesystem::resize_file(recordings / "hold.wav", 1ull << 30);

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(0);
    struct Shown {
        int ticks;
        QString status;
        double progress;
    };
    std::vector<Shown> shown;
    QObject::connect(&model, &SoundSettingsModel::importChanged, [&] {
        if (!model.importing()) return;
        shown.push_back({ticks, model.importStatus(), model.importProgress()});
        // Stopped once the loop has turned during the copy: the rest would only fill the disk.
        if (ticks > 0 && model.importProgress() > 0) model.cancelImport();
    });
    model.importVoice(QUrl::fromLocalFile(qtPath(recordings)));
    EXPECT_EQ(model.packMessage(), "");  // not done when the call returns
    EXPECT_TRUE(test::spinUntil([&] { return !model.importing(); }));

    const auto duringTheCopy = std::find_if(shown.begin(), shown.end(), [](const Shown& each) {
        return each.ticks > 0 && each.progress > 0 && each.progress < 1;
    });
    ASSERT_NE(duringTheCopy, shown.end());
    EXPECT_THAT(duringTheCopy->status.toStdString(), MatchesRegex("Importing “Clara”… [0-9]+\u00A0%"));
    EXPECT_EQ(shown.front().status, "Importing “Clara”… 0\u00A0%");
    EXPECT_EQ(model.packMessage(), "Cancelled the import of “Clara”.");
    EXPECT_EQ(model.importStatus(), "");
    EXPECT_THAT(model.recordedVoices(), IsEmpty());
}

// One import at a time; the pack it writes into is not removed meanwhile. How an import ended
// that no section saw is said by the next one.
TEST_F(SoundSettingsModelTest, ASecondImportOrARemovalWaitsForTheRunningImport) {
    installPack("Anna");
    QTemporaryDir source;
    const auto recordings = filesystemPath(source.path()) / "Anna";
    std::filesystem::create_directories(recordings);
    std::ofstream(recordings / (VoiceScript::fileStem(sample) + ".mp3")) << "ID3";
    model.importVoice(QUrl::fromLocalFile(qtPath(recordings)));
    model.importVoice(QUrl::fromLocalFile(source.path()));
    EXPECT_EQ(model.packMessage(), "Could not add the voice: “Anna” is still being imported.");
    model.removeVoice(QStringLiteral("Anna"));
    EXPECT_EQ(model.packMessage(), "Could not remove the voice: “Anna” is still being imported.");
    {
        SoundSettingsModel gone(store, sound, packImport, QStringLiteral("Footer"));
    }
    QObject::disconnect(&packImport, nullptr, &model, nullptr);  // gone before the end
    EXPECT_TRUE(test::spinUntil([&] { return !packImport.isRunning(); }));
    SoundSettingsModel next(store, sound, packImport, QStringLiteral("Footer"));
    EXPECT_EQ(next.packMessage(), "Added the voice “Anna” with 1 recording.");
    EXPECT_TRUE(std::filesystem::exists(data() / "RecordedVoice" / "Anna" / (VoiceScript::fileStem(sample) + ".mp3")));
}

}  // namespace
}  // namespace ventaro
