/*
 * Answers questions about an exercise value: whether the clock alone can drive it, whether a
 * search text finds it, and which labels its enums show. The functions read their arguments, keep
 * no state and can be called in any order.
 */
#include "VentaroCore/Exercise.h"

#include <algorithm>

#include "VentaroCore/UnicodeText.h"

namespace ventaro {

bool Exercise::isTimedOnly() const {
    // One counted phase without a length makes this false. An exercise with no patterns, or with
    // empty ones, gives true, since all_of holds on an empty range.
    return std::ranges::all_of(patterns, [](const Pattern& pattern) {
        return std::ranges::all_of(pattern.segments,
                                   [](const Segment& segment) { return segment.durationMs.has_value(); });
    });
}

bool Exercise::matches(std::string_view searchText) const {
    const std::vector<std::string> words = unicodeText::words(unicodeText::lowercased(searchText));
    if (words.empty()) return true;
    // The joining spaces keep a word from matching across two fields: "Ignite" followed by
    // "Prolonged" must not be found by "tepro".
    const std::string haystack =
        unicodeText::lowercased(name + ' ' + description + ' ' + chapterTitle.value_or("") + ' ' + key);
    return std::ranges::all_of(
        words, [&](const std::string& word) { return haystack.find(word) != std::string::npos; });
}

std::string_view title(ExerciseOrigin origin) {
    switch (origin) {
        case ExerciseOrigin::ventaro:
            return "Classic";
        case ExerciseOrigin::recreated:
            return "Exclusive";
        case ExerciseOrigin::thisApp:
            return "Science-backed";
        case ExerciseOrigin::custom:
            break;
    }
    // Placed after the switch, which has no default, so a compiler can still warn about an
    // unhandled enumerator.
    return "Your exercise";
}

std::string_view builderTitle(Exercise::Ventilation ventilation) {
    using V = Exercise::Ventilation;
    switch (ventilation) {
        case V::normal:
            return "Breathe";
        case V::maximal:
            return "Maximal breath";
        case V::passive:
            return "Passive breath";
        case V::squeeze:
            return "Squeeze";
        case V::hyper:
            return "Fast breathing";
        case V::pressureLevel:
            return "Breath to a pressure";
        case V::hold:
            return "Hold";
        case V::free:
            break;
    }
    return "Free breathing";
}

std::string_view builderTitle(Exercise::Direction direction) {
    switch (direction) {
        case Exercise::Direction::in:
            return "In";
        case Exercise::Direction::out:
            return "Out";
        case Exercise::Direction::undefined:
            break;
    }
    return "Either";
}

}  // namespace ventaro
