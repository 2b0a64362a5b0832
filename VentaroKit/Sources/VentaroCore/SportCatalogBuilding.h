#pragma once

// Shorthands for writing the program catalog as compact listings.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "VentaroCore/ProgramExercises.h"
#include "VentaroCore/SportCategory.h"

namespace ventaro::sportCatalogBuilding {

using P = Purpose;
using L = TrainingLevel;

inline PlanItem item(std::int64_t exerciseID) {
    return {.exerciseID = exerciseID};
}
inline PlanItem item(std::int64_t exerciseID, std::int64_t minutes) {
    return {.exerciseID = exerciseID, .minutes = minutes};
}
inline PlanItem item(std::int64_t exerciseID, TrainingLevel level) {
    return {.exerciseID = exerciseID, .level = level};
}
inline PlanItem item(std::int64_t exerciseID, TrainingLevel level, std::int64_t minutes) {
    return {.exerciseID = exerciseID, .level = level, .minutes = minutes};
}

struct Suggested {
    std::int64_t exerciseID;
    Purpose purpose;
};

// Each suggestion with the reason this exercise serves this purpose; the freediving focuses word
// their reasons for the hold.
std::vector<Suggestion> suggest(std::initializer_list<Suggested> suggested);
std::vector<Suggestion> suggestForFreediving(std::initializer_list<Suggested> suggested);

SportFocus ownFocus(std::string id, std::string name, std::string summary,
                    std::vector<Suggestion> suggestions, PlanWeek week);
// A focus that follows a classic program: its week is that program's first week.
SportFocus classicFocus(std::string id, std::string name, std::string summary,
                        std::vector<Suggestion> suggestions, std::string_view programKey);

// Sport categories whose focuses plan weeks of their own.
SportCategory combatSports();
SportCategory crossTraining();
SportCategory extremeEndurance();
SportCategory rowing();
SportCategory rugby();
SportCategory speedSkating();
SportCategory strengthSports();
SportCategory swimming();
SportCategory trainLikeAnOlympian();

}  // namespace ventaro::sportCatalogBuilding
