/*
 * Checks the level names and scales, then the per-level triple through its constructors, its
 * subscript and a JSON round trip. The triple leaves each element to a callable, so the tests pass
 * in their own readers and writers.
 */
#include "VentaroCore/TrainingLevel.h"

#include <gtest/gtest.h>

#include "VentaroCore/DialSetting.h"

namespace ventaro {
namespace {

const auto readDouble = [](const Json& j, std::string_view key) { return json::asDouble(j, key); };

TEST(TrainingLevel, RawValuesTitlesAndScales) {
    EXPECT_EQ(allCases<TrainingLevel>(),
              (std::array{TrainingLevel::beginner, TrainingLevel::intermediate, TrainingLevel::expert}));
    EXPECT_EQ(title(TrainingLevel::intermediate), "Intermediate");
    EXPECT_EQ(fromRaw<TrainingLevel>("expert"), TrainingLevel::expert);
    // Raw values match by exact case, so the display title is not accepted as one.
    EXPECT_EQ(fromRaw<TrainingLevel>("Beginner"), std::nullopt);
    EXPECT_THROW(trainingLevelFromJson(Json("Beginner")), DecodingError);
    EXPECT_EQ(pressureScale(TrainingLevel::beginner), 0.5);
    EXPECT_EQ(volumeScale(TrainingLevel::expert), 0.95);
}

TEST(PerLevel, SingleValueAndSubscript) {
    const PerLevel<double> all(4.0);
    EXPECT_EQ(all[TrainingLevel::expert], 4.0);
    PerLevel<int> counts(1, 2, 3);
    counts[TrainingLevel::intermediate] = 5;
    EXPECT_EQ(counts.intermediate, 5);
}

TEST(PerLevel, JsonNeedsAllThreeKeysAndIgnoresOthers) {
    // The expert key is missing, and no default takes its place.
    EXPECT_THROW(PerLevel<double>::fromJson(json::parse(R"({"beginner": 1, "intermediate": 2})"), "x", readDouble),
                 DecodingError);
    // The order of the keys in the input does not matter.
    const auto read = PerLevel<double>::fromJson(
        json::parse(R"({"expert": 3, "beginner": 1, "intermediate": 2, "master": 9})"), "x", readDouble);
    EXPECT_EQ(read, PerLevel<double>(1, 2, 3));
    // The output follows level order, not input order, and the doubles keep their decimal point.
    EXPECT_EQ(json::dump(read.toJson([](double v) { return v; })),
              R"({"beginner":1.0,"intermediate":2.0,"expert":3.0})");
}

TEST(PerLevel, DialsNestTheirObjects) {
    const PerLevel<DialSetting> dials({"A", "1"}, {"B", "2"}, {"C", "3"});
    const OrderedJson written = dials.toJson([](const DialSetting& d) { return d.toJson(); });
    // The reader ignores the key, as a dial parses its whole object itself.
    const auto back = PerLevel<DialSetting>::fromJson(
        written, "dials", [](const OrderedJson& j, std::string_view) { return DialSetting::fromJson(j); });
    EXPECT_EQ(back, dials);
}

}  // namespace
}  // namespace ventaro
