#pragma once

// The word shown for a session's compliance (the share of judged samples that were good).

#include <array>
#include <string_view>

#include "VentaroCore/RawEnum.h"

namespace ventaro {

enum class BreathingQuality { perfect, good, fair, poor, unknown };

template <>
struct RawValues<BreathingQuality> {
    using Q = BreathingQuality;
    static constexpr std::array<std::pair<Q, std::string_view>, 5> table = {{
        {Q::perfect, "Perfect"},
        {Q::good, "Good"},
        {Q::fair, "Fair"},
        {Q::poor, "Poor"},
        {Q::unknown, "Unknown"},
    }};
};

// Negative or not-a-number compliance is unknown.
BreathingQuality breathingQuality(double compliance);

}  // namespace ventaro
