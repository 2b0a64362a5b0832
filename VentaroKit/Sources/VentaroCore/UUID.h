#pragma once

// A random identifier (version 4) for values that need an identity of their own but no meaning,
// such as the parts and phases of an exercise draft in the builder's lists.

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace ventaro {

struct UUID {
    std::array<std::uint8_t, 16> bytes{};

    static UUID random();

    // Upper case in the 8-4-4-4-12 groups.
    std::string string() const;

    friend auto operator<=>(const UUID&, const UUID&) = default;
};

}  // namespace ventaro
