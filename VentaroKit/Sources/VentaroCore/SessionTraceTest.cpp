/*
 * Covers the thinning of incoming samples, the reduction of a trace to a number of points, and the
 * binary form. Byte arrays are spelled out so that layout, byte order and rounding are fixed on
 * their own; a round trip alone would pass if writer and reader slipped in the same way. Values
 * are compared exactly, so expectations repeat the arithmetic that produced them, as in 5 * 0.02,
 * or are rounded through binary32 first.
 */
#include "VentaroCore/SessionTrace.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Point = SessionTrace::Point;

std::vector<double> times(const SessionTrace::Points& points) {
    std::vector<double> out;
    for (const Point& point : points) out.push_back(point.time);
    return out;
}

// The value a number has after being stored and read back: narrowing rounds, widening is exact.
// 0.1 becomes about 0.1000000015.
double binary32(double value) {
    return static_cast<double>(static_cast<float>(value));
}

// Each point's time is its index, so the times of a thinned trace tell which points were kept.
SessionTrace traceOf(std::size_t count) {
    SessionTrace trace = SessionTrace::withRate(10);
    for (std::size_t i = 0; i < count; ++i) trace.points.push_back({static_cast<double>(i), 0, 0});
    return trace;
}

TEST(SessionTrace, RateSetsTheInterval) {
    const SessionTrace trace = SessionTrace::withRate(10);
    EXPECT_EQ(trace.interval, 0.1);
    EXPECT_TRUE(trace.points.empty());
}

TEST(SessionTrace, AppendThinsToTheInterval) {
    SessionTrace every20ms = SessionTrace::withRate(10);
    // The limit is 0.09 s after the last kept point: the sample at 0.08 is dropped and the one at
    // 0.10 kept, which leaves one in five.
    for (int i = 0; i <= 10; ++i) every20ms.append(BreathSample::make(i * 0.02, -1.0 * i, 0.5 * i));
    EXPECT_EQ(
        every20ms.points,
        (SessionTrace::Points{{0, 0, 0}, {5 * 0.02, -5, 2.5}, {10 * 0.02, -10, 5}}));  // power is dropped

    // Here 0.05 falls short of the limit and 0.10 passes it, so every second sample stays.
    SessionTrace every50ms = SessionTrace::withRate(10);
    for (int i = 0; i <= 6; ++i) every50ms.append(BreathSample::make(i * 0.05, 0, 0));
    EXPECT_EQ(times(every50ms.points), (std::vector<double>{0, 2 * 0.05, 4 * 0.05, 6 * 0.05}));
}

TEST(SessionTrace, AppendBoundaryIsNineTenthsOfTheInterval) {
    // The gap of 0.09 is dropped although the limit is a strict less-than, because 0.9 × 0.1 in
    // double arithmetic comes out a hair above 0.09. The time of -1 gives a negative gap, so a
    // sample that steps back in time is dropped too.
    const struct {
        double time;
        bool kept;
    } cases[] = {{0.095, true},
                 {0.085, false},
                 {0.09, false},
                 {-1, false},
                 {std::numeric_limits<double>::quiet_NaN(), true}};  // a not-a-number gap admits
    for (const auto& c : cases) {
        SessionTrace trace = SessionTrace::withRate(10);
        trace.append(BreathSample::make(0, 0, 0));
        trace.append(BreathSample::make(c.time, 0, 0));
        EXPECT_EQ(trace.points.size(), c.kept ? 2u : 1u) << c.time;
    }
}

TEST(SessionTrace, DecimatedTakesEveryStepthPointFromTheFirst) {
    // 3001 ÷ 1500 rounds up to 3, which keeps the indices 0, 3, … 3000. One point over a multiple
    // of the limit is enough to raise the step, so the result can hold far fewer points than
    // allowed.
    const auto thinned = traceOf(3001).decimated(1500);  // step 3
    ASSERT_EQ(thinned.size(), 1001u);
    EXPECT_EQ(thinned[1].time, 3);
    EXPECT_EQ(thinned.back().time, 3000);

    const auto halved = traceOf(3000).decimated(1500);  // step 2
    ASSERT_EQ(halved.size(), 1500u);
    EXPECT_EQ(halved.back().time, 2998);  // the last point is not a multiple of the step

    EXPECT_EQ(traceOf(1500).decimated(1500), traceOf(1500).points);
    EXPECT_EQ(traceOf(7).decimated(0), traceOf(7).points);
    EXPECT_EQ(traceOf(7).decimated(-1), traceOf(7).points);
    EXPECT_EQ(times(traceOf(7).decimated(1)), std::vector<double>{0});
    // 7 ÷ 3 rounds up to a step of 3.
    EXPECT_EQ(times(traceOf(7).decimated(3)), (std::vector<double>{0, 3, 6}));
}

TEST(SessionTrace, BinaryFormIsTwelveLittleEndianBytesAPoint) {
    SessionTrace trace = SessionTrace::withRate(10);
    // 1e39 lies beyond the binary32 range and is stored as infinity, and the negative zero keeps
    // its sign bit.
    trace.points = {{1.0, 2.0, -3.0}, {0.1, -0.0, 1e39}};
    const Bytes expected = {
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0xC0,  // 1, 2, -3
        0xCD, 0xCC, 0xCC, 0x3D, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x80, 0x7F,  // 0.1f, -0, +inf
    };
    EXPECT_EQ(trace.data(), expected);
    EXPECT_TRUE(SessionTrace::withRate(10).data().empty());
}

TEST(SessionTrace, BinaryFormRoundsToNearestBinary32TiesToEven) {
    SessionTrace trace;
    // Binary32 numbers just above 1 lie 2^-23 apart, so 2^-24 is half a step. A double holds all
    // three values exactly, which makes the first two true ties.
    trace.points = {{1 + std::ldexp(1.0, -24), 1 + 3 * std::ldexp(1.0, -24), 1 + std::ldexp(1.0, -24) * 1.5}};
    const Bytes expected = {
        0x00, 0x00, 0x80, 0x3F,  // halfway between 1 and its successor: down to the even 1
        0x02, 0x00, 0x80, 0x3F,  // halfway between successors 1 and 2: up to the even 2
        0x01, 0x00, 0x80, 0x3F,  // above halfway: up
    };
    EXPECT_EQ(trace.data(), expected);
}

TEST(SessionTrace, ReadingAssemblesLittleEndianFloatsAndWidensThem) {
    const Bytes bytes = {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0xC0,
                         0xCD, 0xCC, 0xCC, 0x3D, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x7F};
    const auto trace = SessionTrace::fromData(bytes, 0.1);
    ASSERT_TRUE(trace.has_value());
    EXPECT_EQ(trace->interval, 0.1);
    ASSERT_EQ(trace->points.size(), 2u);
    EXPECT_EQ(trace->points[0], (Point{1.0, 2.0, -3.0}));
    // The second point is checked field by field: its flow is not a number, so comparing the whole
    // point would be false even when the reading is right. The long decimal is the exact value of
    // the binary32 number nearest to 0.1.
    EXPECT_EQ(trace->points[1].time, 0.100000001490116119384765625);
    EXPECT_EQ(trace->points[1].pressure, std::ldexp(1.0, -149));  // smallest subnormal binary32
    EXPECT_TRUE(std::isnan(trace->points[1].flow));
}

TEST(SessionTrace, ReadingRefusesLengthsThatAreNotMultiplesOfTwelve) {
    for (std::size_t length : {1u, 11u, 13u, 23u, 25u})
        EXPECT_EQ(SessionTrace::fromData(Bytes(length), 0.1), std::nullopt) << length;
    // Zero is a multiple of twelve, so no bytes at all read as a trace without points and not as a
    // failure.
    const auto empty = SessionTrace::fromData(Bytes{}, 0.1);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, SessionTrace::withRate(10));
    EXPECT_EQ(SessionTrace::fromData(Bytes(24), 0.1)->points, (SessionTrace::Points{{0, 0, 0}, {0, 0, 0}}));
}

TEST(SessionTrace, RoundTripKeepsBinary32Precision) {
    SessionTrace trace = SessionTrace::withRate(10);
    for (int i = 0; i < 100; ++i) trace.points.push_back({i * 0.1, std::sin(i) * 40, std::cos(i) * 2});
    const auto back = SessionTrace::fromData(trace.data(), 0.1);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->points.size(), trace.points.size());
    for (std::size_t i = 0; i < trace.points.size(); ++i) {
        const Point& p = trace.points[i];
        EXPECT_EQ(back->points[i], (Point{binary32(p.time), binary32(p.pressure), binary32(p.flow)}));
    }
    // Precision is lost once, at the first write. The values read back are binary32 numbers
    // already, so writing them again gives identical bytes.
    EXPECT_EQ(back->data(), trace.data());
}

// The compiler converts long traces several points at a time and their last few one by one, and the
// writer goes a few hundred points at a time: each point's bytes must be the same wherever it stands.
TEST(SessionTrace, EachPointReadsAndWritesAsIfAlone) {
    // The small counts leave different remainders after groups of several points. 255 to 257
    // straddle the 256 that the writer passes as its chunk size, and 513 leaves a single point
    // after two full chunks.
    for (const std::size_t count : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 255u, 256u, 257u, 513u}) {
        SessionTrace trace = SessionTrace::withRate(10);
        // The time grows with the index, so no two points have the same bytes and a point written
        // to the wrong place is noticed.
        for (std::size_t i = 0; i < count; ++i)
            trace.points.push_back({static_cast<double>(i) / 3, -1.7 * static_cast<double>(i),
                                    1e-3 / static_cast<double>(i + 1)});
        const Bytes data = trace.data();
        ASSERT_EQ(data.size(), count * SessionTrace::bytesPerPoint);
        const auto back = SessionTrace::fromData(data, 0.1);
        ASSERT_TRUE(back.has_value());
        for (std::size_t i = 0; i < count; ++i) {
            // A trace of this one point gives the reference bytes, which must equal the twelve
            // bytes at i × 12 in the long form.
            const Bytes alone = SessionTrace{0.1, {trace.points[i]}}.data();
            const auto at = data.begin() + static_cast<std::ptrdiff_t>(i * SessionTrace::bytesPerPoint);
            EXPECT_TRUE(std::equal(alone.begin(), alone.end(), at)) << count << " points, point " << i;
            EXPECT_EQ(back->points[i], SessionTrace::fromData(alone, 0.1)->points.front())
                << count << ", " << i;
        }
    }
}

}  // namespace
}  // namespace ventaro
