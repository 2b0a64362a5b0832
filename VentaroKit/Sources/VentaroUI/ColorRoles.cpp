/*
 * Turns a role name and an opacity into a QColor by searching a small table of ARGB values.
 */
#include "VentaroUI/ColorRoles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace ventaro {
namespace {

constexpr QRgb secondary = 0xff8a8a8a;

// Material 500 tones; the accent is the app's teal.
constexpr std::array<std::pair<std::u16string_view, QRgb>, 14> roles = {{
    {u"accent", 0xff009688},
    {u"secondary", secondary},
    {u"quaternary", 0x33808080},
    {u"green", 0xff43a047},
    {u"red", 0xffe53935},
    {u"orange", 0xffff9800},
    {u"pink", 0xffe91e63},
    {u"blue", 0xff2196f3},
    {u"teal", 0xff00897b},
    {u"gray", 0xff9e9e9e},
    {u"indigo", 0xff3f51b5},
    {u"brown", 0xff795548},
    {u"purple", 0xff9c27b0},
    {u"cyan", 0xff00bcd4},
}};

}  // namespace

QColor ColorRoles::color(const QString& role, double opacity) {
    // Starting from the fallback means an unmatched or empty name needs no branch of its own.
    QRgb rgba = secondary;
    const std::u16string_view name(reinterpret_cast<const char16_t*>(role.utf16()), static_cast<std::size_t>(role.size()));
    for (const auto& [key, value] : roles)
        if (key == name) rgba = value;
    QColor result = QColor::fromRgba(rgba);
    // Clamping would let NaN through, so an opacity that is not finite counts as 1.
    const double share = std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 1.0;
    // Multiplied, not replaced: quaternary's alpha 0x33 is 0.2, so opacity 0.5 gives about 0.1.
    result.setAlphaF(static_cast<float>(static_cast<double>(result.alphaF()) * share));
    return result;
}

}  // namespace ventaro
