#pragma once

// The three training levels and the per-level triple that holds everything that differs by level.

#include <string>
#include <string_view>

#include "VentaroCore/Json.h"
#include "VentaroCore/RawEnum.h"

namespace ventaro {

enum class TrainingLevel { beginner, intermediate, expert };

template <>
struct RawValues<TrainingLevel> {
    static constexpr std::array<std::pair<TrainingLevel, std::string_view>, 3> table = {{
        {TrainingLevel::beginner, "beginner"},
        {TrainingLevel::intermediate, "intermediate"},
        {TrainingLevel::expert, "expert"},
    }};
};

std::string title(TrainingLevel level);  // "Beginner", …
double pressureScale(TrainingLevel level);
double volumeScale(TrainingLevel level);

template <class J>
TrainingLevel trainingLevelFromJson(const J& value, std::string_view key = "level") {
    return json::asCase<TrainingLevel>(value, key);
}

template <class T>
struct PerLevel {
    T beginner{};
    T intermediate{};
    T expert{};

    PerLevel() = default;
    PerLevel(T b, T i, T e) : beginner(std::move(b)), intermediate(std::move(i)), expert(std::move(e)) {}
    explicit PerLevel(const T& all) : beginner(all), intermediate(all), expert(all) {}

    T& operator[](TrainingLevel level) {
        switch (level) {
            case TrainingLevel::beginner: return beginner;
            case TrainingLevel::intermediate: return intermediate;
            case TrainingLevel::expert: break;
        }
        return expert;
    }
    const T& operator[](TrainingLevel level) const { return const_cast<PerLevel&>(*this)[level]; }

    friend bool operator==(const PerLevel&, const PerLevel&) = default;

    // Writes the three keys in level order; `element` turns one value into JSON.
    template <class Element>
    OrderedJson toJson(Element element) const {
        OrderedJson out = OrderedJson::object();
        for (TrainingLevel level : allCases<TrainingLevel>()) out[std::string(rawValue(level))] = element((*this)[level]);
        return out;
    }

    // Reads the three required keys; `element(json, key)` reads one value and throws on a mismatch.
    template <class J, class Element>
    static PerLevel fromJson(const J& value, std::string_view what, Element element) {
        json::requireObject(value, what);
        PerLevel out;
        for (TrainingLevel level : allCases<TrainingLevel>()) {
            const std::string_view key = rawValue(level);
            out[level] = element(json::requireMember(value, key), key);
        }
        return out;
    }
};

}  // namespace ventaro
