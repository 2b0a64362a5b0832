/*
 * Checks the toggle row against real profile stores, first over in-memory defaults and then over a
 * JSON file whose path is made unwritable. The fixture attaches its store to the model, so a test
 * can act through either one and look at the other. Buttons are addressed by list index, which
 * depends on whether the callouts are included: haptics is at 3 without them.
 */
#include "VentaroUI/SoundToggleModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QVariantMap>

#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/JsonFileDefaults.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

// Collects one entry of each button map as text, in row order; a key missing from a map gives an
// empty string.
QStringList field(const QVariantList& buttons, const char* key) {
    QStringList values;
    for (const QVariant& button : buttons) values.push_back(button.toMap().value(key).toString());
    return values;
}

class SoundToggleModelTest : public ::testing::Test {
protected:
    SoundToggleModelTest() { model.setProfile(&store); }

    // The order matters: the store is constructed from defaults, and the model, declared last, is
    // destroyed first.
    InMemoryDefaults defaults;
    ProfileStore store{defaults};
    SoundToggleModel model;
};

TEST_F(SoundToggleModelTest, FourButtonsOrFiveWithTheCallouts) {
    EXPECT_THAT(field(model.buttons(), "name"),
                ElementsAre("Voice instructions", "Background music", "Countdown tones", "Haptics"));
    // The callouts come in before haptics, not at the end, so the order is checked along with the
    // number.
    model.setIncludeCallouts(true);
    EXPECT_THAT(field(model.buttons(), "name"), ElementsAre("Voice instructions", "Background music",
                                                            "Countdown tones", "Hold time callouts", "Haptics"));
    EXPECT_THAT(field(model.buttons(), "help"), ElementsAre("Voice instructions on", "Background music on",
                                                            "Countdown tones on", "Hold time callouts on", "Haptics on"));
}

TEST_F(SoundToggleModelTest, TogglingFlipsTheStoredSettingAndTheSymbol) {
    model.toggle("voice");
    EXPECT_FALSE(store.audio().voiceEnabled);
    const QVariantMap voice = model.buttons()[0].toMap();
    EXPECT_EQ(voice.value("symbol").toString(), "speaker.slash");
    EXPECT_EQ(voice.value("help").toString(), "Voice instructions off");
    EXPECT_EQ(voice.value("accessibleValue").toString(), "Off");
    // A second store over the same defaults sees only what the first one wrote there, so this
    // tells a saved change from one held in memory.
    EXPECT_EQ(ProfileStore(defaults).audio().voiceEnabled, false);  // saved at once
}

TEST_F(SoundToggleModelTest, MusicKeepsItsSymbolWhenOff) {
    model.toggle("music");
    const QVariantMap music = model.buttons()[1].toMap();
    // Both states of this entry use the same symbol, so only "on", "help" and "accessibleValue"
    // tell them apart.
    EXPECT_EQ(music.value("symbol").toString(), "music.note");
    EXPECT_FALSE(music.value("on").toBool());
    EXPECT_EQ(music.value("accessibleValue").toString(), "Off");
}

TEST_F(SoundToggleModelTest, FollowsChangesMadeElsewhere) {
    int changes = 0;
    QObject::connect(&model, &SoundToggleModel::buttonsChanged, [&changes] { ++changes; });
    // The edit goes straight to the store, past the model, and must reach its listeners as exactly
    // one signal.
    store.editAudio([](AudioSettings& audio) { audio.hapticsEnabled = false; });
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.buttons()[3].toMap().value("glyph").toString(), SymbolFont::glyph("iphone.slash"));
}

// A toggle acts on the running session at once: when the settings cannot be saved it still turns
// the sound off for this run, and the row says why the choice is not kept.
TEST(SoundToggleModelOnAnUnwritableSuite, TheToggleActsAndSaysWhyItIsNotKept) {
    QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath(QStringLiteral("defaults.json")).toStdString();
    JsonFileDefaults defaults(file);
    ProfileStore store(defaults);
    SoundToggleModel model;
    // The store is built and attached while the path is still free; the folder that blocks writing
    // comes afterwards.
    model.setProfile(&store);
    // A folder where the file should be makes every write fail.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(file.string())));

    // The failed write must not undo the flip, neither in the store nor in the button.
    model.toggle("music");
    EXPECT_FALSE(store.audio().musicEnabled);
    EXPECT_FALSE(model.buttons()[1].toMap().value("on").toBool());
    EXPECT_TRUE(model.saveFailure()->text().startsWith("Could not save the settings file: "))
        << model.saveFailure()->text().toStdString();

    // With the folder gone the path can be written again. Flipping voice then clears the failure
    // text, and that save also carries the earlier music choice, which a store opened afresh on
    // the file reads back as off.
    ASSERT_TRUE(QDir().rmdir(QString::fromStdString(file.string())));
    model.toggle("voice");
    EXPECT_EQ(model.saveFailure()->text(), QString());
    JsonFileDefaults restarted(file);
    EXPECT_FALSE(ProfileStore(restarted).audio().musicEnabled);
}

TEST_F(SoundToggleModelTest, WithoutAStoreTheDefaultsShowAndNothingChanges) {
    SoundToggleModel alone;
    alone.toggle("voice");
    EXPECT_EQ(alone.buttons()[0].toMap().value("on").toBool(), true);
    // An unknown key matches no table entry, so no edit runs; comparing the whole struct shows
    // that no other setting changed either.
    model.toggle("no such toggle");
    EXPECT_EQ(store.audio(), AudioSettings{});
}

}  // namespace
}  // namespace ventaro
