/*
 * Matches a typed text against the spelled-out shortcut phrases and returns at most one hit per
 * id, best first. Each matching phrase is scored by the share of it the text covers, and a map
 * from id to place in the result lets a better phrase replace a weaker one. Sorting comes last
 * because it would upset those places.
 */
#include "Pneumora/Shortcuts/ShortcutSearch.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <QString>

namespace ventaro::ShortcutSearch {

std::string id(const ShortcutPhrase& phrase) {
    switch (phrase.intent) {
        case IntentKind::startToday: return "start-today";
        case IntentKind::staticPersonalBest: return "static-best";
        case IntentKind::currentStreak: return "streak";
        case IntentKind::openCategory: break;
    }
    // A sport phrase without a category gives the bare prefix.
    return "open-sport:" + (phrase.category ? phrase.category->id : std::string());
}

std::vector<ShortcutHit> search(std::string_view text) {
    // simplified() trims the ends and turns each inner run of blanks into one space.
    const QString query = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).simplified();
    std::vector<ShortcutHit> hits;
    if (static_cast<std::size_t>(query.size()) < minimumLength) return hits;
    std::map<std::string, std::size_t> placeOfID;
    // The phrases are fixed for the process; a search runs for every key a user types.
    static const std::vector<std::pair<ShortcutPhrase, QString>> all = [] {
        std::vector<std::pair<ShortcutPhrase, QString>> spelledPhrases;
        for (ShortcutPhrase& phrase : VentaroShortcuts::phrases()) {
            QString spelled = QString::fromStdString(phrase.text);
            spelledPhrases.emplace_back(std::move(phrase), std::move(spelled));
        }
        return spelledPhrases;
    }();
    for (const auto& [phrase, spelled] : all) {
        if (!spelled.contains(query, Qt::CaseInsensitive)) continue;
        // "rowing" covers 6 of the 23 characters of "Open Rowing in Pneumora" (0.26) but 6 of 31
        // in "Show my Rowing plan in Pneumora" (0.19), so the first is kept.
        ShortcutHit hit{id(phrase), phrase, spelled.compare(query, Qt::CaseInsensitive) == 0,
                        static_cast<double>(query.size()) / static_cast<double>(spelled.size())};
        const auto [place, fresh] = placeOfID.try_emplace(hit.id, hits.size());
        if (fresh)
            hits.push_back(std::move(hit));
        else if (hit.relevance > hits[place->second].relevance)
            hits[place->second] = std::move(hit);
    }
    // The stable sort leaves equal scores in phrase order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const ShortcutHit& a, const ShortcutHit& b) { return a.relevance > b.relevance; });
    return hits;
}

}  // namespace ventaro::ShortcutSearch
