/*
 * Prepares the exercise catalog for display: it splits the exercises into titled groups by origin,
 * filtered by a search text, and supplies the labels and badges for single entries. The functions
 * keep no state. groups and noMatchText both rely on Exercise::matches, so the list and the
 * message for an empty search apply the same test.
 */
#include "Pneumora/Training/TrainingCatalog.h"

#include <algorithm>
#include <array>

namespace ventaro::TrainingCatalog {

namespace {

constexpr std::string_view green = "green";
constexpr std::string_view orange = "orange";
constexpr std::string_view purple = "purple";
constexpr std::string_view secondary = "secondary";

struct GroupOrigin {
    std::string_view title;
    std::string_view footer;
    ExerciseOrigin origin;
};

// The order here is the order of the groups on screen. Custom exercises have no entry, so groups
// leaves them out.
constexpr std::array<GroupOrigin, 3> groupOrigins = {{
    {"Classic exercises", "The original training programs.", ExerciseOrigin::ventaro},
    {"Exclusive", "Rebuilt from their descriptions and voice cues. Timings are estimates.", ExerciseOrigin::recreated},
    {"Science-backed", "Based on published training methods and studies.", ExerciseOrigin::thisApp},
}};

}  // namespace

std::string_view kindLabel(Exercise::Display display) {
    switch (display) {
        case Exercise::Display::spirometer:
        case Exercise::Display::bar:
        case Exercise::Display::circularRepetition: return "Strength";
        case Exercise::Display::graph:
        case Exercise::Display::followTheLine: return "Breathing pattern";
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration. Having no default lets the compiler warn when a new display is not handled.
        case Exercise::Display::circle: break;
    }
    return "Relaxation";
}

Badge originBadge(ExerciseOrigin origin) {
    switch (origin) {
        case ExerciseOrigin::ventaro: return {"Classic", green, 0.18};
        case ExerciseOrigin::recreated: return {"Exclusive", orange, 0.2};
        case ExerciseOrigin::thisApp: return {"Science-backed", orange, 0.2};
        case ExerciseOrigin::custom: break;
    }
    return {"Your exercise", orange, 0.2};
}

// Classic exercises go without a badge, though originBadge has one for them.
bool showsOriginBadge(const Exercise& exercise) { return exercise.source() != ExerciseOrigin::ventaro; }

Badge availabilityBadge(VentaroApps apps) {
    switch (apps) {
        case VentaroApps::both: return {"Legacy + new app", secondary, 0.15};
        case VentaroApps::legacyOnly: return {"Legacy only", secondary, 0.15};
        case VentaroApps::newOnly: break;
    }
    return {"New app only", purple, 0.18};
}

// Goes through the catalog once per group, so exercises keep their catalog order within each. A
// group without a match is dropped, heading and footer included, and the result can be empty.
std::vector<Group> groups(const std::vector<Exercise>& catalog, std::string_view query) {
    std::vector<Group> groups;
    for (const GroupOrigin& group : groupOrigins) {
        std::vector<Exercise> exercises;
        for (const Exercise& exercise : catalog)
            if (exercise.source() == group.origin && exercise.matches(query)) exercises.push_back(exercise);
        if (!exercises.empty()) groups.push_back({group.title, group.footer, std::move(exercises)});
    }
    return groups;
}

std::string noMatchText(const std::vector<Exercise>& catalog, std::string_view query) {
    // An empty search is not a failed one, so it gives no message even for an empty catalog.
    if (query.empty()) return {};
    if (std::any_of(catalog.begin(), catalog.end(), [&](const Exercise& e) { return e.matches(query); })) return {};
    return "No built-in exercise matches “" + std::string(query) + "”.";
}

}  // namespace ventaro::TrainingCatalog
