#pragma once

// The symbols the app and the widget name, drawn with the Material Design icon font: one table
// from each symbol name to its glyph.

#include <string_view>

namespace ventaro {

// The glyph's code point in the font; a symbol missing from the table gives a question mark in a
// circle.
char16_t symbolGlyph(std::string_view symbol);

}  // namespace ventaro
