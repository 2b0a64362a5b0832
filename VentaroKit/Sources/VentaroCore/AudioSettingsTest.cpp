/*
 * Pins the defaults, the exact JSON text and the reading rules of the settings. Reading goes from
 * text through the parser, so the cases show what a stored string turns into, while writing is
 * compared character by character, key order included. The defaults matter beyond their own test,
 * because an absent key must read back as one of them.
 */
#include "VentaroCore/AudioSettings.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

AudioSettings read(std::string_view text) {
    return AudioSettings::fromJson(json::parse(text));
}

TEST(AudioSettings, Defaults) {
    const AudioSettings settings;
    EXPECT_TRUE(settings.voiceEnabled);
    EXPECT_EQ(settings.voiceIdentifier, std::nullopt);
    EXPECT_EQ(settings.speechVolume, 1.0);
    EXPECT_TRUE(settings.musicEnabled);
    EXPECT_EQ(settings.musicVolume, 0.35);
    EXPECT_TRUE(settings.countdownTones);
    EXPECT_TRUE(settings.holdCallouts);
    EXPECT_EQ(settings.voicePack, std::nullopt);
    EXPECT_TRUE(settings.hapticsEnabled);
    EXPECT_EQ(AudioSettings::systemVoice, "system");
}

TEST(AudioSettings, WritesFieldsInOrderAndLeavesOutAbsentOptionals) {
    EXPECT_EQ(json::dump(AudioSettings{}.toJson()),
              R"({"voiceEnabled":true,"speechVolume":1.0,"musicEnabled":true,"musicVolume":0.35,)"
              R"("countdownTones":true,"holdCallouts":true,"hapticsEnabled":true})");

    // Each of the nine values differs from its default, so a key lost in writing or reading would
    // break the round trip. The values follow the declaration order, as aggregate initialisation
    // requires.
    const AudioSettings chosen{false, "com.voice.ava", 0.5, false, 0.0, false, false, "system", false};
    const std::string text = json::dump(chosen.toJson());
    EXPECT_EQ(text, R"({"voiceEnabled":false,"voiceIdentifier":"com.voice.ava","speechVolume":0.5,)"
                    R"("musicEnabled":false,"musicVolume":0.0,"countdownTones":false,"holdCallouts":false,)"
                    R"("voicePack":"system","hapticsEnabled":false})");
    EXPECT_EQ(read(text), chosen);
}

TEST(AudioSettings, ReadingKeepsTheDefaultForMissingOrNullKeys) {
    EXPECT_EQ(read("{}"), AudioSettings{});

    AudioSettings quieter;
    quieter.musicVolume = 0.5;
    EXPECT_EQ(read(R"({"musicVolume": 0.5})"), quieter);
    // Null counts as a missing key, for a plain field as for an optional one, and an unknown key
    // is passed over.
    EXPECT_EQ(read(R"({"musicVolume": 0.5, "voiceEnabled": null, "voicePack": null, "future": [1]})"),
              quieter);

    AudioSettings pack;
    pack.voicePack = "Calm";
    // Equal to the default; what counts here is that the JSON integer 1 is accepted for a double.
    pack.speechVolume = 1;
    EXPECT_EQ(read(R"({"voicePack": "Calm", "speechVolume": 1})"), pack);
}

TEST(AudioSettings, ReadingFailsOnAValueOfTheWrongType) {
    // Nothing is converted between types: 1 and 0 are no booleans, true is no number and "1" is no
    // volume. The last two texts are valid JSON but not objects.
    for (const char* text : {
             R"({"voiceEnabled": "yes"})",
             R"({"voiceEnabled": 1})",
             R"({"voiceIdentifier": 7})",
             R"({"speechVolume": "1"})",
             R"({"musicEnabled": []})",
             R"({"musicVolume": true})",
             R"({"countdownTones": {}})",
             R"({"holdCallouts": 0})",
             R"({"voicePack": false})",
             R"({"hapticsEnabled": "false"})",
             R"([])",
             R"("system")",
         })
        EXPECT_THROW(read(text), DecodingError) << text;
}

TEST(AudioSettings, WritingRefusesANonFiniteVolume) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // Each object has one bad volume, so each field must be checked by itself. The negated
        // value brings in negative infinity as well.
        AudioSettings speech, music;
        speech.speechVolume = bad;
        music.musicVolume = -bad;
        EXPECT_THROW(speech.toJson(), EncodingError);
        EXPECT_THROW(music.toJson(), EncodingError);
    }
}

TEST(AudioSettings, ComparesEveryField) {
    const AudioSettings base;
    // One entry per field, each differing from the defaults in that field alone. Entry 1 holds an
    // empty string, which is still not the same as an absent identifier.
    AudioSettings changed[9];
    changed[0].voiceEnabled = false;
    changed[1].voiceIdentifier = "";
    changed[2].speechVolume = 0.9;
    changed[3].musicEnabled = false;
    changed[4].musicVolume = 0.36;
    changed[5].countdownTones = false;
    changed[6].holdCallouts = false;
    changed[7].voicePack = "system";
    changed[8].hapticsEnabled = false;
    for (const AudioSettings& other : changed) EXPECT_NE(other, base);
}

}  // namespace
}  // namespace ventaro
