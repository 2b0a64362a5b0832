/*
 * Sends three samples 100 ms apart through one recording and checks the traces, the mean power and
 * the work time against values worked out by hand.
 */
#include "VentaroSessions/BreathRecording.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace breath_recording_test {

using namespace std::chrono_literals;

TEST(BreathRecording, KeepsEverySampleInTheTracesAndAveragesThePowerOfSamplesWithFlow) {
    BreathRecording recording;
    EXPECT_EQ(recording.averagePower(), std::nullopt);

    LungState lung;
    const struct {
        double flow;
        double pressure;
    } samples[] = {{0, 2}, {0.5, -4}, {-0.25, 8}};
    Milliseconds time = 0ms;
    for (const auto& s : samples) {
        // The lung state comes first, because record expects it as it stands after the sample.
        lung.update(s.flow, s.pressure, time.count());
        recording.record(lung, s.flow, s.pressure, time);
        time += 100ms;
    }
    // 0.5 times -4 and -0.25 times 8 are both -2, and each counts as a power of 2.
    EXPECT_EQ(recording.averagePower(), 2.0);  // (2 + 2) / 2: the sample without flow does not count
    ASSERT_EQ(recording.sessionTrace().points.size(), 3u);
    EXPECT_EQ(recording.sessionTrace().points[2], (SessionTrace::Point{0.2, 8, -0.25}));
    ASSERT_EQ(recording.liveTrace().points().size(), 3u);
    EXPECT_EQ(recording.liveTrace().points()[1].time, 0.1);
    EXPECT_EQ(recording.work().time(), 200);  // the first sample adds no time
}

}  // namespace
}  // namespace ventaro
