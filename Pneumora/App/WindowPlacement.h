#pragma once

// Where the app's window opens: phone-sized, but never larger than the screen's free area (a
// large desktop text scale leaves fewer logical pixels than a phone has), centred in that area;
// and the smallest it may become.

#include <QRect>
#include <QSize>

namespace ventaro::WindowPlacement {

inline constexpr QSize phoneSize{390, 844};
// The screens are laid out for no narrower window than the narrowest phone. The height still fits
// a 1366 x 768 laptop with its text scaled 1.5 times, below its panel and the window's title bar.
inline constexpr QSize minimumSize{360, 440};

// In the logical pixels of the screen whose free area (without panels and docks) is given. A free
// area smaller than minimumSize gets a window of that size at its top left corner.
QRect openingGeometry(const QRect& available);

}  // namespace ventaro::WindowPlacement
