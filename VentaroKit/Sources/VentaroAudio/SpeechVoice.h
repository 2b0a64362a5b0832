#pragma once

// A voice of the speech synthesiser, and the lookups that choose one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ventaro {

enum class VoiceQuality { standard, enhanced, premium };

struct SpeechVoice {
    std::string identifier{};  // stable across runs; what the settings store
    std::string name{};
    std::string language{};  // BCP 47, as "en-GB"
    VoiceQuality quality = VoiceQuality::standard;

    friend bool operator==(const SpeechVoice&, const SpeechVoice&) = default;
};

// The user's language as a BCP 47 code with its region, as "en-GB" (from the default locale).
std::string currentLanguageCode();

// Whether two language codes are the same, letter case and "_" or "-" aside.
bool sameLanguage(std::string_view a, std::string_view b);

std::optional<SpeechVoice> findVoice(const std::vector<SpeechVoice>& voices, std::string_view identifier);

// The first voice whose language is exactly code (letter case and "_" or "-" aside); none when
// no voice speaks it.
std::optional<SpeechVoice> voiceForLanguage(const std::vector<SpeechVoice>& voices, std::string_view code);

}  // namespace ventaro
