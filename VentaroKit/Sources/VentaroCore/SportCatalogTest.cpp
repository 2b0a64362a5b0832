/*
 * Checks the sport catalog as finished data: its order and texts, the exercise ids in its plans
 * and suggestions, and the lookups that reach them. Most tests walk SportCatalog::all() and apply
 * one rule to each focus, while a few pin exact values for chosen categories. Plans and
 * suggestions are tied to ExerciseCatalog by id, and classic focuses to legacyWeeks() by their
 * content. The tests only read the shared catalog, so they can run in any order.
 */
#include "VentaroCore/SportCatalog.h"

#include <map>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "VentaroCore/ExerciseCatalog.h"

namespace ventaro {
namespace {

using Group = SportCategory::Group;

// Flattens the focuses into one string so that ids, names and order are compared in a single
// check. Cycling gives "leisure Leisure; serious Serious; pro Pro", and a category without focuses
// gives an empty string.
std::string focusIDs(const SportCategory& category) {
    std::vector<std::string> ids;
    for (const SportFocus& focus : category.focuses) ids.push_back(focus.id + " " + focus.name);
    return fmt::format("{}", fmt::join(ids, "; "));
}

// Compares the catalog with the table position by position, so an entry in the wrong place fails
// even when its content is right. The table has 28 rows: 19 sports, 8 wellbeing categories and
// freediving.
TEST(SportCatalog, AllHoldsTheCategoriesSortedByName) {
    struct Row {
        const char* id;
        const char* name;
        const char* symbol;
        Group group;
        const char* focuses;
    };
    const Row rows[] = {
        {"badminton", "Badminton", "figure.badminton", Group::sport, "general General"},
        {"basketball", "Basketball", "figure.basketball", Group::sport, "general General"},
        {"combatsports", "Combat Sports", "figure.boxing", Group::sport, "power Power; rounds Rounds"},
        {"crosstraining", "Cross Training", "figure.cross.training", Group::sport, "general General"},
        {"cycling", "Cycling", "figure.outdoor.cycle", Group::sport,
         "leisure Leisure; serious Serious; pro Pro"},
        {"endurancesports", "Endurance Sports", "figure.run.circle", Group::sport, "general General"},
        {"extremeendurance", "Extreme Endurance", "mountain.2", Group::sport, "general General"},
        {"football", "Football", "figure.soccer", Group::sport, "general General"},
        {"freediving", "Freediving", "water.waves", Group::sport,
         "static Static; dynamic Dynamic; depth Depth; all All-round"},
        {"golf", "Golf", "figure.golf", Group::sport,
         "beginner Beginner; intermediate Intermediate; expert Expert"},
        {"icehockey", "Ice Hockey", "figure.hockey", Group::sport, "general General"},
        {"immunestrength", "Immune Strength", "shield.lefthalf.filled", Group::wellbeing, "general General"},
        {"racketsports", "Racket Sports", "figure.tennis", Group::sport, "general General"},
        {"recovery", "Recovery", "bed.double", Group::wellbeing, "general General"},
        {"relaxation", "Relaxation", "leaf", Group::wellbeing, "general General"},
        {"rowing", "Rowing", "figure.rower", Group::sport, "general General"},
        {"rugby", "Rugby", "figure.rugby", Group::sport, "general General"},
        {"running", "Running", "figure.run", Group::sport, "stage1 Stage 1; stage2 Stage 2; stage3 Stage 3"},
        {"singing", "Singing", "music.mic", Group::wellbeing, "general General"},
        {"sleep", "Sleep", "moon.zzz", Group::wellbeing, "general General"},
        {"snoring", "Snoring", "zzz", Group::wellbeing, "general General"},
        {"speedskating", "Speed Skating", "figure.skating", Group::sport, "general General"},
        {"strengthsports", "Strength Sports", "figure.strengthtraining.traditional", Group::sport,
         "general General"},
        {"stress", "Stress", "brain.head.profile", Group::wellbeing, "general General"},
        {"swimming", "Swimming", "figure.pool.swim", Group::sport, "general General"},
        {"trainlikeanolympian", "Train Like An Olympian", "medal", Group::sport, "general General"},
        {"triathlon", "Triathlon", "figure.open.water.swim", Group::sport, "general General"},
        {"wellbeing", "Well-being", "heart", Group::wellbeing, "general General"},
    };
    const std::vector<SportCategory>& all = SportCatalog::all();
    // This has to be an assertion that stops the test, because the loop below uses one index for
    // both the catalog and the table. With a longer catalog it would read past the end of rows.
    ASSERT_EQ(all.size(), std::size(rows));
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(rows[i].id);
        EXPECT_EQ(all[i].id, rows[i].id);
        EXPECT_EQ(all[i].name, rows[i].name);
        EXPECT_EQ(all[i].symbol, rows[i].symbol);
        EXPECT_EQ(all[i].group, rows[i].group);
        EXPECT_EQ(focusIDs(all[i]), rows[i].focuses);
        EXPECT_FALSE(all[i].description.empty());
    }
    // Freediving is in neither of these two lists, so 19 and 8 add up to one less than the size of
    // all().
    EXPECT_EQ(SportCatalog::sports().size(), 19u);
    EXPECT_EQ(SportCatalog::wellbeing().size(), 8u);
    EXPECT_EQ(SportCatalog::sports().front().id, "badminton");
    EXPECT_EQ(SportCatalog::wellbeing().front().id, "immunestrength");
    EXPECT_EQ(&SportCatalog::all(), &SportCatalog::all());  // built once
}

// Plans and suggestions store bare exercise ids, so nothing but a lookup shows that an id exists.
// An empty day passes, since a rest day has no items to look up.
TEST(SportCatalog, EveryPlanAndSuggestionNamesACatalogExercise) {
    for (const SportCategory& category : SportCatalog::all()) {
        for (const SportFocus& focus : category.focuses) {
            SCOPED_TRACE(category.id + " / " + focus.id);
            // A failed assertion leaves the whole test, so a week of the wrong length also hides
            // the results for the focuses after it.
            ASSERT_EQ(focus.week.size(), 7u);
            for (const PlanDay& day : focus.week)
                for (const PlanItem& item : day)
                    EXPECT_TRUE(ExerciseCatalog::exercise(item.exerciseID)) << item.exerciseID;
            EXPECT_FALSE(focus.suggestions.empty());
            for (const Suggestion& suggestion : focus.suggestions) {
                EXPECT_TRUE(ExerciseCatalog::exercise(suggestion.exerciseID)) << suggestion.exerciseID;
                EXPECT_FALSE(suggestion.reason.empty()) << suggestion.exerciseID;
                EXPECT_EQ(suggestion.reason.back(), '.') << suggestion.reason;
            }
        }
    }
    // There are 16 legacy weeks but 11 classic focuses, so walking the focuses alone would not
    // reach every stored week.
    for (const auto& [key, week] : SportCatalog::legacyWeeks())
        for (const PlanDay& day : week)
            for (const PlanItem& item : day) EXPECT_TRUE(ExerciseCatalog::exercise(item.exerciseID)) << key;
}

// Requires a one-to-one match between exercise and purpose pairs and their reasons. The first loop
// shows that a pair never has two sentences, the count at the end that no sentence serves two
// pairs. Freediving is skipped, so its wording may differ for the same pair.
TEST(SportCatalog, AnExerciseServingAPurposeGivesOneReasonOutsideFreediving) {
    std::map<std::pair<std::int64_t, Purpose>, std::string> reasons;
    for (const SportCategory& category : SportCatalog::all()) {
        if (category.id == "freediving") continue;
        for (const SportFocus& focus : category.focuses)
            for (const Suggestion& s : focus.suggestions)
                EXPECT_EQ(reasons.try_emplace({s.exerciseID, s.purpose}, s.reason).first->second, s.reason);
    }
    std::set<std::string> distinct;
    for (const auto& [key, reason] : reasons) distinct.insert(reason);
    EXPECT_EQ(distinct.size(), reasons.size());  // every pair has its own sentence
}

// Compares whole texts byte for byte, including the subscript characters in CO₂ and O₂, so any
// rewording in the catalog has to be repeated here. The vectors also fix the order of the
// suggestions and golf levels.
TEST(SportCatalog, QuotedTexts) {
    const SportCategory freediving = *SportCatalog::category("freediving");
    EXPECT_EQ(
        freediving.description,
        "Breath-hold training for static, dynamic, and depth freediving: CO₂ and O₂ tables built from your "
        "personal best, relaxation, diaphragm flexibility, and breathing strength.");
    const SportFocus statics = *freediving.focus("static");
    EXPECT_EQ(statics.summary,
              "Longer still holds: tolerance to high CO₂ and low O₂, and deep relaxation before the hold.");
    std::vector<std::string> reasons;
    for (const Suggestion& s : statics.suggestions) reasons.push_back(s.reason);
    EXPECT_EQ(
        reasons,
        (std::vector<std::string>{
            "Holds at half your personal best with shorter rests. The main tool for the urge to breathe.",
            "Holds that grow toward 80% of your personal best. At most 2 or 3 times a week.",
            "A slow, relaxed breathe-up. Use it before holds instead of fast breathing.",
            "Practice staying relaxed during a held breath.",
            "Holds with full lungs, the position of a static hold.",
            "Stretches the diaphragm and rib cage for a bigger final breath.",
            "A stronger breath in helps fill the lungs completely.",
            "Hook breaths after every hold, so recovery is automatic.",
        }));
    EXPECT_EQ(freediving.focus("all")->summary, "A balanced week across static, dynamic, and depth.");
    const SportCategory badminton = *SportCatalog::category("badminton");
    EXPECT_EQ(
        badminton.description,
        "Built for badminton players who need quick recovery between rallies and steady breathing under "
        "pressure. The sessions mix strength, control, short breath holds, and recovery work for sharper "
        "match endurance.");
    EXPECT_EQ(badminton.focuses.front().summary,
              "Quick recovery between rallies and calm breathing at match point.");
    std::vector<std::string> golf;
    for (const SportFocus& focus : SportCatalog::golfFocuses()) golf.push_back(focus.summary);
    EXPECT_EQ(golf,
              (std::vector<std::string>{
                  "Calm breathing and gentle strength. Finish Beginner before Intermediate. The week is the "
                  "first 7 days of the classic program.",
                  "Longer sessions. The week is the first 7 days of the classic program.",
                  "The longest sessions. The week is the first 7 days of the classic program.",
              }));
}

// Ties three things together: the closing sentence of the summary, the origin, and a week of one
// exercise a day. The origin is checked in both directions, so a focus with the sentence but the
// origin thisApp fails, as does the reverse.
TEST(SportCatalog, ClassicFocusesFollowTheClassicProgramWeeks) {
    const std::string classicNote = "The week is the first 7 days of the classic program.";
    std::size_t classic = 0;
    for (const SportCategory& category : SportCatalog::all()) {
        for (const SportFocus& focus : category.focuses) {
            const bool endsWithNote = focus.summary.ends_with(classicNote);
            EXPECT_EQ(focus.origin, endsWithNote ? ExerciseOrigin::ventaro : ExerciseOrigin::thisApp)
                << focus.id;
            if (!endsWithNote) continue;
            ++classic;
            for (const PlanDay& day : focus.week) EXPECT_EQ(day.size(), 1u) << category.id;
        }
    }
    // The total catches a classic focus that was dropped, or turned into an own focus with
    // matching text and origin, which the loop alone would accept.
    EXPECT_EQ(classic, 11u);
    EXPECT_EQ(SportCatalog::legacyWeeks().size(), 16u);
    EXPECT_EQ(SportCatalog::category("endurancesports")->focuses[0].week,
              SportCatalog::legacyWeeks().at("enduranceProgramSessions"));
    EXPECT_EQ(SportCatalog::category("cycling")->focus("leisure")->week[0],
              (PlanDay{{2000002, TrainingLevel::beginner, 3}}));
}

TEST(SportCatalog, SharedWeeksAndRestDays) {
    // The lambda returns the week by value, so the result stays usable after the looked-up
    // category is gone. It takes the first focus, which is enough for the categories passed to it
    // here, as each has a single one.
    const auto week = [](const char* id) { return SportCatalog::category(id)->focuses.front().week; };
    EXPECT_EQ(week("badminton"), SportCatalog::racketWeek());
    EXPECT_EQ(week("racketsports"), SportCatalog::racketWeek());
    EXPECT_EQ(week("basketball"), SportCatalog::teamWeek());
    EXPECT_EQ(week("icehockey"), SportCatalog::teamWeek());
    EXPECT_EQ(week("triathlon"), SportCatalog::enduranceWeek());
    // Days count from 0, so index 6 is the seventh day of the team week and index 3 below is the
    // fourth day for strength sports.
    EXPECT_TRUE(SportCatalog::teamWeek()[6].empty());
    EXPECT_TRUE(week("strengthsports")[3].empty());
    EXPECT_EQ(SportCatalog::category("freediving")->focus("dynamic")->week[2],
              (PlanDay{{3000004, TrainingLevel::expert, std::nullopt}}));
    EXPECT_EQ(week("recovery")[5], (PlanDay{{2100012, TrainingLevel::beginner, std::nullopt}}));
}

// The two lookups treat an unknown id differently. category() returns nothing, while focus() falls
// back to the first focus: "shallow" and a missing id both give "static".
TEST(SportCatalog, LookupsMatchExactly) {
    const std::optional<SportCategory> golf = SportCatalog::category("golf");
    ASSERT_TRUE(golf);
    EXPECT_EQ(golf->focuses, SportCatalog::golfFocuses());
    EXPECT_EQ(SportCatalog::category("Golf"), std::nullopt);
    EXPECT_EQ(SportCatalog::category("curling"), std::nullopt);

    const SportCategory& freediving = SportCatalog::freediving();
    EXPECT_EQ(freediving.focus(std::nullopt)->id, "static");
    EXPECT_EQ(freediving.focus("shallow")->id, "static");
    EXPECT_EQ(freediving.focus("depth")->id, "depth");
    // The fallback needs at least one focus, so a category without focuses returns nothing even
    // for an id that exists elsewhere.
    EXPECT_EQ(SportCategory{}.focus("depth"), std::nullopt);
}

// Equality has to take in all three fields of a plan item. Each unequal case changes exactly one
// of them: the third value, the level, then the exercise id.
TEST(SportCatalog, PlanItemsAndRawValues) {
    const PlanItem item{2100005, TrainingLevel::beginner, 3};
    EXPECT_EQ(item, (PlanItem{2100005, TrainingLevel::beginner, 3}));
    EXPECT_NE(item, (PlanItem{2100005, TrainingLevel::beginner, std::nullopt}));
    EXPECT_NE(item, (PlanItem{2100005, TrainingLevel::expert, 3}));
    EXPECT_NE(item, (PlanItem{2100006, TrainingLevel::beginner, 3}));

    // Raw strings are matched with their case and need not resemble the enumerator: tolerance is
    // "Breath-hold tolerance", and Group::sport is "Sports" in the plural. An unknown string gives
    // nothing instead of a default.
    EXPECT_EQ(fromRaw<Purpose>("Breath-hold tolerance"), Purpose::tolerance);
    EXPECT_EQ(rawValue(Purpose::tolerance), "Breath-hold tolerance");
    EXPECT_EQ(fromRaw<Purpose>("breath-hold tolerance"), std::nullopt);
    // Comparing with a full array fixes both the number of purposes and their order, so a new
    // enumerator or a reordering has to be entered here as well.
    EXPECT_EQ(allCases<Purpose>(),
              (std::array{Purpose::warmUp, Purpose::strength, Purpose::power, Purpose::tolerance,
                          Purpose::control, Purpose::flexibility, Purpose::recovery}));
    EXPECT_EQ(allCases<Group>(), (std::array{Group::sport, Group::wellbeing}));
    EXPECT_EQ(rawValue(Group::wellbeing), "Well-being");
    EXPECT_EQ(fromRaw<Group>("Sports"), Group::sport);
}

}  // namespace
}  // namespace ventaro
