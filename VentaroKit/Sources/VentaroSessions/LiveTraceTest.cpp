/*
 * Appends hand-made samples to a trace and reads back its points and extremes to pin down the
 * window, the unit conversion and the reset. Two helpers reduce the points to times or identifiers
 * for the matchers. Within a trace the sample times rise until a reset, because the window is
 * measured back from the newest sample.
 */
#include "VentaroSessions/LiveTrace.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ventaro {
namespace live_trace_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Copies the times out, since the span from points() lasts only until the next append or reset.
std::vector<double> times(const LiveTrace& trace) {
    std::vector<double> result;
    for (const auto& point : trace.points()) result.push_back(point.time);
    return result;
}

std::vector<int> ids(const LiveTrace& trace) {
    std::vector<int> result;
    for (const auto& point : trace.points()) result.push_back(point.id);
    return result;
}

TEST(LiveTraceTest, StartsEmptyWithBothExtremesAtZero) {
    const LiveTrace trace(12);
    EXPECT_EQ(trace.window(), 12);
    EXPECT_THAT(trace.points(), IsEmpty());
    EXPECT_EQ(trace.lowestPressure(), 0);
    EXPECT_EQ(trace.highestPressure(), 0);
}

TEST(LiveTraceTest, KeepsPressureInCmH2OAndFlowAsItCameButNotThePower) {
    LiveTrace trace(10);
    trace.append(BreathSample::make(1.5, 10, -0.75));
    ASSERT_EQ(trace.points().size(), 1u);
    // 10 hPa times 1.01974428892 gives 10.1974428892 cmH2O. Point's equality compares doubles
    // exactly, so the conversion has no tolerance here.
    EXPECT_EQ(trace.points()[0], (LiveTrace::Point{1, 1.5, 10.1974428892, -0.75}));
    EXPECT_DOUBLE_EQ(trace.highestPressure(), 10.1974428892);
    EXPECT_EQ(trace.lowestPressure(), 0);  // only positive pressures so far
}

TEST(LiveTraceTest, APointExactlyAWindowOlderStaysAndOlderOnesLeave) {
    LiveTrace trace(10);
    for (const double time : {0.0, 0.02, 5.0, 10.0}) trace.append(BreathSample::make(time, 1, 0));
    EXPECT_THAT(times(trace), ElementsAre(0.0, 0.02, 5.0, 10.0));

    // The cutoff moves from 0 to about 0.02 s: the point at 0.0 is now older and leaves, the one
    // at 0.02 is not.
    trace.append(BreathSample::make(10.02, 1, 0));
    EXPECT_THAT(times(trace), ElementsAre(0.02, 5.0, 10.0, 10.02));

    // A gap longer than the window leaves only the new point.
    trace.append(BreathSample::make(30, 1, 0));
    EXPECT_THAT(times(trace), ElementsAre(30.0));
    // The sixth append gets 6. Five of the six stored points have left, more than half, so this
    // append also erases them from the vector.
    EXPECT_THAT(ids(trace), ElementsAre(6));
}

TEST(LiveTraceTest, ExtremesCoverTheWholeSessionNotOnlyTheWindow) {
    LiveTrace trace(10);
    trace.append(BreathSample::make(0, -40, 1));
    trace.append(BreathSample::make(1, 25, -1));
    trace.append(BreathSample::make(20, 5, 0));  // both earlier points leave the window
    EXPECT_THAT(times(trace), ElementsAre(20.0));
    EXPECT_DOUBLE_EQ(trace.lowestPressure(), -40 * 1.01974428892);
    EXPECT_DOUBLE_EQ(trace.highestPressure(), 25 * 1.01974428892);

    // Only negative pressures: the highest stays at the zero line.
    LiveTrace breathingIn(10);
    breathingIn.append(BreathSample::make(0, -3, 0.5));
    breathingIn.append(BreathSample::make(1, -7, 0.8));
    EXPECT_EQ(breathingIn.highestPressure(), 0);
    EXPECT_DOUBLE_EQ(breathingIn.lowestPressure(), -7 * 1.01974428892);
}

TEST(LiveTraceTest, ResetClearsPointsAndExtremesButIdentifiersGoOnCounting) {
    LiveTrace trace(10);
    trace.append(BreathSample::make(0, -20, 1));
    trace.append(BreathSample::make(1, 30, -1));
    trace.reset();
    EXPECT_THAT(trace.points(), IsEmpty());
    EXPECT_EQ(trace.lowestPressure(), 0);
    EXPECT_EQ(trace.highestPressure(), 0);

    trace.append(BreathSample::make(0, 2, 0));
    // The points before the reset took 1 and 2, so an identifier is not used twice in a trace.
    EXPECT_THAT(ids(trace), ElementsAre(3));
    EXPECT_EQ(trace.lowestPressure(), 0);
    EXPECT_DOUBLE_EQ(trace.highestPressure(), 2 * 1.01974428892);
}

}  // namespace
}  // namespace ventaro
