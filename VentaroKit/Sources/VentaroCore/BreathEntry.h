#pragma once

// One completed breath of a training session. A breath list is stored as a JSON array of objects
// whose keys keep declaration order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/RawEnum.h"

namespace ventaro {

struct BreathEntry {
    enum class Direction { breathIn, breathOut };

    Direction direction = Direction::breathIn;
    double start = 0;         // s on the session clock
    double duration = 0;      // s from the first to the last sample with flow
    double volume = 0;        // L
    double peakPressure = 0;  // largest |pressure| as fed, hPa above the zero
    double peakFlow = 0;      // largest |flow|, L/s
    double work = 0;          // J

    friend bool operator==(const BreathEntry&, const BreathEntry&) = default;

    // Absent when any number of any entry is not finite.
    static std::optional<std::string> encode(const std::vector<BreathEntry>& entries);
    // Absent for anything but the stored list form; never a partial list.
    static std::optional<std::vector<BreathEntry>> decode(std::string_view data);
};

template <>
struct RawValues<BreathEntry::Direction> {
    using D = BreathEntry::Direction;
    static constexpr std::array<std::pair<D, std::string_view>, 2> table = {{
        {D::breathIn, "in"},
        {D::breathOut, "out"},
    }};
};

}  // namespace ventaro
