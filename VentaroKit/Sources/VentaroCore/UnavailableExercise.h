#pragma once

// An exercise the catalog can list as not playable in this app, and the apps an exercise exists in.

#include <string>
#include <string_view>

#include "VentaroCore/RawEnum.h"

namespace ventaro {

enum class VentaroApps { both, legacyOnly, newOnly };

template <>
struct RawValues<VentaroApps> {
    static constexpr std::array<std::pair<VentaroApps, std::string_view>, 3> table = {{
        {VentaroApps::both, "both"},
        {VentaroApps::legacyOnly, "legacyOnly"},
        {VentaroApps::newOnly, "newOnly"},
    }};
};

std::string_view title(VentaroApps apps);  // "Legacy + new app", …

struct UnavailableExercise {
    std::string key;  // identity in lists
    std::string name;
    std::string description;
    VentaroApps apps = VentaroApps::both;
    std::string reason;

    friend bool operator==(const UnavailableExercise&, const UnavailableExercise&) = default;
};

}  // namespace ventaro
