/*
 * Checks when VitalSigns signals: a latest value does so when it changes, a trace on each timed
 * write that carries its value. The tests count signals through the fixture, feed readings to
 * record(), then compare values and counts.
 */
#include "VentaroSessions/VitalSigns.h"

#include <deque>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

class VitalSignsTest : public ::testing::Test {
protected:
    int& count(void (VitalSigns::*signal)()) {
        // The lambda and the caller both keep a reference to this element. A deque that grows at
        // its end leaves such references valid; a vector could move its elements and break them.
        int& emitted = counts.emplace_back(0);
        QObject::connect(&vitals, signal, &vitals, [&emitted] { ++emitted; });
        return emitted;
    }

    VitalSigns vitals;
    std::deque<int> counts;
};

TEST_F(VitalSignsTest, LatestValuesNotifyOnlyWhenTheyChange) {
    const int& pulse = count(&VitalSigns::currentHeartRateChanged);
    const int& oxygen = count(&VitalSigns::currentOxygenChanged);
    vitals.record({70, 98, {}}, std::nullopt);
    vitals.record({70, 97, {}}, std::nullopt);
    vitals.record({{}, 97, {}}, std::nullopt);  // a reading without a pulse keeps the pulse
    EXPECT_EQ(vitals.currentHeartRate(), 70);
    EXPECT_EQ(vitals.currentOxygen(), 97);
    EXPECT_EQ(vitals.currentPerfusion(), std::nullopt);
    EXPECT_EQ(pulse, 1);
    EXPECT_EQ(oxygen, 2);
}

TEST_F(VitalSignsTest, TracesTakeOnlyReadingsWithATimeAndNotifyOnEveryWrite) {
    const int& pulseTrace = count(&VitalSigns::heartRateChanged);
    const int& perfusionTrace = count(&VitalSigns::perfusionChanged);
    vitals.record({60, {}, 4.5}, std::nullopt);
    EXPECT_TRUE(vitals.heartRate().isEmpty());
    EXPECT_EQ(pulseTrace, 0);

    vitals.record({60, {}, 4.5}, Seconds(1));
    vitals.record({61, {}, {}}, Seconds(1.2));  // too close to the last sample: dropped, still a write
    vitals.record({62, {}, {}}, Seconds(2));
    EXPECT_EQ(vitals.heartRate(), VitalTrace({{1, 60}, {2, 62}}));
    EXPECT_EQ(vitals.perfusion(), VitalTrace({{1, 4.5}}));
    EXPECT_TRUE(vitals.oxygen().isEmpty());
    // The readings at 1, 1.2 and 2 s all carry a pulse, hence three signals for a trace of two
    // points.
    EXPECT_EQ(pulseTrace, 3);
    EXPECT_EQ(perfusionTrace, 1);
}

}  // namespace
}  // namespace ventaro
