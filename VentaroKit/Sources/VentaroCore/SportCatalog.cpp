/*
 * Builds the freediving category from literals and merges it with the sports and wellbeing
 * categories into one list sorted by name. The category and the merged list are each built at the
 * first call that needs them and then handed out by reference, so later calls cost nothing. Lookup
 * by id goes through the merged list and gives the caller a copy.
 */
#include "VentaroCore/SportCatalog.h"

#include <algorithm>

#include "VentaroCore/SportCatalogBuilding.h"

namespace ventaro::SportCatalog {

using namespace sportCatalogBuilding;

namespace {

// Each of the four focuses is written as an id, a name, a description, eight suggestions and seven
// inner lists of items, the seventh holding a single item of 10. The suggestions and the lists are
// separate literals, so an edit to one does not carry over to the other: the static focus suggests
// X::recoveryBreathing but lists X::recovery. The focus id "all" is a plain string beside
// "static", "dynamic" and "depth" and has nothing to do with the function all().
SportCategory buildFreediving() {
    // Designated initialisers have to follow the order in which SportCategory declares its
    // members; a field moved out of that order does not compile.
    return {
        .id = "freediving",
        .name = "Freediving",
        .description =
            "Breath-hold training for static, dynamic, and depth freediving: CO₂ and O₂ tables "
            "built from your personal best, relaxation, diaphragm flexibility, and breathing "
            "strength.",
        .symbol = "water.waves",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus(
                    "static", "Static",
                    "Longer still holds: tolerance to high CO₂ and low O₂, and deep relaxation before the "
                    "hold.",
                    suggestForFreediving({{X::co2, P::tolerance},
                                          {X::o2, P::tolerance},
                                          {X::resonance, P::control},
                                          {X::fourSevenEight, P::control},
                                          {X::elevation, P::tolerance},
                                          {X::flexibility, P::flexibility},
                                          {X::inspiratoryFoundation, P::strength},
                                          {X::recoveryBreathing, P::recovery}}),
                    {
                        {item(X::co2), item(X::resonance, 5)},
                        {item(X::flexibility, 5), item(X::elevation, 5)},
                        {item(X::o2), item(X::fourSevenEight, 5)},
                        {item(X::inspiratoryFoundation), item(X::recovery, 5)},
                        {item(X::co2), item(X::resonance, 5)},
                        {item(X::o2)},
                        {item(X::resonance, 10)},
                    }),
                ownFocus(
                    "dynamic", "Dynamic",
                    "Swimming on one breath: high CO₂ tolerance with short rests, and strength for efficient "
                    "breathing between dives.",
                    suggestForFreediving({{X::co2, P::tolerance},
                                          {X::o2, P::tolerance},
                                          {X::elevation, P::tolerance},
                                          {X::inspiratoryFoundation, P::strength},
                                          {X::expiratoryFoundation, P::strength},
                                          {X::flexibility, P::flexibility},
                                          {X::recovery, P::recovery},
                                          {X::recoveryBreathing, P::recovery}}),
                    {
                        {item(X::co2), item(X::recovery, 5)},
                        {item(X::inspiratoryFoundation), item(X::flexibility, 5)},
                        {item(X::co2, L::expert)},
                        {item(X::o2), item(X::resonance, 5)},
                        {item(X::expiratoryFoundation), item(X::elevation, 5)},
                        {item(X::co2)},
                        {item(X::recovery, 10)},
                    }),
                ownFocus("depth", "Depth",
                         "Diving deep: comfort with empty lungs, a flexible diaphragm and chest, and relaxed "
                         "holds.",
                         suggestForFreediving({{X::depth, P::tolerance},
                                               {X::flexibility, P::flexibility},
                                               {X::elevation, P::tolerance},
                                               {X::co2, P::tolerance},
                                               {X::o2, P::tolerance},
                                               {X::resonance, P::control},
                                               {X::expiratoryFoundation, P::strength},
                                               {X::recoveryBreathing, P::recovery}}),
                         {
                             {item(X::flexibility, 5), item(X::depth, 3)},
                             {item(X::co2), item(X::resonance, 5)},
                             {item(X::flexibility, 5), item(X::elevation, 5)},
                             {item(X::expiratoryFoundation), item(X::recovery, 5)},
                             {item(X::flexibility, 5), item(X::depth, 3)},
                             {item(X::o2)},
                             {item(X::resonance, 10)},
                         }),
                ownFocus("all", "All-round", "A balanced week across static, dynamic, and depth.",
                         suggestForFreediving({{X::co2, P::tolerance},
                                               {X::o2, P::tolerance},
                                               {X::depth, P::tolerance},
                                               {X::flexibility, P::flexibility},
                                               {X::resonance, P::control},
                                               {X::inspiratoryFoundation, P::strength},
                                               {X::recovery, P::recovery},
                                               {X::recoveryBreathing, P::recovery}}),
                         {
                             {item(X::co2), item(X::resonance, 5)},
                             {item(X::flexibility, 5), item(X::depth, 3)},
                             {item(X::o2)},
                             {item(X::inspiratoryFoundation), item(X::elevation, 5)},
                             {item(X::co2), item(X::recovery, 5)},
                             {item(X::flexibility, 5), item(X::fourSevenEight, 5)},
                             {item(X::resonance, 10)},
                         }),
            },
    };
}

}  // namespace

const SportCategory& freediving() {
    // A function-local static is initialised once, even when several threads make the first call
    // together, and the returned reference stays good for as long as the program runs normally.
    static const SportCategory category = buildFreediving();
    return category;
}

const std::vector<SportCategory>& all() {
    // The lambda is called on the spot, so the list can be filled and sorted while it is still
    // mutable and is const from then on.
    static const std::vector<SportCategory> categories = [] {
        // The category is copied into the list, so the entry in all() and the object behind
        // freediving() are two objects with equal content. Tell categories apart by id and not by
        // address.
        std::vector<SportCategory> list{freediving()};
        // The beginning and the end of the range come from two separate calls, which works only as
        // long as both calls refer to the same container. The same holds for the next line.
        list.insert(list.end(), sports().begin(), sports().end());
        list.insert(list.end(), wellbeing().begin(), wellbeing().end());
        // Names compare by character codes, never by locale.
        std::ranges::stable_sort(list, std::less<>{}, &SportCategory::name);
        // The sort is stable, so categories with equal names stay in the order of insertion:
        // freediving, then sports, then wellbeing. By character codes, capitals come before small
        // letters, so "Z" sorts ahead of "a".
        return list;
    }();
    return categories;
}

// The match is exact and case-sensitive: "freediving" finds the category, while its display name
// "Freediving" does not match that id. The result is a full copy including the focuses, so a
// caller may keep or change it without touching the shared list.
std::optional<SportCategory> category(std::string_view id) {
    // A linear scan in name order; if two categories had the same id, the one sorted first would
    // be returned.
    for (const SportCategory& candidate : all())
        if (candidate.id == id) return candidate;
    // An unknown id is an ordinary outcome and is reported as an absent value, so callers have to
    // check before they use the result.
    return std::nullopt;
}

}  // namespace ventaro::SportCatalog
