#pragma once

// The user's sound, voice and haptics choices. Stored as one JSON object keyed by the field names,
// in declaration order; reading is tolerant of missing keys so settings saved by an older version
// keep working.

#include <optional>
#include <string>
#include <string_view>

#include "VentaroCore/Json.h"

namespace ventaro {

struct AudioSettings {
    // The voice pack value that always means the speech synthesiser.
    static constexpr std::string_view systemVoice = "system";

    bool voiceEnabled = true;
    std::optional<std::string> voiceIdentifier;  // absent: choose a synthesiser voice automatically
    double speechVolume = 1.0;                   // 0…1, speech and recorded lines
    bool musicEnabled = true;
    double musicVolume = 0.35;  // 0…1
    bool countdownTones = true;
    bool holdCallouts = true;              // the elapsed hold time every 30 s in the apnea test
    std::optional<std::string> voicePack;  // absent: the first installed pack, else the synthesiser
    bool hapticsEnabled = true;

    friend bool operator==(const AudioSettings&, const AudioSettings&) = default;

    // Leaves out the absent optionals; a non-finite volume throws EncodingError.
    OrderedJson toJson() const;
    // Starts from the defaults and takes every key that is present and not null; a value of the
    // wrong type (or anything but an object) throws DecodingError.
    template <class J>
    static AudioSettings fromJson(const J& value);
};

extern template AudioSettings AudioSettings::fromJson(const Json&);
extern template AudioSettings AudioSettings::fromJson(const OrderedJson&);

}  // namespace ventaro
