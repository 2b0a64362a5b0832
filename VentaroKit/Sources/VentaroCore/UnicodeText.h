#pragma once

// Unicode-aware text operations on UTF-8 strings, for matching what users type. Invalid UTF-8
// sequences become U+FFFD instead of failing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ventaro::unicodeText {

// Full Unicode lower-case mapping, independent of the user's locale.
std::string lowercased(std::string_view text);

// Each word's first letter upper case and its other letters lower case. A letter continues a
// word when the nearest character before it, skipping apostrophes, full stops and colons, is a
// letter: "BREATHE-UP" gives "Breathe-Up", "DON'T" gives "Don't".
std::string capitalized(std::string_view text);

// The whole text lower case except its first character, which is upper case.
std::string sentenceCased(std::string_view text);

// Case and accents folded away for comparing: "Évite" and "EVITE" fold to the same text. Only
// combining marks are removed, so symbols such as "₂" stay as they are.
std::string folded(std::string_view text);

// The pieces between runs of Unicode whitespace (newlines included); never an empty piece.
std::vector<std::string> words(std::string_view text);

// Without Unicode whitespace (newlines included) at either end.
std::string trimmed(std::string_view text);

// User-perceived characters (extended grapheme clusters): "é" written with a combining accent and
// a family emoji each count one.
std::size_t graphemeCount(std::string_view text);

// The first `count` user-perceived characters, never cutting one apart.
std::string graphemePrefix(std::string_view text, std::size_t count);
// The same within `maxBytes` of UTF-8 as well: one character may hold any number of combining
// marks, so a count alone does not bound the size.
std::string graphemePrefix(std::string_view text, std::size_t count, std::size_t maxBytes);
// The same for a name, which must stay recognisable: when its first character alone passes
// `maxBytes`, the whole code points of it that fit (a letter and the first of its marks) rather
// than nothing.
std::string namePrefix(std::string_view text, std::size_t count, std::size_t maxBytes);

}  // namespace ventaro::unicodeText
