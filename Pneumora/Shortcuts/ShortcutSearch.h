#pragma once

// Finds the shortcut phrases a typed search text points at: a phrase matches when it holds the
// text, ignoring case and extra blanks; each intent (each sport, for the sport phrases) is offered
// once, by its best phrase.

#include <string>
#include <string_view>
#include <vector>

#include "Pneumora/Shortcuts/VentaroShortcuts.h"

namespace ventaro {

struct ShortcutHit {
    std::string id;  // "start-today", "static-best", "streak" or "open-sport:" and the sport's id
    ShortcutPhrase phrase;
    bool exact = false;      // the text is the whole phrase
    double relevance = 0;    // 0…1: how much of the phrase the text covers
};

namespace ShortcutSearch {

// Shorter texts match nothing: two letters would match almost every phrase.
inline constexpr std::size_t minimumLength = 3;

// The id a hit of the phrase has.
std::string id(const ShortcutPhrase& phrase);
// Best first.
std::vector<ShortcutHit> search(std::string_view text);

}  // namespace ShortcutSearch

}  // namespace ventaro
