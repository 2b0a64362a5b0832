#pragma once

// The app's shortcuts: each intent with its two phrases, short title and symbol, and the phrases
// spelled out with the app's name and, for the sport phrases, every category's name: what a
// desktop search offers.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Pneumora/Shortcuts/SportCategoryEntity.h"

namespace ventaro {

enum class IntentKind { startToday, openCategory, staticPersonalBest, currentStreak };

struct AppShortcut {
    IntentKind intent;
    // "{app}" stands for the app's name, "{category}" for the sport.
    std::array<std::string_view, 2> phrases;
    std::string_view shortTitle;
    std::string_view symbol;
};

// One phrase as a search offers it.
struct ShortcutPhrase {
    IntentKind intent;
    std::string text;
    std::optional<SportCategoryEntity> category;  // for the sport phrases
    std::string_view shortTitle;
};

namespace VentaroShortcuts {

inline constexpr std::string_view applicationName = "Pneumora";

// In the order the app lists them.
const std::array<AppShortcut, 4>& appShortcuts();
std::string spell(std::string_view phrase, std::string_view category = {});
// Every phrase spelled out, the sport phrases once per category of the entity query.
std::vector<ShortcutPhrase> phrases();

}  // namespace VentaroShortcuts

}  // namespace ventaro
