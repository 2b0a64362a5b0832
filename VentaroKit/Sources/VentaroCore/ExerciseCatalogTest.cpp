/*
 * Checks the built-in exercise catalog from two sides. Some tests take the assembled list and
 * verify its order, its lookup by id and the limits that the classic exercises keep; others feed
 * fixture bundles or raw bytes to the resource reader and verify what comes back. The table of
 * classic names serves as the reference for ids, names and order alike. The fixtures are found
 * through VENTARO_TEST_DATA, which the build has to define.
 */
#include "VentaroCore/ExerciseCatalog.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>

#include <gtest/gtest.h>

#include "VentaroCore/ProgramExercises.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;
const fs::path bundles = fs::path(VENTARO_TEST_DATA) / "bundles";

// Reducing exercises to their ids lets one comparison cover order, gaps and duplicates, and keeps
// a failure message short.
std::vector<std::int64_t> ids(const std::vector<Exercise>& exercises) {
    std::vector<std::int64_t> out;
    for (const Exercise& exercise : exercises) out.push_back(exercise.id);
    return out;
}

// Both ends are included, so range(3100001, 3100009) gives nine ids. A first id above the last
// gives an empty list.
std::vector<std::int64_t> range(std::int64_t first, std::int64_t last) {
    std::vector<std::int64_t> out;
    for (std::int64_t id = first; id <= last; ++id) out.push_back(id);
    return out;
}

// The classic exercises the program plans name, by id.
const std::vector<std::pair<std::int64_t, std::string>> classicNames = {
    {2000001, "Circle"},          {2000002, "Diamond"},         {2000003, "Pyramid"},
    {2000004, "Square"},          {2000005, "Freedom"},         {2100001, "Flexibility"},
    {2100002, "Hyper Strength"},  {2100003, "Elevation"},       {2100004, "Depth"},
    {2100005, "Inhale Strength"}, {2100006, "Exhale Strength"}, {2100007, "Control"},
    {2100008, "Mindfulness"},     {2100009, "Concentration"},   {2100010, "Presence"},
    {2100011, "Power"},
};

// Only the letters a to z count as lower case. Digits, spaces, punctuation and the bytes of
// non-ASCII characters pass, while an empty text fails, so a cue must say something.
bool isUpperCase(std::string_view text) {
    return !text.empty() && std::ranges::none_of(text, [](char c) { return c >= 'a' && c <= 'z'; });
}

// The expected list is built in catalog order: 1 foundation exercise, 16 classics, 9 recreated and
// 6 added ones, 32 in all. The order of classicNames matters here, since it stands for the order
// of the classics.
TEST(ExerciseCatalog, AllRunsFoundationClassicRecreatedAdded) {
    std::vector<std::int64_t> expected = {2100012};
    for (const auto& [id, name] : classicNames) expected.push_back(id);
    for (std::int64_t id : range(3100001, 3100009)) expected.push_back(id);
    for (std::int64_t id : range(3000001, 3000006)) expected.push_back(id);
    EXPECT_EQ(ids(ExerciseCatalog::all()), expected);
    EXPECT_EQ(&ExerciseCatalog::all(), &ExerciseCatalog::all());  // built once
}

// Compares whole exercises, not just ids, so a lookup that returned another entry with the same id
// would fail. Unknown ids give an empty optional rather than an error.
TEST(ExerciseCatalog, FindsEveryExerciseByIdAndNoUserBuiltOne) {
    for (const Exercise& exercise : ExerciseCatalog::all())
        EXPECT_EQ(ExerciseCatalog::exercise(exercise.id), exercise);
    EXPECT_EQ(ExerciseCatalog::exercise(2100012), ExerciseCatalog::inspiratoryFoundation());
    EXPECT_EQ(ExerciseCatalog::exercise(9000000), std::nullopt);
    EXPECT_EQ(ExerciseCatalog::exercise(0), std::nullopt);
}

TEST(ExerciseCatalog, ClassicExercisesCarryTheNamesTheProgramsUse) {
    // The loop below only finds classics that are missing or misnamed; the size check is what
    // catches an extra one.
    ASSERT_EQ(ExerciseCatalog::ventaroLegacy().size(), classicNames.size());
    for (const auto& [id, name] : classicNames) {
        const std::optional<Exercise> exercise = ExerciseCatalog::exercise(id);
        ASSERT_TRUE(exercise) << id;
        EXPECT_EQ(exercise->name, name);
        EXPECT_EQ(exercise->source(), ExerciseOrigin::ventaro);
    }
}

// Checks the limits that hold for the classics alone. They are not limits for the whole catalog:
// the recreated Expiratory Foundation goes up to an intensity of 0.9, beyond the 0.8 allowed here.
TEST(ExerciseCatalog, ClassicExercisesArePlayable) {
    const std::set<std::int64_t> fastBreathing(X::fastBreathing.begin(), X::fastBreathing.end());
    for (const Exercise& exercise : ExerciseCatalog::ventaroLegacy()) {
        SCOPED_TRACE(exercise.name);
        EXPECT_FALSE(exercise.description.empty());
        EXPECT_TRUE(exercise.hasChosenLength());
        // The default has to appear among the choices exactly once, so both a missing and a
        // doubled entry fail.
        EXPECT_TRUE(std::ranges::count(exercise.durationsSec, exercise.defaultDurationSec) == 1);
        for (TrainingLevel level : allCases<TrainingLevel>()) {
            EXPECT_TRUE(std::ranges::count(DialSetting::inhaleValues, exercise.dials[level].inhale) == 1);
            EXPECT_TRUE(std::ranges::count(DialSetting::exhaleValues, exercise.dials[level].exhale) == 1);
        }
        // Gathered over all segments of all patterns and compared after the loops. The comparison
        // works both ways: a hyper segment in an unlisted exercise fails, and so does a listed
        // exercise without one.
        bool hasFastBreathing = false;
        ASSERT_FALSE(exercise.patterns.empty());
        for (const Exercise::Pattern& pattern : exercise.patterns) {
            ASSERT_FALSE(pattern.segments.empty());
            for (const Exercise::Segment& segment : pattern.segments) {
                SCOPED_TRACE(segment.text);
                hasFastBreathing |= segment.ventilation == Exercise::Ventilation::hyper;
                EXPECT_TRUE(isUpperCase(segment.text));
                // A counted phase has no length: its countdown would read the count as milliseconds.
                EXPECT_NE(segment.count.has_value(), segment.durationMs.has_value());
                for (TrainingLevel level : allCases<TrainingLevel>()) {
                    if (segment.durationMs) {
                        // Lengths are in milliseconds here, so the bounds are 1 s and 60 s, both
                        // allowed, at each level.
                        EXPECT_GE((*segment.durationMs)[level], 1000);
                        EXPECT_LE((*segment.durationMs)[level], 60000);
                    }
                    if (segment.count) {
                        EXPECT_EQ((*segment.count)[level], 1);
                    }
                    if (segment.intensity) {
                        // Intensity is a fraction, not a percentage: 0 is excluded and 0.8 is the
                        // highest value allowed.
                        EXPECT_GT((*segment.intensity)[level], 0.0);
                        EXPECT_LE((*segment.intensity)[level], 0.8);
                    }
                }
            }
        }
        EXPECT_EQ(hasFastBreathing, fastBreathing.contains(exercise.id));
    }
}

TEST(ExerciseCatalog, ResourceKeepsFileOrderAndOrigins) {
    // The fixture lists 2000002 before 2000001, so a reader that sorted by id would fail. The
    // second exercise has no origin; the field stays empty and source() supplies ventaro in its
    // place.
    const std::vector<Exercise> exercises =
        ExerciseCatalog::readLegacy(bundles / "twoExercises" / "VentaroKit_VentaroCore.bundle");
    EXPECT_EQ(ids(exercises), (std::vector<std::int64_t>{2000002, 2000001}));
    ASSERT_EQ(exercises.size(), 2u);
    EXPECT_EQ(exercises[0].origin, ExerciseOrigin::recreated);
    EXPECT_EQ(exercises[1].origin, std::nullopt);
    EXPECT_EQ(exercises[1].source(), ExerciseOrigin::ventaro);
}

// An unusable resource has to end in an empty list, not an exception, because an exception would
// fail the test. The byte strings range from text that is no JSON at all, such as the empty
// string, to valid JSON of the wrong shape, such as an array holding a number.
TEST(ExerciseCatalog, AnUnusableResourceGivesNoClassicExercises) {
    for (const char* bundle : {"damaged", "lowercaseDisplay", "withoutExercises", "absent"}) {
        EXPECT_TRUE(ExerciseCatalog::readLegacy(bundles / bundle / "VentaroKit_VentaroCore.bundle").empty())
            << bundle;
    }
    EXPECT_TRUE(ExerciseCatalog::readLegacy(bundles).empty());  // "exercises.json" is not there
    for (const char* bytes : {"", "[]", "{}", "null", "[1]", "[{}]", "[[]]", "\xff"})
        EXPECT_TRUE(ExerciseCatalog::decodeLegacy(bytes).empty()) << bytes;
}

TEST(ExerciseCatalog, NothingIsUnavailable) {
    EXPECT_TRUE(ExerciseCatalog::unavailable().empty());
    EXPECT_EQ(ExerciseCatalog::appsForPlayable, VentaroApps::both);
    EXPECT_EQ(title(VentaroApps::both), "Legacy + new app");
    EXPECT_EQ(title(VentaroApps::legacyOnly), "Legacy only");
    EXPECT_EQ(title(VentaroApps::newOnly), "New app only");
    EXPECT_EQ(fromRaw<VentaroApps>("legacyOnly"), VentaroApps::legacyOnly);
    // Raw values match by exact case, so a capital letter is enough to give no value.
    EXPECT_EQ(fromRaw<VentaroApps>("Both"), std::nullopt);
}

// The classics the programs plan for 4 minutes offer 4 minutes; Diamond's and Control's breath out
// is longer than the breath in at every level, as their words say; the hold classics carry the
// breath-hold safety sentence.
TEST(ExerciseCatalog, ClassicsAgreeWithThePlansAndTheirWords) {
    for (const std::int64_t id : {2000001, 2000004, 2100003}) {
        const auto exercise = ExerciseCatalog::exercise(id);
        ASSERT_TRUE(exercise) << id;
        EXPECT_EQ(std::ranges::count(exercise->durationsSec, 240), 1) << id;
    }
    // Each tuple holds an id and the positions of the inhale and the exhale in the first pattern.
    // Diamond's exhale is at position 2 because another segment lies between, Control's at 1.
    // Reordering those segments means changing the positions here.
    for (const auto& [id, in, out] : {std::tuple{2000002, 0, 2}, std::tuple{2100007, 0, 1}}) {
        const auto exercise = ExerciseCatalog::exercise(id);
        ASSERT_TRUE(exercise) << id;
        // The checked calls at() and value() below throw when a segment or its length is missing,
        // which fails the test instead of reading something undefined.
        const auto& segments = exercise->patterns.at(0).segments;
        for (const TrainingLevel level : {TrainingLevel::beginner, TrainingLevel::intermediate, TrainingLevel::expert})
            EXPECT_GT(segments.at(out).durationMs.value()[level], segments.at(in).durationMs.value()[level]) << id;
    }
    for (const std::int64_t id : {2100003, 2100004}) {
        const auto exercise = ExerciseCatalog::exercise(id);
        ASSERT_TRUE(exercise) << id;
        // The sentence has to close the note, full stop included, so text added after it fails. A
        // missing note becomes an empty string and fails as well.
        EXPECT_TRUE(exercise->originNote.value_or("").ends_with("never practice breath holds in or near water."))
            << id;
    }
}

}  // namespace
}  // namespace ventaro
