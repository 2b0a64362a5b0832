#pragma once

// The named colours of the shared views, as "#rrggbb" for QML. The accent is the app's own.

#include <string_view>

namespace ventaro::viewColors {

inline constexpr std::string_view accent = "#009688";
inline constexpr std::string_view blue = "#007aff";
inline constexpr std::string_view brown = "#a2845e";
inline constexpr std::string_view gray = "#8e8e93";
inline constexpr std::string_view green = "#34c759";
inline constexpr std::string_view indigo = "#5856d6";
inline constexpr std::string_view orange = "#ff9500";
inline constexpr std::string_view pink = "#ff2d55";
inline constexpr std::string_view red = "#ff3b30";
inline constexpr std::string_view teal = "#30b0c7";

}  // namespace ventaro::viewColors
