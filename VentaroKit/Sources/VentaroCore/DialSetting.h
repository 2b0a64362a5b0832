/*
 * Holds a dial position as two strings, moves it to and from JSON, and makes it usable as a key in
 * unordered containers. Equality and the hash both use exactly these two strings, so equal
 * settings hash alike; a field added later must keep to that.
 */
#pragma once

// The position of the trainer's two resistance dials: breath-in letter and breath-out digit.

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "VentaroCore/Json.h"

namespace ventaro {

struct DialSetting {
    std::string inhale;  // "A" … "F"; stored unchanged, never validated
    std::string exhale;  // "1" … "6"

    static const std::array<std::string, 6> inhaleValues;
    static const std::array<std::string, 6> exhaleValues;
    static DialSetting defaultSetting() { return {"F", "6"}; }

    friend bool operator==(const DialSetting&, const DialSetting&) = default;

    OrderedJson toJson() const { return OrderedJson{{"inhale", inhale}, {"exhale", exhale}}; }

    template <class J>
    static DialSetting fromJson(const J& value) {
        json::requireObject(value, "dial");
        return {json::requireString(value, "inhale"), json::requireString(value, "exhale")};
    }
};

}  // namespace ventaro

template <>
struct std::hash<ventaro::DialSetting> {
    std::size_t operator()(const ventaro::DialSetting& dial) const noexcept {
        const std::size_t h = std::hash<std::string>{}(dial.inhale);
        // Mixing shifted bits of h into the second hash makes the order of the strings count. A
        // plain XOR would give zero whenever both held the same text.
        return h ^ (std::hash<std::string>{}(dial.exhale) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};
