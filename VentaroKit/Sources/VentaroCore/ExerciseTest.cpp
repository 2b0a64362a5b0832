/*
 * Pins down the fallback origin, the labels, the choice of length and the text search of an
 * exercise. Most tests start from a fixture and change only the field in question, so they depend
 * on its exact texts, patterns and unset fields. The searches compare one query at a time with the
 * name, key, chapter title and description together.
 */
#include "VentaroCore/Exercise.h"

#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "VentaroCore/ExerciseTestSupport.h"

namespace ventaro {
namespace {

using testing::bareExercise;
using testing::fullExercise;

// The bare exercise has no origin, so source() falls back to ventaro; an origin that is set takes
// precedence.
TEST(Exercise, SourceDefaultsToClassic) {
    Exercise exercise = bareExercise();
    EXPECT_EQ(exercise.source(), ExerciseOrigin::ventaro);
    exercise.origin = ExerciseOrigin::custom;
    EXPECT_EQ(exercise.source(), ExerciseOrigin::custom);
    EXPECT_EQ(title(exercise.source()), "Your exercise");
}

TEST(Exercise, LabelsOfOriginsVentilationsAndDirections) {
    using O = ExerciseOrigin;
    using V = Exercise::Ventilation;
    using D = Exercise::Direction;
    const std::pair<std::string_view, std::string_view> labels[] = {
        {title(O::ventaro), "Classic"},
        {title(O::recreated), "Exclusive"},
        {title(O::thisApp), "Science-backed"},
        {title(O::custom), "Your exercise"},
        {builderTitle(V::normal), "Breathe"},
        {builderTitle(V::maximal), "Maximal breath"},
        {builderTitle(V::passive), "Passive breath"},
        {builderTitle(V::squeeze), "Squeeze"},
        {builderTitle(V::hyper), "Fast breathing"},
        {builderTitle(V::pressureLevel), "Breath to a pressure"},
        {builderTitle(V::hold), "Hold"},
        {builderTitle(V::free), "Free breathing"},
        {builderTitle(D::in), "In"},
        {builderTitle(D::out), "Out"},
        {builderTitle(D::undefined), "Either"},
    };
    // The loop reports both texts on a mismatch, and EXPECT_EQ lets the remaining pairs run.
    for (const auto& [label, expected] : labels) EXPECT_EQ(label, expected);
}

TEST(Exercise, RoundsReplaceTheChosenLength) {
    Exercise exercise = fullExercise();
    // Makes sure the fixture does offer lengths, so that only its rounds can explain the false
    // below.
    ASSERT_FALSE(exercise.durationsSec.empty());
    EXPECT_FALSE(exercise.hasChosenLength());
    exercise.rounds.reset();
    EXPECT_TRUE(exercise.hasChosenLength());
}

TEST(Exercise, TimedOnlyNeedsALengthInEveryPhase) {
    EXPECT_TRUE(bareExercise().isTimedOnly());  // no patterns at all
    Exercise exercise = fullExercise();
    EXPECT_TRUE(exercise.isTimedOnly());
    // This hold is the only segment of the second pattern, so one missing length is enough to
    // change the answer. The first segment has a breath count throughout, which this check does
    // not mind.
    exercise.patterns[1].segments[0].durationMs.reset();
    EXPECT_FALSE(exercise.isTimedOnly());
}

TEST(Exercise, SearchIgnoresCaseWordOrderAndKindOfWhitespace) {
    Exercise exercise = fullExercise();  // "Box Breathing", "Four even sides", "Calm Down"
    // Mixed case on purpose: no other text of the exercise contains "co2", so that query can only
    // match through the key.
    exercise.key = "co2Table";
    struct Case {
        const char* text;
        bool matches;
    };
    // Words may match in different fields: "sides", "BOX" and "down" come from the description,
    // the name and the chapter title. "ing bre" finds both pieces inside "Breathing", while
    // "square" occurs nowhere and fails the whole query.
    const Case cases[] = {
        {"", true},
        {" \t\n\u3000", true},               // no words at all
        {"breathing box", true},             // reverse order
        {"CO2", true},                       // key compared in lower case
        {"calm", true},                      // chapter title
        {"sides\u00A0BOX\u2028down", true},  // no-break space and line separator split too
        {"ing bre", true},                   // pieces of words, overlapping
        {"box square", false},               // every word must occur
        {"boxbreathing", false},             // the blank between name words is kept
        {"box\u200Bbreathing", false},       // a zero-width space is not whitespace
    };
    for (const Case& c : cases) EXPECT_EQ(exercise.matches(c.text), c.matches) << c.text;
}

TEST(Exercise, SearchFoldsUnicodeCaseAndSkipsAnAbsentChapter) {
    Exercise exercise = bareExercise();
    exercise.name = "Été Übung";
    // The query is in capitals and the name in mixed case, so both sides need folding, and beyond
    // ASCII.
    EXPECT_TRUE(exercise.matches("ÉTÉ ÜBUNG"));
    EXPECT_TRUE(exercise.matches("été"));
    // Without a chapter title the search must go on with the other fields; setting one below makes
    // the same query match.
    EXPECT_FALSE(exercise.matches("calm"));  // the chapter title of the full exercise only
    exercise.chapterTitle = "Calm";
    EXPECT_TRUE(exercise.matches("calm"));
}

}  // namespace
}  // namespace ventaro
