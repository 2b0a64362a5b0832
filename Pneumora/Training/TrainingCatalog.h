#pragma once

// The Training tab's list of built-in exercises: three groups by where an exercise comes from,
// filtered by the search text, each row with its kind label and origin badge.

#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/Exercise.h"
#include "VentaroCore/UnavailableExercise.h"

namespace ventaro::TrainingCatalog {

struct Badge {
    std::string_view text;
    std::string_view color;  // colour role
    double opacity = 0;      // of the capsule's fill

    friend bool operator==(const Badge&, const Badge&) = default;
};

struct Group {
    std::string_view title;
    std::string_view footer;
    std::vector<Exercise> exercises;  // in catalog order
};

// "Strength", "Breathing pattern" or "Relaxation".
std::string_view kindLabel(Exercise::Display display);
Badge originBadge(ExerciseOrigin origin);
// Whether a row shows an origin badge: not for the classic exercises.
bool showsOriginBadge(const Exercise& exercise);
Badge availabilityBadge(VentaroApps apps);

// "Classic exercises", "Exclusive", "Science-backed", each only when an exercise of its origin
// matches the search.
std::vector<Group> groups(const std::vector<Exercise>& catalog, std::string_view query);
// The message for a search that matches no exercise of the catalog; empty otherwise.
std::string noMatchText(const std::vector<Exercise>& catalog, std::string_view query);

}  // namespace ventaro::TrainingCatalog
