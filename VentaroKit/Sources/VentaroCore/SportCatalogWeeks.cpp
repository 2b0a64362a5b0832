// The weeks that several focuses share, and the first weeks of the classic programs.

#include "VentaroCore/SportCatalog.h"

#include "VentaroCore/SportCatalogBuilding.h"

namespace ventaro::SportCatalog {

using namespace sportCatalogBuilding;

// Days are read left to right and then down the rows, so Monday is inspiratoryFoundation, Tuesday
// circle, and Saturday the pair ignite then powerEndurance. The row breaks are only layout. A
// day's position in the list is its weekday, so inserting or removing an entry shifts every later
// day.
const PlanWeek& enduranceWeek() {
    // Built on the first call and kept until the program ends; C++ guarantees that concurrent
    // first calls initialise it once. Callers share this one object through a const reference, so
    // a focus that needs a variation must change its own copy.
    static const PlanWeek week = {
        {item(X::inspiratoryFoundation)}, {item(X::circle, 5)},
        {item(X::thirtyBreath)},          {item(X::flexibility, 5)},
        {item(X::inspiratoryFoundation)}, {item(X::ignite, 3), item(X::powerEndurance, 5)},
        {item(X::cyclicSighing, 5)},
    };
    return week;
}

// The only one of the three shared weeks with a rest day: the empty last entry is Sunday. Monday
// and Friday each pair a strength item with recovery, and the order inside the braces is the order
// the items have in the day.
const PlanWeek& teamWeek() {
    // PlanWeek is a plain vector, so the compiler does not check for seven entries. Dropping the
    // final empty day would still compile but leave a six-day week, in which index 6 no longer
    // exists.
    static const PlanWeek week = {
        {item(X::inhaleStrength, 3), item(X::recovery, 3)},
        {item(X::powerEndurance, 5)},
        {item(X::exhaleStrength, 3)},
        {item(X::inspiratoryFoundation)},
        {item(X::hyperStrength, 3), item(X::recovery, 3)},
        {item(X::elevation, 5)},
        {},
    };
    return week;
}

// Seven days with one item each and no rest day. betterServe comes twice, on Wednesday (index 2)
// and Saturday (index 5), with concentration and powerEndurance between them. Items written
// without a number leave that choice to item().
const PlanWeek& racketWeek() {
    static const PlanWeek week = {
        {item(X::inspiratoryFoundation)}, {item(X::footworkCorePower, 5)}, {item(X::betterServe)},
        {item(X::concentration, 5)},      {item(X::powerEndurance, 5)},    {item(X::betterServe)},
        {item(X::cyclicSighing, 5)},
    };
    return week;
}

// Maps a program key to its week. The keys are matched exactly, including case, and their endings
// vary between Sessions and Program, so a key cannot be derived from a pattern. The transparent
// comparator std::less<> lets find() take a string_view or a literal without first building a
// std::string. Use find() rather than at(), and handle a key that is not there.
const std::map<std::string, PlanWeek, std::less<>>& legacyWeeks() {
    // Every week here has seven days of exactly one item, with no rest days. Keys must stay
    // unique: a repeated key in the initialiser is not an error, and only one of the two weeks
    // would be kept. Iteration follows key order, not the order written here, so
    // anaerobicToleranceSessions comes first although it is listed last. The three golf weeks
    // share one sequence of exercises and differ in level and number: 3 for beginner, 5 for
    // intermediate and 7 for expert, with inspiratoryFoundation on Friday carrying a level only. A
    // change to that sequence has to be made in all three.
    static const std::map<std::string, PlanWeek, std::less<>> weeks = {
        {"sportRunner1Sessions",
         {
             {item(X::inhaleStrength)},
             {item(X::inhaleStrength)},
             {item(X::inhaleStrength)},
             {item(X::mindfulness)},
             {item(X::elevation)},
             {item(X::elevation)},
             {item(X::elevation)},
         }},
        {"sportRunner2Sessions",
         {
             {item(X::flexibility)},
             {item(X::flexibility)},
             {item(X::flexibility)},
             {item(X::mindfulness)},
             {item(X::inhaleStrength)},
             {item(X::inhaleStrength)},
             {item(X::inhaleStrength)},
         }},
        {"sportRunner3Sessions",
         {
             {item(X::elevation)},
             {item(X::elevation)},
             {item(X::elevation)},
             {item(X::mindfulness)},
             {item(X::flexibility)},
             {item(X::flexibility)},
             {item(X::flexibility)},
         }},
        {"enduranceProgramSessions",
         {
             {item(X::inhaleStrength)},
             {item(X::inhaleStrength)},
             {item(X::inhaleStrength)},
             {item(X::diamond)},
             {item(X::flexibility)},
             {item(X::flexibility)},
             {item(X::flexibility)},
         }},
        {"footballProgram",
         {
             {item(X::circle)},
             {item(X::inhaleStrength)},
             {item(X::circle)},
             {item(X::inhaleStrength)},
             {item(X::flexibility)},
             {item(X::inhaleStrength)},
             {item(X::flexibility)},
         }},
        {"cyclingLeisureProgram",
         {
             {item(X::diamond, L::beginner, 3)},
             {item(X::inspiratoryFoundation, L::beginner)},
             {item(X::circle, L::beginner, 4)},
             {item(X::inspiratoryFoundation, L::beginner)},
             {item(X::diamond, L::beginner, 3)},
             {item(X::inspiratoryFoundation, L::beginner)},
             {item(X::circle, L::beginner, 3)},
         }},
        {"cyclingSeriousProgram",
         {
             {item(X::circle, L::beginner, 3)},
             {item(X::inspiratoryFoundation, L::beginner)},
             {item(X::square, L::beginner, 4)},
             {item(X::exhaleStrength, L::beginner, 3)},
             {item(X::inspiratoryFoundation, L::beginner)},
             {item(X::elevation, L::beginner, 4)},
             {item(X::circle, L::beginner, 3)},
         }},
        {"cyclingProProgram",
         {
             {item(X::circle, L::beginner, 3)},
             {item(X::inspiratoryFoundation, L::beginner)},
             {item(X::inspiratoryFoundation, L::beginner)},
             {item(X::square, L::beginner, 5)},
             {item(X::exhaleStrength, L::beginner, 3)},
             {item(X::inspiratoryFoundation, L::beginner)},
             {item(X::inspiratoryFoundation, L::beginner)},
         }},
        {"golfLeisureProgram",
         {
             {item(X::inhaleStrength, L::beginner, 3)},
             {item(X::mindfulness, L::beginner, 3)},
             {item(X::flexibility, L::beginner, 3)},
             {item(X::concentration, L::beginner, 3)},
             {item(X::inspiratoryFoundation, L::beginner)},
             {item(X::flexibility, L::beginner, 3)},
             {item(X::inhaleStrength, L::beginner, 3)},
         }},
        {"golfSeriousProgram",
         {
             {item(X::inhaleStrength, L::intermediate, 5)},
             {item(X::mindfulness, L::intermediate, 5)},
             {item(X::flexibility, L::intermediate, 5)},
             {item(X::concentration, L::intermediate, 5)},
             {item(X::inspiratoryFoundation, L::intermediate)},
             {item(X::flexibility, L::intermediate, 5)},
             {item(X::inhaleStrength, L::intermediate, 5)},
         }},
        {"golfProProgram",
         {
             {item(X::inhaleStrength, L::expert, 7)},
             {item(X::mindfulness, L::expert, 7)},
             {item(X::flexibility, L::expert, 7)},
             {item(X::concentration, L::expert, 7)},
             {item(X::inspiratoryFoundation, L::expert)},
             {item(X::flexibility, L::expert, 7)},
             {item(X::inhaleStrength, L::expert, 7)},
         }},
        {"explosivityApneaProgramSessions",
         {
             {item(X::flexibility)},
             {item(X::flexibility)},
             {item(X::flexibility)},
             {item(X::mindfulness)},
             {item(X::depth)},
             {item(X::depth)},
             {item(X::depth)},
         }},
        {"explosivityPowerProgramSessions",
         {
             {item(X::inhaleStrength)},
             {item(X::inhaleStrength)},
             {item(X::inhaleStrength)},
             {item(X::mindfulness)},
             {item(X::exhaleStrength)},
             {item(X::exhaleStrength)},
             {item(X::exhaleStrength)},
         }},
        {"respiratoryStrengthSessions",
         {
             {item(X::inhaleStrength)},
             {item(X::inhaleStrength)},
             {item(X::inhaleStrength)},
             {item(X::exhaleStrength)},
             {item(X::exhaleStrength)},
             {item(X::exhaleStrength)},
             {item(X::hyperStrength)},
         }},
        {"vitalLungCapacitySessions",
         {
             {item(X::flexibility)},
             {item(X::flexibility)},
             {item(X::flexibility)},
             {item(X::circle)},
             {item(X::circle)},
             {item(X::circle)},
             {item(X::flexibility)},
         }},
        {"anaerobicToleranceSessions",
         {
             {item(X::elevation)},
             {item(X::elevation)},
             {item(X::elevation)},
             {item(X::depth)},
             {item(X::depth)},
             {item(X::depth)},
             {item(X::diamond)},
         }},
    };
    // The map is const and never changes after it is built, so references to its weeks stay valid
    // for as long as the static lives.
    return weeks;
}

}  // namespace ventaro::SportCatalog
