#pragma once

// Where the app's window opens: phone-sized, but never larger than the screen's free area (a
// large desktop text scale leaves fewer logical pixels than a phone has), centred in that area,
// with the frame the window manager draws around it (its title bar) inside that area too; and the
// smallest it may become.

#include <QMargins>
#include <QRect>
#include <QSize>

class QQuickWindow;

namespace ventaro::WindowPlacement {

inline constexpr QSize phoneSize{390, 844};
// The screens are laid out for no narrower window than the narrowest phone. The height still fits
// a 1366 x 768 laptop with its text scaled 1.5 times, below its panel and the window's title bar.
inline constexpr QSize minimumSize{360, 440};

// The window's content, in the logical pixels of the screen whose free area (without panels and
// docks) is given, framed by the margins given. A free area smaller than minimumSize and the frame
// gets a window of that size with its frame at the area's top left corner.
QRect openingGeometry(const QRect& available, const QMargins& frame = {});

// Opens the window at its opening place on its screen. The frame is not known before the window
// manager has framed the window, so its corner is placed first (the window manager puts the title
// bar there whatever its height), and once the frame is known, the window is fitted again with it,
// unless its size was set meanwhile; later moves are the user's.
void open(QQuickWindow& window);

}  // namespace ventaro::WindowPlacement
