/*
 * Checks which voice SessionAudio picks and how it orders the English ones, using one fixed list
 * of six voices. The tests of the choice go through chosen(), which reduces the result to an
 * identifier; the test of the order compares names. Variants of the list, without en-US voices,
 * with only the French one or empty, reach the later fallbacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroSessions/SessionAudio.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests take the French voice as installed[4], so inserting or moving entries changes what
// they check. Arthur's language is written with an underscore on purpose, to differ from Daniel's.
const std::vector<SpeechVoice> installed{
    {.identifier = "us-enhanced", .name = "Samantha", .language = "en-US", .quality = VoiceQuality::enhanced},
    {.identifier = "gb-standard", .name = "Daniel", .language = "en-GB"},
    {.identifier = "gb-premium", .name = "Arthur", .language = "en_GB", .quality = VoiceQuality::premium},
    {.identifier = "au", .name = "Karen", .language = "en-AU"},
    {.identifier = "fr", .name = "Thomas", .language = "fr-FR", .quality = VoiceQuality::premium},
    {.identifier = "us-standard", .name = "Aaron", .language = "en-US"},
};

std::optional<std::string> chosen(const std::vector<SpeechVoice>& voices, std::optional<std::string> identifier,
                                  std::string_view language) {
    const auto voice = SessionAudio::voice(voices, identifier, language);
    return voice ? std::optional(voice->identifier) : std::nullopt;
}

TEST(SessionAudioVoices, TheVoiceForEachChoiceAndDeviceLanguage) {
    struct Case {
        std::optional<std::string> identifier;
        std::string language;
        std::optional<std::string> voice;
    };
    const std::vector<Case> cases{
        {std::nullopt, "en-GB", "gb-standard"},    // the platform's voice of the device's language
        {std::nullopt, "fr-FR", "us-enhanced"},    // not English: the American voice
        {"fr", "en-GB", "fr"},                     // a known choice is used as it is
        {"au", "fr-FR", "au"},
        {"missing", "en-GB", "gb-standard"},       // an unknown choice is chosen for
        {"missing", "fr-FR", "us-enhanced"},
        {std::nullopt, "en-IN", std::nullopt},     // English without its own voice: the default
        {std::nullopt, "EN-us", "us-enhanced"},
    };
    for (const Case& c : cases) {
        // Names the failing row by its language and identifier, with "-" when no identifier is
        // given.
        SCOPED_TRACE(c.language + " " + c.identifier.value_or("-"));
        EXPECT_EQ(chosen(installed, c.identifier, c.language), c.voice);
    }
}

TEST(SessionAudioVoices, WithoutAnAmericanVoiceAFrenchDeviceTakesTheFirstEnglishOne) {
    std::vector<SpeechVoice> voices;
    for (const SpeechVoice& voice : installed)
        if (voice.language != "en-US") voices.push_back(voice);
    // Arthur, Daniel and Karen remain; none matches fr-FR, so Arthur's premium quality decides.
    EXPECT_EQ(chosen(voices, std::nullopt, "fr-FR"), "gb-premium");
    EXPECT_EQ(chosen({installed[4]}, std::nullopt, "fr-FR"), std::nullopt);
    // With no voices at all, even a given identifier yields nothing.
    EXPECT_EQ(chosen({}, "fr", "fr-FR"), std::nullopt);
}

TEST(SessionAudioVoices, EnglishVoicesListTheDevicesLanguageThenQualityThenName) {
    auto names = [](const std::vector<SpeechVoice>& voices) {
        std::vector<std::string> out;
        for (const SpeechVoice& voice : voices) out.push_back(voice.name);
        return out;
    };
    // Arthur before Daniel shows that en_GB counts as the device's en-GB: otherwise Daniel, the
    // only exact match, would lead.
    EXPECT_THAT(names(SessionAudio::availableVoices(installed, "en-GB")),
                ElementsAre("Arthur", "Daniel", "Samantha", "Aaron", "Karen"));
    // Aaron, a standard voice, precedes premium Arthur because language is compared before
    // quality.
    EXPECT_THAT(names(SessionAudio::availableVoices(installed, "en-US")),
                ElementsAre("Samantha", "Aaron", "Arthur", "Daniel", "Karen"));
    // No English voice is local here, so quality leads, and the last three, equal in quality,
    // follow by name.
    EXPECT_THAT(names(SessionAudio::availableVoices(installed, "fr-FR")),
                ElementsAre("Arthur", "Samantha", "Aaron", "Daniel", "Karen"));
    EXPECT_THAT(SessionAudio::availableVoices({installed[4]}, "fr-FR"), IsEmpty());
}

}  // namespace
}  // namespace ventaro
