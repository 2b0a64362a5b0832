#pragma once

// A stored text as one row or title lays it out: a history may hold a name of megabytes (stored
// by an import before texts were cut), which laying out whole would keep the screen busy for
// minutes.

#include <cstddef>
#include <string_view>

#include <QString>

namespace ventaro::ShownText {

// More than any name, level or dial the app or an import stores, in user-perceived characters,
// and in UTF-8 bytes as many as that many characters of one code point each take.
inline constexpr std::size_t characters = 200;
inline constexpr std::size_t bytes = 4 * characters;

// The text's first characters within both limits, never cutting a character apart; a first
// character over the bytes alone gives its first code points rather than a blank line.
QString line(std::string_view text);

}  // namespace ventaro::ShownText
