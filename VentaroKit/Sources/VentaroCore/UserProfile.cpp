/*
 * Writes a profile as a JSON object and reads it back. toJson and fromJson do the field work and
 * throw, while data and fromData add the text step and run inside wrappers that give an absent
 * result instead.
 */
#include "VentaroCore/UserProfile.h"

namespace ventaro {

Json UserProfile::toJson() const {
    Json out{{"sex", rawValue(sex)}};
    if (birthDate) out["birthDate"] = json::finite(birthDate->secondsSinceReference, "birthDate");
    if (heightCm) out["heightCm"] = json::finite(*heightCm, "heightCm");
    return out;
}

UserProfile UserProfile::fromJson(const Json& value) {
    json::requireObject(value, "profile");
    UserProfile profile;
    profile.sex = json::requireCase<Sex>(value, "sex");
    // Only a present number sets the date, so a stored 0 stays distinct from an absent birth date.
    if (auto seconds = json::optionalDouble(value, "birthDate")) profile.birthDate = Date{*seconds};
    profile.heightCm = json::optionalDouble(value, "heightCm");
    return profile;
}

std::optional<std::string> UserProfile::data() const {
    return json::encodeOrAbsent([&] { return json::dump(toJson()); });
}

std::optional<UserProfile> UserProfile::fromData(std::string_view data) {
    return json::decodeOrAbsent([&] { return fromJson(json::parse(data)); });
}

std::string title(UserProfile::Sex sex) {
    switch (sex) {
        case UserProfile::Sex::male: return "Male";
        case UserProfile::Sex::female: return "Female";
        case UserProfile::Sex::other: break;
    }
    return "Not specified";
}

}  // namespace ventaro
