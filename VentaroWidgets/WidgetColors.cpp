#include "VentaroWidgets/WidgetColors.h"

#include <array>
#include <string_view>
#include <utility>

namespace ventaro::WidgetColors {
namespace {

constexpr QRgb secondary = 0xff8a8a8a;

// Material 500 tones, as the app's screens use them; the accent is the app's teal.
constexpr std::array<std::pair<std::u16string_view, QRgb>, 7> colors = {{
    {u"accent", 0xff009688},
    {u"green", 0xff43a047},
    {u"orange", 0xffff9800},
    {u"purple", 0xff9c27b0},
    {u"cyan", 0xff00bcd4},
    {u"yellow", 0xffffeb3b},
    {u"secondary", secondary},
}};

}  // namespace

QColor color(const QString& name) {
    const std::u16string_view key(reinterpret_cast<const char16_t*>(name.utf16()), static_cast<std::size_t>(name.size()));
    for (const auto& [colorName, value] : colors)
        if (colorName == key) return QColor::fromRgba(value);
    return QColor::fromRgba(secondary);
}

}  // namespace ventaro::WidgetColors
