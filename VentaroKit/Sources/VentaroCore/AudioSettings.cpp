/*
 * Converts the settings to a JSON object and back. Both directions spell out the same nine keys,
 * so a new field has to be added to each, and its place in toJson sets its place in the output.
 */
#include "VentaroCore/AudioSettings.h"

namespace ventaro {

OrderedJson AudioSettings::toJson() const {
    OrderedJson object = OrderedJson::object();
    object["voiceEnabled"] = voiceEnabled;
    if (voiceIdentifier) object["voiceIdentifier"] = *voiceIdentifier;
    // NaN and the infinities have no JSON form, so they are refused here instead of being written.
    object["speechVolume"] = json::finite(speechVolume, "speechVolume");
    object["musicEnabled"] = musicEnabled;
    object["musicVolume"] = json::finite(musicVolume, "musicVolume");
    object["countdownTones"] = countdownTones;
    object["holdCallouts"] = holdCallouts;
    if (voicePack) object["voicePack"] = *voicePack;
    object["hapticsEnabled"] = hapticsEnabled;
    return object;
}

template <class J>
AudioSettings AudioSettings::fromJson(const J& value) {
    json::requireObject(value, "audio settings");
    AudioSettings settings;
    // An empty result keeps the default already in settings. The two optional strings are assigned
    // directly, since their default is absence itself.
    if (auto v = json::optionalBool(value, "voiceEnabled")) settings.voiceEnabled = *v;
    settings.voiceIdentifier = json::optionalString(value, "voiceIdentifier");
    if (auto v = json::optionalDouble(value, "speechVolume")) settings.speechVolume = *v;
    if (auto v = json::optionalBool(value, "musicEnabled")) settings.musicEnabled = *v;
    if (auto v = json::optionalDouble(value, "musicVolume")) settings.musicVolume = *v;
    if (auto v = json::optionalBool(value, "countdownTones")) settings.countdownTones = *v;
    if (auto v = json::optionalBool(value, "holdCallouts")) settings.holdCallouts = *v;
    settings.voicePack = json::optionalString(value, "voicePack");
    if (auto v = json::optionalBool(value, "hapticsEnabled")) settings.hapticsEnabled = *v;
    return settings;
}

// The template's body is visible only here, so each JSON type that callers use needs its
// instantiation below and its extern declaration in the header.
template AudioSettings AudioSettings::fromJson(const Json&);
template AudioSettings AudioSettings::fromJson(const OrderedJson&);

}  // namespace ventaro
