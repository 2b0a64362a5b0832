#pragma once

// Where the app's window opens: phone-sized, but never larger than the screen's free area (a
// large desktop text scale leaves fewer logical pixels than a phone has), centred in that area.

#include <QRect>
#include <QSize>

namespace ventaro::WindowPlacement {

inline constexpr QSize phoneSize{390, 844};

// In the logical pixels of the screen whose free area (without panels and docks) is given.
QRect openingGeometry(const QRect& available);

}  // namespace ventaro::WindowPlacement
