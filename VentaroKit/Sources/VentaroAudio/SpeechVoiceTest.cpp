/*
 * Checks voice lookup against a small fixed list, and the current language against default locales
 * set for the test.
 */
#include "VentaroAudio/SpeechVoice.h"

#include <gtest/gtest.h>
#include <QLocale>

namespace ventaro {
namespace {

// Beth and Carl have the same language in two spellings, so the order of the list decides between
// them.
const std::vector<SpeechVoice> voices{
    {.identifier = "a", .name = "Alan", .language = "en-US"},
    {.identifier = "b", .name = "Beth", .language = "en-GB", .quality = VoiceQuality::enhanced},
    {.identifier = "c", .name = "Carl", .language = "en_GB"},
};

TEST(SpeechVoice, FindsAVoiceByItsIdentifier) {
    EXPECT_EQ(findVoice(voices, "b")->name, "Beth");
    // Letter case is ignored for languages but not for identifiers.
    EXPECT_FALSE(findVoice(voices, "B"));
    EXPECT_FALSE(findVoice({}, "a"));
}

TEST(SpeechVoice, TheVoiceOfALanguageMatchesTheWholeCode) {
    // Carl's "en_GB" matches too; Beth wins by coming first.
    EXPECT_EQ(voiceForLanguage(voices, "en-GB")->name, "Beth");
    EXPECT_EQ(voiceForLanguage(voices, "EN_us")->name, "Alan");
    // A bare language does not match a code with a region.
    EXPECT_FALSE(voiceForLanguage(voices, "en"));
    EXPECT_FALSE(voiceForLanguage(voices, "fr-FR"));
}

TEST(SpeechVoice, TheCurrentLanguageComesFromTheDefaultLocaleWithItsRegion) {
    // The default locale is shared by the whole process, so it is put back at the end.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(currentLanguageCode(), "en-GB");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(currentLanguageCode(), "fr-FR");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(currentLanguageCode(), "en-US");
    QLocale::setDefault(saved);
}

}  // namespace
}  // namespace ventaro
