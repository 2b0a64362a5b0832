/*
 * Compares language codes and searches a list of voices from the front, returning a copy of the
 * first match or nothing.
 */
#include "VentaroAudio/SpeechVoice.h"

#include <algorithm>

#include <QLocale>

namespace ventaro {
namespace {

// Lowers ASCII letters only, whatever the C locale: "en_GB" and "EN-gb" both compare as "en-gb".
char normalized(char c) {
    if (c == '_') return '-';
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool sameLanguage(std::string_view a, std::string_view b) {
    // Passing both ends makes codes of different length unequal, so "en" does not match "en-GB".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return normalized(x) == normalized(y); });
}

std::string currentLanguageCode() {
    // QLocale names have the form "en_GB", so the separator is swapped.
    return QLocale().name().replace(QLatin1Char('_'), QLatin1Char('-')).toStdString();
}

std::optional<SpeechVoice> findVoice(const std::vector<SpeechVoice>& voices, std::string_view identifier) {
    // Identifiers must match exactly, letter case included.
    const auto found = std::find_if(voices.begin(), voices.end(),
                                    [&](const SpeechVoice& voice) { return voice.identifier == identifier; });
    if (found == voices.end()) return std::nullopt;
    return *found;
}

std::optional<SpeechVoice> voiceForLanguage(const std::vector<SpeechVoice>& voices, std::string_view code) {
    const auto found = std::find_if(voices.begin(), voices.end(),
                                    [&](const SpeechVoice& voice) { return sameLanguage(voice.language, code); });
    if (found == voices.end()) return std::nullopt;
    return *found;
}

}  // namespace ventaro
