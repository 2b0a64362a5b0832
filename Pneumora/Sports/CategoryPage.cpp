/*
 * Works out the contents of a program page from a focus and the exercise catalog, without keeping
 * any state. The week and the suggestions both look up exercise names by id, and an unknown id
 * still gets a row.
 */
#include "Pneumora/Sports/CategoryPage.h"

#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/RawEnum.h"
#include "VentaroUI/TodayCard.h"

namespace ventaro::CategoryPage {

namespace {

std::string exerciseName(std::int64_t id) {
    const auto exercise = ExerciseCatalog::exercise(id);
    return exercise ? exercise->name : "?";
}

}  // namespace

Picker picker(std::size_t focusCount) {
    if (focusCount <= 1) return Picker::none;
    return focusCount <= 3 ? Picker::segmented : Picker::menu;
}

Badge badge(ExerciseOrigin origin) {
    if (origin == ExerciseOrigin::ventaro) return {"Classic", "green", 0.18};
    return {"Added here", "orange", 0.2};
}

std::vector<DayCard> week(const SportFocus& focus, std::optional<int> today,
                          const std::set<std::int64_t>& trainedToday) {
    std::vector<DayCard> cards;
    cards.reserve(planWeekdayNames.size());
    for (std::size_t day = 0; day < planWeekdayNames.size(); ++day) {
        // Day 0 is Monday. Without a today no card is marked and every label is a weekday name.
        const bool isToday = today && static_cast<std::size_t>(*today) == day;
        DayCard card{isToday ? "Today" : std::string(planWeekdayNames[day]), isToday, {}};
        // A plan may list fewer than seven days; the missing ones get a card without entries.
        if (day < focus.week.size())
            for (const PlanItem& item : focus.week[day])
                card.entries.push_back({item, exerciseName(item.exerciseID), item.detailText(),
                                        isToday && trainedToday.contains(item.exerciseID)});
        cards.push_back(std::move(card));
    }
    return cards;
}

std::vector<SuggestionEntry> suggestions(const SportFocus& focus) {
    std::vector<SuggestionEntry> entries;
    for (const Purpose purpose : allCases<Purpose>()) {
        std::string heading(rawValue(purpose));
        for (const Suggestion& suggestion : focus.suggestions) {
            if (suggestion.purpose != purpose) continue;
            // exchange hands the heading to the first match and leaves an empty string for the
            // rest. A purpose without suggestions never gives its heading away, so it does not
            // show.
            entries.push_back({std::exchange(heading, {}), suggestion, exerciseName(suggestion.exerciseID)});
        }
    }
    return entries;
}

}  // namespace ventaro::CategoryPage
