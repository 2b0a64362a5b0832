/*
 * Checks that exercises survive the trip to JSON and back, and that damaged JSON is refused as a
 * whole. Most tests start from fullExercise(), which has the optional fields set, write it with
 * toJson, change one spot and decode the result. The parameterized suite does this for a table of
 * damages, each applied to a fresh copy, so the cases do not affect one another. Paths such as
 * /patterns/0/segments/0/count rely on the shape of that exercise, so changing it may break cases
 * here.
 */
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VentaroCore/Exercise.h"
#include "VentaroCore/ExerciseTestSupport.h"

namespace ventaro {
namespace {

using testing::bareExercise;
using testing::fullExercise;

// Goes through real text, so the tests that use it cover the parser as well as the decoder.
Exercise decodeText(const std::string& text) {
    return Exercise::fromJson(json::parse(text));
}

// Keys come back in the order they are stored. This is why it takes OrderedJson: plain Json sorts
// its keys, which would hide a wrong order.
std::vector<std::string> keysOf(const OrderedJson& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Each exercise takes two routes, once through text and once straight from the ordered value that
// toJson returns.
TEST(ExerciseJson, EveryFieldKindRoundTrips) {
    for (const Exercise& exercise : {fullExercise(), bareExercise()}) {
        EXPECT_EQ(decodeText(json::dump(exercise.toJson())), exercise);
        EXPECT_EQ(Exercise::fromJson(exercise.toJson()), exercise);
    }
}

TEST(ExerciseJson, KeysFollowTheDeclarationOrder) {
    const OrderedJson written = fullExercise().toJson();
    EXPECT_EQ(keysOf(written),
              (std::vector<std::string>{"id", "key", "name", "description", "chapterTitle", "display",
                                        "dials", "durationsSec", "defaultDurationSec", "legacyPacer",
                                        "patterns", "rounds", "workTarget", "origin", "originNote"}));
    // Looking at the first pattern and the first segment is enough only because both have all
    // their optional fields set in the full exercise.
    EXPECT_EQ(keysOf(written["patterns"][0]), (std::vector<std::string>{"repeat", "segments"}));
    EXPECT_EQ(keysOf(written["patterns"][0]["segments"][0]),
              (std::vector<std::string>{"ventilation", "direction", "text", "prepare", "durationMs", "count",
                                        "intensity"}));
    EXPECT_EQ(keysOf(written["dials"]), (std::vector<std::string>{"beginner", "intermediate", "expert"}));
}

TEST(ExerciseJson, AbsentOptionalsAreLeftOut) {
    Exercise exercise = bareExercise();
    // A segment with nothing but a text also shows the defaults that are still written: NORMAL,
    // UNDEFINED and false. Comparing the whole output string catches any stray key.
    exercise.patterns = {{.segments = {{.text = "Go"}}}};
    EXPECT_EQ(
        json::dump(exercise.toJson()),
        R"({"id":7,"key":"bare","name":"Bare","description":"Nothing optional","display":"GRAPH",)"
        R"("dials":{"beginner":{"inhale":"F","exhale":"6"},"intermediate":{"inhale":"F","exhale":"6"},)"
        R"("expert":{"inhale":"F","exhale":"6"}},"durationsSec":[],"defaultDurationSec":0,)"
        R"("legacyPacer":false,"patterns":[{"segments":[{"ventilation":"NORMAL","direction":"UNDEFINED",)"
        R"("text":"Go","prepare":false}]}]})");
}

// Covers the optional fields only. For a required field null is an error, as the WrongTypes cases
// below show for /id.
TEST(ExerciseJson, NullCountsAsAbsent) {
    Json value = Json(fullExercise().toJson());
    for (const char* key : {"chapterTitle", "rounds", "workTarget", "origin", "originNote"})
        value[key] = nullptr;
    value["patterns"][0]["repeat"] = nullptr;
    for (const char* key : {"durationMs", "count", "intensity"})
        value["patterns"][0]["segments"][0][key] = nullptr;

    const Exercise read = Exercise::fromJson(value);
    EXPECT_EQ(read.chapterTitle, std::nullopt);
    EXPECT_EQ(read.rounds, std::nullopt);
    EXPECT_EQ(read.workTarget, std::nullopt);
    EXPECT_EQ(read.origin, std::nullopt);
    EXPECT_EQ(read.originNote, std::nullopt);
    EXPECT_EQ(read.patterns[0].repeat, std::nullopt);
    // Comparing the whole segment shows two things at once: the three nulled fields are empty, and
    // the required ones beside them are still read.
    EXPECT_EQ(read.patterns[0].segments[0],
              (Exercise::Segment{.ventilation = Exercise::Ventilation::pressureLevel,
                                 .direction = Exercise::Direction::in,
                                 .text = "Breathe in",
                                 .prepare = true}));
}

TEST(ExerciseJson, UnknownAndMisspeltKeysAreIgnored) {
    Json value = Json(fullExercise().toJson());
    Json& segment = value["patterns"][1]["segments"][0];
    // The value is copied to the misspelt key before the right key is erased; the other way round
    // there would be nothing left to copy.
    segment["duration"] = segment["durationMs"];
    segment.erase("durationMs");
    value["colour"] = "red";
    value["dials"]["master"] = "x";

    const Exercise read = Exercise::fromJson(value);
    // A misspelt optional key is lost without an error, whereas a misspelt required key fails,
    // being the same as a missing one.
    EXPECT_EQ(read.patterns[1].segments[0].durationMs, std::nullopt);
    EXPECT_EQ(read.dials, fullExercise().dials);
}

// A place in the full exercise's JSON and what is done there; each must fail the whole value.
struct Damage {
    // A JSON pointer: names and array positions joined by slashes, so /durationsSec/1 is the
    // second length.
    std::string pointer;
    std::optional<Json> replacement;  // absent: the key is removed
};
// Removing a key and setting it to null are different damages. Here the optional is empty, while
// replaced with nullptr holds a JSON null and so still counts as a replacement.
Damage removed(const char* pointer) {
    return {pointer, std::nullopt};
}
Damage replaced(const char* pointer, Json value) {
    return {pointer, std::move(value)};
}
// GoogleTest finds this function by its name and the namespace of Damage, so it has to stay beside
// the struct. A case then prints as "/id removed" or "/id = 1.5".
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.pointer << (damage.replacement ? " = " + damage.replacement->dump() : " removed");
}

class ExerciseJsonDamage : public ::testing::TestWithParam<Damage> {};

// Each case changes one place, however deep, and expects the entire decode to throw. A bad level
// in a single segment must not yield an exercise that lacks just that segment.
TEST_P(ExerciseJsonDamage, FailsTheWholeExercise) {
    Json value = Json(fullExercise().toJson());
    const Json::json_pointer pointer(GetParam().pointer);
    if (GetParam().replacement) {
        value[pointer] = *GetParam().replacement;
    } else {
        // Steps up to the parent and erases the last part of the path as a key. This works only
        // where the parent is an object, so removed() can take /patterns/0/segments but not an
        // array element such as /patterns/0.
        value[pointer.parent_pointer()].erase(pointer.back());
    }
    EXPECT_THROW(Exercise::fromJson(value), DecodingError) << value.dump();
}

// Missing required keys, everywhere they occur.
INSTANTIATE_TEST_SUITE_P(
    RequiredKeys, ExerciseJsonDamage,
    ::testing::Values(removed("/id"), removed("/key"), removed("/name"), removed("/description"),
                      removed("/display"), removed("/dials"), removed("/durationsSec"),
                      removed("/defaultDurationSec"), removed("/legacyPacer"), removed("/patterns"),
                      removed("/patterns/0/segments"), removed("/patterns/1/segments/0/ventilation"),
                      removed("/patterns/1/segments/0/direction"), removed("/patterns/1/segments/0/text"),
                      removed("/patterns/1/segments/0/prepare"), removed("/dials/expert"),
                      removed("/dials/beginner/exhale"), removed("/workTarget/intermediate"),
                      removed("/patterns/0/segments/0/count/expert")));

// Values of the wrong JSON type, including null where a value is required.
INSTANTIATE_TEST_SUITE_P(
    WrongTypes, ExerciseJsonDamage,
    ::testing::Values(replaced("/id", "9000001"), replaced("/id", 1.5), replaced("/key", 3),
                      replaced("/name", Json::array()), replaced("/chapterTitle", false),
                      replaced("/dials", Json::array()), replaced("/durationsSec", Json::object()),
                      replaced("/durationsSec/1", "300"), replaced("/durationsSec/1", nullptr),
                      replaced("/defaultDurationSec", 300.5), replaced("/legacyPacer", 1),
                      replaced("/patterns", Json::object()), replaced("/patterns/0", 1),
                      replaced("/patterns/0/repeat", "2"), replaced("/patterns/0/segments/0/prepare", "true"),
                      replaced("/patterns/0/segments/0/durationMs/beginner", 4000.5),
                      replaced("/patterns/0/segments/0/intensity", 0.5), replaced("/rounds", true),
                      replaced("/workTarget/expert", "1"), replaced("/originNote", 1),
                      replaced("/id", nullptr), replaced("/dials/beginner/inhale", nullptr)));

// Enumeration strings other than the exact raw values.
INSTANTIATE_TEST_SUITE_P(RawValues, ExerciseJsonDamage,
                         ::testing::Values(replaced("/display", "graph"), replaced("/display", "LINE"),
                                           replaced("/display", 1), replaced("/origin", "Custom"),
                                           replaced("/origin", "builder"),
                                           replaced("/patterns/1/segments/0/ventilation", "hold"),
                                           replaced("/patterns/1/segments/0/direction", "BOTH")));

TEST(ExerciseJson, IntegralNumbersReadAsIntegers) {
    Json value = Json(bareExercise().toJson());
    value["defaultDurationSec"] = 300.0;
    EXPECT_EQ(Exercise::fromJson(value).defaultDurationSec, 300);
}

TEST(ExerciseJson, NonFiniteNumbersCannotBeWritten) {
    Exercise exercise = fullExercise();
    exercise.patterns[0].segments[0].intensity->expert = std::numeric_limits<double>::infinity();
    EXPECT_THROW(exercise.toJson(), EncodingError);
    // Starts again from a fresh exercise. With the infinity still in place the second check would
    // pass because of it and prove nothing about NaN in workTarget.
    exercise = fullExercise();
    exercise.workTarget->beginner = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(exercise.toJson(), EncodingError);
}

}  // namespace
}  // namespace ventaro
