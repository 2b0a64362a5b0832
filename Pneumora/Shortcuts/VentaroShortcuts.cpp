/*
 * Holds the table of shortcut templates and turns it into the full list of phrases. phrases()
 * walks the table and passes each template through spell(), once for most intents and once per
 * category for the sport intent.
 */
#include "Pneumora/Shortcuts/VentaroShortcuts.h"

namespace ventaro::VentaroShortcuts {

namespace {

// The search goes on behind the inserted value, so a value that holds the token is not replaced
// again. The token must not be empty, or the loop would not end.
void replace(std::string& text, std::string_view token, std::string_view value) {
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

}  // namespace

const std::array<AppShortcut, 4>& appShortcuts() {
    static const std::array<AppShortcut, 4> shortcuts = {{
        {IntentKind::startToday, {"Start today's {app} session", "Train with {app}"}, "Today's Session",
         "figure.mind.and.body"},
        {IntentKind::openCategory, {"Open {category} in {app}", "Show my {category} plan in {app}"}, "Open Sport",
         "sportscourt"},
        {IntentKind::staticPersonalBest,
         {"What is my static personal best in {app}", "Get my {app} breath hold record"}, "Static Personal Best",
         "stopwatch"},
        {IntentKind::currentStreak, {"What is my {app} streak", "Get my {app} streak"}, "Streak", "flame"},
    }};
    return shortcuts;
}

// The app's name goes in first, so braces inside a category's name stay as they are.
std::string spell(std::string_view phrase, std::string_view category) {
    std::string text(phrase);
    replace(text, "{app}", applicationName);
    replace(text, "{category}", category);
    return text;
}

std::vector<ShortcutPhrase> phrases() {
    std::vector<ShortcutPhrase> all;
    const auto categories = SportCategoryQuery::suggestedEntities();
    for (const AppShortcut& shortcut : appShortcuts())
        for (const std::string_view phrase : shortcut.phrases) {
            // Two phrases for each of three intents and two per category: ten categories would
            // give 6 + 20 = 26.
            if (shortcut.intent != IntentKind::openCategory) {
                all.push_back({shortcut.intent, spell(phrase), std::nullopt, shortcut.shortTitle});
                continue;
            }
            for (const SportCategoryEntity& category : categories)
                all.push_back({shortcut.intent, spell(phrase, category.name), category, shortcut.shortTitle});
        }
    return all;
}

}  // namespace ventaro::VentaroShortcuts
