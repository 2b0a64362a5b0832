/*
 * Checks how a change between two values is read. Each row of a table holds a delta and the four
 * expected readings, and its name goes into the trace so a failure shows which row broke. A second
 * test builds deltas from optional values.
 */
#include "VentaroCore/MetricDelta.h"

#include <optional>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Trend = MetricDelta::Trend;

// An absent percent or isImprovement is itself an expected result, not a skipped check.
struct Case {
    const char* name;
    MetricDelta delta;
    double difference;
    std::optional<double> percent;
    Trend trend;
    std::optional<bool> isImprovement;
};

TEST(MetricDelta, ReadsTheChange) {
    const Case cases[] = {
        {"fall of a higher-is-better value", {80, 100, true, 0.5}, -20, -20, Trend::down, false},
        {"signed quantity rising", {-30, -40, true, 0.5}, 10, 25, Trend::up, true},
        {"change equal to the tolerance", {10.5, 10, true, 0.5}, 0.5, 5, Trend::same, std::nullopt},
        {"previous of zero", {3, 0, true, 0.5}, 3, std::nullopt, Trend::up, true},
        {"fall of a lower-is-better value", {8, 10, false, 1}, -2, -20, Trend::down, true},
        {"rise of a lower-is-better value", {12, 10, false, 1}, 2, 20, Trend::up, false},
        {"no change with no tolerance", {7, 7, true, 0}, 0, 0, Trend::same, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.delta.difference(), c.difference);
        // The percentage divides by the magnitude of the previous value: −40 to −30 is 10 / 40,
        // hence +25.
        EXPECT_EQ(c.delta.percent(), c.percent);
        EXPECT_EQ(c.delta.trend(), c.trend);
        EXPECT_EQ(c.delta.isImprovement(), c.isImprovement);
    }
}

TEST(MetricDelta, BetweenNeedsBothValues) {
    EXPECT_EQ(MetricDelta::between(80, 100, true, 0.5), (MetricDelta{80, 100, true, 0.5}));
    EXPECT_EQ(MetricDelta::between(std::nullopt, 100, true, 0.5), std::nullopt);
    EXPECT_EQ(MetricDelta::between(80, std::nullopt, true, 0.5), std::nullopt);
}

}  // namespace
}  // namespace ventaro
