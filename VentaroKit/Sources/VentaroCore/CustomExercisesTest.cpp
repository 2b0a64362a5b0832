/*
 * Checks the rules for user-built exercises: which id comes next, what the builder offers, how
 * exercises are stored and read, and how minutes are typed and shown. Most tests run a table of
 * inputs with their expected results, where nullopt stands for a refusal or an absent id. The pool
 * is also driven directly, since the order of its calls decides which ids it gives. The storage
 * tests start from the shared sample exercises and change one or two fields.
 */
#include "VentaroCore/CustomExercises.h"

#include <algorithm>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroCore/CustomExerciseIDPool.h"
#include "VentaroCore/ExerciseTestSupport.h"

namespace ventaro {
namespace custom_exercises_test {

using ::testing::ElementsAre;
using testing::bareExercise;
using testing::fullExercise;
using Ids = std::vector<std::int64_t>;
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

TEST(CustomExercises, IdsStartAtNineMillion) {
    EXPECT_FALSE(CustomExercises::isCustom(8999999));
    EXPECT_TRUE(CustomExercises::isCustom(9000000));
    EXPECT_EQ(CustomExercises::key(9000000), "custom_9000000");

    struct Case {
        Ids ids;
        std::optional<std::int64_t> next;
    };
    // The lists need no order: 9000042 is the largest of the third although it stands in the
    // middle, so 9000043 follows. Where all ids lie below the range, the answer is its first id.
    const Case cases[] = {
        {{}, 9000000},
        {{2000001, 3100009}, 9000000},
        {{9000000, 9000042, 9000007}, 9000043},
        {{8999999}, 9000000},
        {{-5}, 9000000},
        {{CustomExercises::lastID - 1}, CustomExercises::lastID},
        // Past the top of the range the lowest free id is next; it never wraps to a negative one.
        {{9000000, CustomExercises::lastID}, 9000001},
        {{CustomExercises::lastID}, 9000000},
        // An id beyond the range (from a hand-made file) never uses it up.
        {{9000000, int64Max}, 9000001},
        {{CustomExercises::lastID + 1}, 9000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomExercises::nextID(c.ids), c.next) << ::testing::PrintToString(c.ids);
}

using Taken = std::vector<std::optional<std::int64_t>>;

// Takes exactly that many times, keeping an absent id in the list rather than stopping at it, so
// the expected list shows each result in turn.
Taken takeSome(CustomExerciseIDPool& pool, int count) {
    Taken taken;
    for (int i = 0; i < count; ++i) taken.push_back(pool.take());
    return taken;
}

// Reserved ids are passed over but do not move where the new ids start; ids used later do.
TEST(CustomExerciseIDPool, IdsAboveTheLargestInUseComeFirstAndPassOverReservedOnes) {
    constexpr std::int64_t first = CustomExercises::firstID;
    CustomExerciseIDPool pool(Ids{first, first + 3});
    pool.reserve(first + 5);
    pool.reserve(first);
    // The start is first + 4, one above the largest id used. That one is free, first + 5 is
    // reserved and passed over, then first + 6 and first + 7 follow.
    EXPECT_EQ(takeSome(pool, 3), (Taken{first + 4, first + 6, first + 7}));
    // The three takes left the start at first + 8; using first + 20 lifts it to first + 21 and
    // leaves the gap between them unused for now.
    pool.use(first + 20);
    EXPECT_EQ(pool.take(), first + 21);
}

// Once the top of the range is reached, the free ids below it follow, lowest first, each once.
TEST(CustomExerciseIDPool, AtTheTopOfTheRangeTheLowestFreeIdsFollow) {
    constexpr std::int64_t first = CustomExercises::firstID;
    constexpr std::int64_t last = CustomExercises::lastID;
    CustomExerciseIDPool pool(Ids{first + 1, last - 1, first + 3});
    pool.reserve(first + 2);
    // last - 1 puts the start at last, which is given first. The search from the bottom then finds
    // first free, passes over the two used ids and the reserved one between them, and goes on with
    // first + 4.
    EXPECT_EQ(takeSome(pool, 4), (Taken{last, first, first + 4, first + 5}));
}

TEST(CustomExerciseIDPool, IdsOutsideTheRangeTakePartNowhere) {
    constexpr std::int64_t first = CustomExercises::firstID;
    // Adding one to int64Max would overflow, so this also relies on use() checking the range
    // before it adds.
    CustomExerciseIDPool pool(Ids{-1, first - 1, CustomExercises::lastID + 1, int64Max});
    pool.reserve(CustomExercises::lastID + 1);
    EXPECT_EQ(takeSome(pool, 2), (Taken{first, first + 1}));
}

TEST(CustomExercises, BuilderListsOfferEveryCaseOnce) {
    // Both lists arrive by value, so sorting leaves the builder's own order alone. Once sorted, a
    // missing or repeated case makes them differ.
    const auto sameCases = [](auto offered, auto all) {
        std::ranges::sort(offered);
        std::ranges::sort(all);
        return offered == all;
    };
    EXPECT_TRUE(sameCases(CustomExercises::displays, allCases<Exercise::Display>()));
    EXPECT_TRUE(sameCases(CustomExercises::ventilations, allCases<Exercise::Ventilation>()));
    EXPECT_TRUE(sameCases(CustomExercises::directions, allCases<Exercise::Direction>()));
    // The sorted comparison above cannot see order, so this pins one position.
    EXPECT_EQ(CustomExercises::ventilations[1], Exercise::Ventilation::pressureLevel);
}

TEST(CustomExercises, BuilderListsKeepTheirOrder) {
    using D = Exercise::Display;
    using V = Exercise::Ventilation;
    using Dir = Exercise::Direction;
    // The order is part of what is promised here: moving an entry fails this test even though the
    // same cases are still offered.
    EXPECT_THAT(CustomExercises::displays, ElementsAre(D::graph, D::circle, D::spirometer, D::followTheLine,
                                                       D::bar, D::circularRepetition));
    EXPECT_THAT(CustomExercises::ventilations, ElementsAre(V::normal, V::pressureLevel, V::hold, V::free,
                                                           V::hyper, V::maximal, V::passive, V::squeeze));
    EXPECT_THAT(CustomExercises::directions, ElementsAre(Dir::in, Dir::out, Dir::undefined));
}

TEST(CustomExercises, StoredFormSortsEveryObjectsKeys) {
    Exercise exercise = fullExercise();
    // Keeps a single pattern, so the expected text below holds just one.
    exercise.patterns.resize(1);
    exercise.dials = PerLevel<DialSetting>({"A", "1"}, {"B", "2"}, {"C", "3"});
    // The adjacent raw strings join into one text with no space or line break between them. Keys
    // are sorted at each depth, which is why "expert" stands before "intermediate", and a whole
    // double keeps its ".0".
    EXPECT_EQ(CustomExercises::encode(exercise),
              R"({"chapterTitle":"Calm Down","defaultDurationSec":300,"description":"Four even sides",)"
              R"("dials":{"beginner":{"exhale":"1","inhale":"A"},"expert":{"exhale":"3","inhale":"C"},)"
              R"("intermediate":{"exhale":"2","inhale":"B"}},"display":"CIRCULAR_REPETITION",)"
              R"("durationsSec":[60,300],"id":9000001,"key":"custom_9000001","legacyPacer":true,)"
              R"("name":"Box Breathing","origin":"thisApp","originNote":"From a study",)"
              R"("patterns":[{"repeat":2,"segments":[{"count":{"beginner":3,"expert":5,"intermediate":4},)"
              R"("direction":"IN","durationMs":{"beginner":4000,"expert":6000,"intermediate":5000},)"
              R"("intensity":{"beginner":0.3,"expert":0.6,"intermediate":0.45},"prepare":true,)"
              R"("text":"Breathe in","ventilation":"PRESSURE_LEVEL"}]}],"rounds":3,)"
              R"("workTarget":{"beginner":0.5,"expert":1.0,"intermediate":0.75}})");
    // "chapterTitle" would sort before "defaultDurationSec", so this start shows that an absent
    // title is left out rather than written as null.
    EXPECT_TRUE(CustomExercises::encode(bareExercise()).starts_with(R"({"defaultDurationSec":)"));
}

TEST(CustomExercises, DecodingAlwaysGivesACustomExercise) {
    const Exercise stored = fullExercise();  // origin thisApp
    Exercise read = CustomExercises::decode(CustomExercises::encode(stored));
    EXPECT_EQ(read.origin, ExerciseOrigin::custom);
    EXPECT_EQ(read.originNote, "From a study");
    // The origin is the one field meant to differ, so it is put back before the whole exercise is
    // compared.
    read.origin = stored.origin;
    EXPECT_EQ(read, stored);

    EXPECT_EQ(CustomExercises::decode(CustomExercises::encode(bareExercise())).origin,
              ExerciseOrigin::custom);

    // The origin is overwritten only after the strict reading, so an unknown one still fails
    // instead of being quietly replaced by custom.
    Json unknownOrigin = Json(stored.toJson());
    unknownOrigin["origin"] = "mine";
    EXPECT_THROW(CustomExercises::decode(json::dump(unknownOrigin)), DecodingError);
}

TEST(CustomExercises, UnreadableBytesFailWithADecodingError) {
    // These cover empty and truncated text, a top level that is not an object, a number too large
    // for a double, and invalid bytes. In the last one the raw string keeps \xC3 as four plain
    // characters, which JSON does not know as an escape.
    for (const char* bytes : {"", "{", "[]", "null", R"({"id": 1e999})", "\xFF\xFE", R"({"name": "\xC3"})"})
        EXPECT_THROW(CustomExercises::decode(bytes), DecodingError) << bytes;
}

TEST(CustomExercises, UnwritableValuesFailWithAnEncodingError) {
    Exercise exercise = bareExercise();
    // 0xC3 opens a two-byte UTF-8 sequence, and the space after it cannot complete one, so the
    // name is not valid text.
    exercise.name = "Bad \xC3 text";
    EXPECT_THROW(CustomExercises::encode(exercise), EncodingError);
    exercise = fullExercise();
    // JSON has no way to write NaN, so encoding must fail rather than store something else.
    exercise.workTarget->expert = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(CustomExercises::encode(exercise), EncodingError);
}

TEST(CustomExercises, ParseMinutes) {
    struct Case {
        const char* text;
        std::optional<Ids> seconds;
    };
    // In the first case the comma and blank after 5 leave an empty piece, which is skipped; the
    // pieces 5, 2, 2 and 10 become 300, 120, 120 and 600 seconds, then sorted without the repeat.
    // The long numbers sit on both sides of the limit: 153722867280912930 times 60 is
    // 9223372036854775800, just within 64 bits.
    const Case cases[] = {
        {"5, 2,2 10", Ids{120, 300, 600}},
        {"+3", Ids{180}},
        {"007,,  1", Ids{60, 420}},
        {"153722867280912930", Ids{153722867280912930 * 60}},  // the largest that fits in seconds
        {"", std::nullopt},
        {" , ,", std::nullopt},
        {"0", std::nullopt},
        {"-0", std::nullopt},
        {"5, -2", std::nullopt},
        {"1.5", std::nullopt},
        {"2\t3", std::nullopt},  // a tab does not separate
        {"2\n3", std::nullopt},
        {"+", std::nullopt},
        {"+-3", std::nullopt},
        {"5 min", std::nullopt},
        {"\u0665", std::nullopt},               // non-ASCII digits
        {"153722867280912931", std::nullopt},   // minutes fit, seconds do not
        {"9223372036854775808", std::nullopt},  // beyond 64 bits already
    };
    for (const Case& c : cases) EXPECT_EQ(CustomExercises::parseMinutes(c.text), c.seconds) << c.text;
}

TEST(CustomExercises, MinutesText) {
    struct Case {
        Ids seconds;
        const char* text;
    };
    // 100 seconds are 1.67 minutes, shown as "1.7", and 3 seconds are 0.05, shown as "0.1".
    // Rounding to one decimal loses the exact length.
    const Case cases[] = {
        {{60, 90, 300}, "1, 1.5, 5"},
        {{100}, "1.7"},
        {{300, 60}, "5, 1"},  // kept in the given order
        {{3}, "0.1"},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CustomExercises::minutesText(c.seconds), c.text);
    // 90 seconds become "1.5", and the point is not a digit, so the text is refused. Only whole
    // minutes survive the way there and back, as the next check shows.
    EXPECT_EQ(CustomExercises::parseMinutes(CustomExercises::minutesText(Ids{90})), std::nullopt);
    EXPECT_EQ(CustomExercises::parseMinutes(CustomExercises::minutesText(Ids{60, 300})), (Ids{60, 300}));
}

}  // namespace
}  // namespace ventaro
