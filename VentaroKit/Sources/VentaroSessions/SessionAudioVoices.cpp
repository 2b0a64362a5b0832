// Which synthesiser voice speaks the cues.

#include <algorithm>
#include <cctype>
#include <iterator>

#include "VentaroCore/CueLanguage.h"
#include "VentaroSessions/SessionAudio.h"

namespace ventaro {
namespace {

// The size test comes first because std::equal reads code.size() characters of the language. Only
// the language side is lowered, so "EN-us" matches a lower-case code; the unsigned char cast keeps
// std::tolower defined for negative chars.
bool startsWithCueLanguage(std::string_view language) {
    const std::string_view code = CueLanguage::code;
    return language.size() >= code.size() &&
           std::equal(code.begin(), code.end(), language.begin(), [](char c, char l) {
               return c == static_cast<char>(std::tolower(static_cast<unsigned char>(l)));
           });
}

// Lower ranks sort first in availableVoices().
int qualityRank(VoiceQuality quality) {
    switch (quality) {
        case VoiceQuality::premium:
            return 0;
        case VoiceQuality::enhanced:
            return 1;
        case VoiceQuality::standard:
            return 2;
    }
    // A value outside the enumerators ranks like standard.
    return 2;
}

}  // namespace

std::optional<SpeechVoice> SessionAudio::voice(const std::vector<SpeechVoice>& voices,
                                               const std::optional<std::string>& identifier,
                                               std::string_view languageCode) {
    // An identifier that findVoice() cannot match falls through to the choice by device language,
    // as if none had been given.
    if (identifier)
        if (auto chosen = findVoice(voices, *identifier)) return chosen;
    // An English device speaks with its own accent, even when that leaves the default voice.
    if (startsWithCueLanguage(languageCode)) return voiceForLanguage(voices, languageCode);
    if (auto american = voiceForLanguage(voices, "en-US")) return american;
    const std::vector<SpeechVoice> english = availableVoices(voices, languageCode);
    if (english.empty()) return std::nullopt;
    // The list is already sorted, so its front is the best remaining English voice, such as a
    // premium one before an enhanced one.
    return english.front();
}

std::vector<SpeechVoice> SessionAudio::availableVoices(const std::vector<SpeechVoice>& voices,
                                                       std::string_view languageCode) {
    std::vector<SpeechVoice> english;
    std::copy_if(voices.begin(), voices.end(), std::back_inserter(english),
                 [](const SpeechVoice& voice) { return startsWithCueLanguage(voice.language); });
    // Names compare by their UTF-8 bytes, which orders them by code point.
    std::stable_sort(english.begin(), english.end(), [&](const SpeechVoice& a, const SpeechVoice& b) {
        // The device's language outranks quality: on an en-US device an enhanced en-US voice
        // precedes a premium en-GB one. Voices equal in all three keys keep their input order,
        // because the sort is stable.
        const bool aLocal = sameLanguage(a.language, languageCode);
        const bool bLocal = sameLanguage(b.language, languageCode);
        if (aLocal != bLocal) return aLocal;
        if (qualityRank(a.quality) != qualityRank(b.quality)) return qualityRank(a.quality) < qualityRank(b.quality);
        return a.name < b.name;
    });
    return english;
}

}  // namespace ventaro
