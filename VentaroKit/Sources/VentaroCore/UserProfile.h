#pragma once

// The user's body data as the profile screen edits it. Stored as JSON with the birth date as
// seconds since 2001-01-01 and optional keys left out when absent.

#include <optional>
#include <string>
#include <string_view>

#include "VentaroCore/Date.h"
#include "VentaroCore/Json.h"
#include "VentaroCore/RawEnum.h"

namespace ventaro {

struct UserProfile {
    enum class Sex { male, female, other };

    Sex sex = Sex::other;
    std::optional<Date> birthDate;
    std::optional<double> heightCm;

    friend bool operator==(const UserProfile&, const UserProfile&) = default;

    // A non-finite date or height throws EncodingError.
    Json toJson() const;
    // A missing or unknown "sex", or a wrong type anywhere, throws DecodingError.
    static UserProfile fromJson(const Json& value);

    // The stored form; absent when it cannot be written.
    std::optional<std::string> data() const;
    // Absent for anything but the stored form.
    static std::optional<UserProfile> fromData(std::string_view data);
};

template <>
struct RawValues<UserProfile::Sex> {
    static constexpr std::array<std::pair<UserProfile::Sex, std::string_view>, 3> table = {{
        {UserProfile::Sex::male, "male"},
        {UserProfile::Sex::female, "female"},
        {UserProfile::Sex::other, "other"},
    }};
};

std::string title(UserProfile::Sex sex);  // "Male", "Female", "Not specified"

}  // namespace ventaro
