/*
 * Pins down the trace's behaviour at its edges: which readings append refuses, how ties and closed
 * ranges resolve, where runs split, and which JSON is accepted. Most cases build a small trace
 * from literal time and value pairs and compare whole sample lists, so a wrong order fails as
 * surely as a wrong number. The two JSON forms are checked separately because they treat order and
 * errors differently.
 */
#include "VentaroCore/VitalTrace.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

std::vector<double> times(const VitalTrace& trace) {
    std::vector<double> out;
    for (const VitalSample& sample : trace.samples()) out.push_back(sample.time);
    return out;
}

// Gives every sample the value 70, for tests in which only the times matter.
VitalTrace traceAt(std::vector<double> sampleTimes) {
    std::vector<VitalSample> samples;
    for (double time : sampleTimes) samples.push_back({time, 70});
    return VitalTrace(samples);
}

TEST(VitalTrace, AppendIgnoresValuesThatAreNotPositiveAndFiniteAndTimesThatAreNotFinite) {
    const struct {
        double value, time;
    } refused[] = {{0, 1}, {-3, 1}, {nan, 1}, {inf, 1}, {-inf, 1}, {72, nan}, {72, inf}, {72, -inf}};
    // Each case starts from a fresh trace, so one wrongly accepted reading cannot affect the next.
    // The bad values come at time 1, a full second after the existing sample, so spacing cannot be
    // what refuses them. The spacing checks would let the non-finite times through as well, which
    // leaves the finiteness test as the only guard.
    for (const auto& reading : refused) {
        VitalTrace trace({{0, 60}});
        trace.append(reading.value, reading.time);
        EXPECT_EQ(trace, VitalTrace({{0, 60}})) << reading.value << " at " << reading.time;
    }
}

TEST(VitalTrace, AppendKeepsHalfASecondBetweenSamplesAndTheEarlierArrivalWins) {
    VitalTrace trace;
    trace.append(72, 10.0);
    trace.append(73, 10.4);  // 0.4 s after its predecessor
    // Measured from 10.0, since the dropped reading at 10.4 was never stored, so it is 1.0 s clear
    // and kept.
    trace.append(74, 11.0);
    EXPECT_EQ(trace.samples(), (std::vector<VitalSample>{{10.0, 72}, {11.0, 74}}));
    trace.append(75, 11.0);  // same time as a sample
    EXPECT_EQ(trace.samples().size(), 2u);
}

TEST(VitalTrace, AppendSpacingBoundaryIsExactlyHalfASecond) {
    // The samples sit at 9, 10 and 11, so 10.5 is exactly half a second from two neighbours and
    // must pass both checks. The pairs around 8.5 and 11.5 test the front and the back, where only
    // one neighbour exists. Halves are exact in binary, so the kept cases do not depend on
    // rounding.
    const struct {
        double time;
        bool kept;
    } cases[] = {{10.5, true}, {10.49, false}, {9.5, true},  {9.51, false},
                 {8.5, true},  {8.51, false},  {11.5, true}, {11.49, false}};
    for (const auto& c : cases) {
        VitalTrace trace({{9, 60}, {10, 61}, {11, 62}});
        trace.append(70, c.time);
        EXPECT_EQ(trace.samples().size(), c.kept ? 4u : 3u) << c.time;
    }
}

TEST(VitalTrace, AppendInsertsOutOfOrderReadingsInPlace) {
    VitalTrace front({{5.3, 60}});
    front.append(61, 5.0);  // only 0.3 s before the first sample
    // Has no predecessor, so only the 0.8 s to the sample at 5.3 is checked, and it becomes the
    // new first sample.
    front.append(62, 4.5);
    EXPECT_EQ(front.samples(), (std::vector<VitalSample>{{4.5, 62}, {5.3, 60}}));

    VitalTrace middle({{9.0, 60}, {10.4, 61}});
    middle.append(62, 10.0);  // its successor is only 0.4 s later
    EXPECT_EQ(times(middle), (std::vector<double>{9.0, 10.4}));
    middle.append(63, 9.6);
    EXPECT_EQ(middle.samples(), (std::vector<VitalSample>{{9.0, 60}, {9.6, 63}, {10.4, 61}}));
    middle.append(64, 9.5);  // exactly 0.5 s after 9.0 but 0.1 s before 9.6
    EXPECT_EQ(middle.samples().size(), 3u);
}

TEST(VitalTrace, ListInitialiserSortsStably) {
    EXPECT_EQ(times(traceAt({3, 1, 2})), (std::vector<double>{1, 2, 3}));
    // The three samples at time 1 must keep the order 80, 81, 82 behind the one at time 0, which
    // an unstable sort would not guarantee.
    const VitalTrace ties({{1, 80}, {0, 60}, {1, 81}, {1, 82}});
    EXPECT_EQ(ties.samples(), (std::vector<VitalSample>{{0, 60}, {1, 80}, {1, 81}, {1, 82}}));
}

TEST(VitalTrace, FirstLastLowestHighestAndAverage) {
    const VitalTrace empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.first(), std::nullopt);
    EXPECT_EQ(empty.last(), std::nullopt);
    EXPECT_EQ(empty.lowest(), std::nullopt);
    EXPECT_EQ(empty.highest(), std::nullopt);
    EXPECT_EQ(empty.average(), std::nullopt);

    const VitalTrace trace({{0, 70}, {1, 60}, {2, 90}, {3, 60}, {4, 90}});
    EXPECT_FALSE(trace.isEmpty());
    EXPECT_EQ(trace.first(), (VitalSample{0, 70}));
    EXPECT_EQ(trace.last(), (VitalSample{4, 90}));
    EXPECT_EQ(trace.lowest(), (VitalSample{1, 60}));  // earliest of the ties
    EXPECT_EQ(trace.highest(), (VitalSample{2, 90}));
    // The values sum to 370 over five samples.
    EXPECT_EQ(trace.average(), 74.0);
}

TEST(VitalTrace, StatisticsWithinAClosedRange) {
    // The values do not rise with time, so a median taken without sorting would fail: the middle
    // pair in time order for 0 to 30 is 80 and 70, but for 10 to 30 alone the middle sample is the
    // lowest.
    const VitalTrace trace({{0, 60}, {10, 80}, {20, 70}, {30, 90}, {40, 50}});
    EXPECT_EQ(trace.samples(TimeRange{10, 30}), (std::vector<VitalSample>{{10, 80}, {20, 70}, {30, 90}}));
    EXPECT_EQ(trace.lowest(TimeRange{10, 30}), (VitalSample{20, 70}));
    EXPECT_EQ(trace.highest(TimeRange{0, 20}), (VitalSample{10, 80}));
    EXPECT_EQ(trace.average(TimeRange{0, 20}), 70.0);
    EXPECT_EQ(trace.median(TimeRange{0, 30}), 75.0);  // 60, 80, 70, 90
    EXPECT_EQ(trace.median(TimeRange{0, 20}), 70.0);  // 60, 80, 70
    // A range whose bounds are equal still holds a sample lying exactly on them.
    EXPECT_EQ(trace.median(TimeRange{40, 40}), 50.0);

    // Falls between two samples, so the range is valid but empty, and each statistic must be
    // absent instead of zero.
    const TimeRange between{11, 19};
    EXPECT_TRUE(trace.samples(between).empty());
    EXPECT_EQ(trace.lowest(between), std::nullopt);
    EXPECT_EQ(trace.highest(between), std::nullopt);
    EXPECT_EQ(trace.average(between), std::nullopt);
    EXPECT_EQ(trace.median(between), std::nullopt);
}

TEST(VitalTrace, NearestPrefersTheEarlierSampleAndHonoursTheTolerance) {
    EXPECT_EQ(traceAt({8, 12}).nearest(10, 2), (VitalSample{8, 70}));
    // Both samples are 3 s away, beyond the tolerance of 2.
    EXPECT_EQ(traceAt({7, 13}).nearest(10, 2), std::nullopt);
    EXPECT_EQ(traceAt({7, 9.5, 13}).nearest(10, 2), (VitalSample{9.5, 70}));
    EXPECT_EQ(traceAt({12}).nearest(10, 2), (VitalSample{12, 70}));  // distance equal to the tolerance
    EXPECT_EQ(VitalTrace().nearest(10, 100), std::nullopt);
}

TEST(VitalTrace, RunsSplitAtGapsLongerThanTwentySeconds) {
    // The gaps are 15, 20, 5 and 21 s: the 20 s gap still joins, and only the last one splits.
    const auto runs = traceAt({0, 15, 35, 40, 61}).runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].size(), 4u);
    EXPECT_EQ(runs[1], (std::vector<VitalSample>{{61, 70}}));
    EXPECT_TRUE(VitalTrace().runs().empty());
    EXPECT_EQ(traceAt({5}).runs().size(), 1u);
}

TEST(VitalTrace, StoredFormIsACompactArrayWithSortedShortKeys) {
    // Given out of order, so the expected text also shows that the constructor has sorted before
    // anything is written.
    const VitalTrace trace({{1.5, 72}, {-10, 98.5}});
    EXPECT_EQ(trace.data(), R"([{"t":-10.0,"v":98.5},{"t":1.5,"v":72.0}])");
    EXPECT_EQ(VitalTrace().data(), "[]");
    EXPECT_EQ(VitalTrace::fromData("[]"), VitalTrace());
}

TEST(VitalTrace, StoredFormRefusesNonFiniteNumbers) {
    EXPECT_EQ(VitalTrace({{nan, 70}}).data(), std::nullopt);
    EXPECT_EQ(VitalTrace({{0, 70}, {1, inf}}).data(), std::nullopt);
}

TEST(VitalTrace, StoredFormRoundTripsEveryDoubleExactly) {
    // Covers negative zero, a sum that is not exactly 0.3, and the smallest and largest positive
    // finite doubles. The times already ascend, so sorting on the way back changes nothing.
    const VitalTrace trace({{-0.0, 0.1 + 0.2},
                            {1e-7, 5e-324},
                            {2.0 / 3.0, 1.7976931348623157e308},
                            {123456.789012345678, 97.00000000000001}});
    const auto data = trace.data();
    ASSERT_TRUE(data.has_value());
    const auto back = VitalTrace::fromData(*data);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, trace);
    // Negative zero equals zero, so the comparison above would not notice a lost sign.
    EXPECT_TRUE(std::signbit(back->samples().front().time));
}

TEST(VitalTrace, StoredFormReadsBothKeySpellingsInAnyOrderAndSorts) {
    // Two samples share time 1 under different spellings; they keep their array order, 81 before
    // 83. The unknown key is ignored.
    const auto read = VitalTrace::fromData(
        R"([{"v":80,"t":3},{"value":81,"time":1,"extra":true},{"t":2,"value":82},{"time":1,"v":83}])");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->samples(), (std::vector<VitalSample>{{1, 81}, {1, 83}, {2, 82}, {3, 80}}));
    // The short spelling wins when both are present; a null one counts as absent.
    EXPECT_EQ(VitalTrace::fromData(R"([{"t":1,"time":2,"v":3,"value":4}])"), VitalTrace({{1, 3}}));
    EXPECT_EQ(VitalTrace::fromData(R"([{"t":null,"time":2,"v":3}])"), VitalTrace({{2, 3}}));
}

TEST(VitalTrace, StoredFormRefusesAnythingElse) {
    // Includes the keyed form, which fromData does not accept, a number too large for a double,
    // and a valid array followed by other text. One bad element refuses the whole array.
    const char* refused[] = {
        "",
        "[",
        "{}",
        R"({"samples":[]})",
        R"([{"t":1}])",
        R"([{"v":1}])",
        R"([{"t":"1","v":2}])",
        R"([{"t":1,"v":true}])",
        R"([{"t":null,"v":2}])",
        R"([[1,2]])",
        R"([{"t":1,"v":2},3])",
        R"([{"t":1e400,"v":2}])",
        "[{\"t\":1,\"v\":2}] trailing",
    };
    for (const char* text : refused) EXPECT_EQ(VitalTrace::fromData(text), std::nullopt) << text;
}

TEST(VitalTrace, KeyedFormWrapsTheArrayAndKeepsItsOrder) {
    const VitalTrace trace({{0, 60}, {2.5, 61}});
    EXPECT_EQ(json::dump(trace.toJson()), R"({"samples":[{"t":0.0,"v":60.0},{"t":2.5,"v":61.0}]})");
    EXPECT_EQ(VitalTrace::fromJson(trace.toJson()), trace);

    // The order 3, 1 must survive, whereas fromData would have sorted it. The extra "unit" member
    // is ignored.
    const VitalTrace unsorted =
        VitalTrace::fromJson(json::parse(R"({"samples":[{"t":3,"v":1},{"time":1,"value":2}],"unit":"bpm"})"));
    EXPECT_EQ(times(unsorted), (std::vector<double>{3, 1}));

    // Failures here reach the caller as exceptions, unlike the absent result of data and fromData.
    EXPECT_THROW(VitalTrace::fromJson(json::parse("[]")), DecodingError);
    EXPECT_THROW(VitalTrace::fromJson(json::parse("{}")), DecodingError);
    EXPECT_THROW(VitalTrace::fromJson(json::parse(R"({"samples":[{"t":1}]})")), DecodingError);
    EXPECT_THROW(VitalTrace({{inf, 1}}).toJson(), EncodingError);
}

}  // namespace
}  // namespace ventaro
