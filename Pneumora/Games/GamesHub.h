#pragma once

// The rows of the "Games & Tests" list: the ship game, the pressure-tracking game and the TIRE
// test, in this order, each with its title, symbol, line under the title and screen.

#include <QVariantList>

namespace ventaro::GamesHub {

// Maps with "id" (the item's raw value), "title", "icon" (the symbol's glyph), "subtitle" and
// "screen", in order.
QVariantList rows();

}  // namespace ventaro::GamesHub
