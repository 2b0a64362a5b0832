#include "VentaroCore/BreathLog.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "VentaroCore/Units.h"

namespace ventaro {
namespace breath_log_test {

using Dir = BreathEntry::Direction;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Drives a live state and a log with one sample every 10 ms from `time`; `logFlow` lets a test feed
// the log a different flow than the state.
struct Session {
    LungState lung;
    BreathLog log;
    double time = 1000;

    void breathe(double flow, double pressure, int samples, std::optional<double> logFlow = std::nullopt) {
        for (int i = 0; i < samples; ++i, time += 10) {
            lung.update(flow, pressure, time);
            log.update(lung, logFlow.value_or(flow), pressure, time);
        }
    }
};

TEST(BreathLog, EachBreathGetsItsTimingVolumePeaksAndWork) {
    Session s;
    s.breathe(0.5, -10, 101);  // 1000 … 2000 ms, 500 mL in
    s.breathe(-0.5, 8, 101);   // 2010 … 3010 ms: the first sample closes the breath in
    s.breathe(0.5, -10, 1);    // 3020 ms closes the breath out

    ASSERT_EQ(s.log.entries().size(), 2u);
    const BreathEntry& in = s.log.entries()[0];
    EXPECT_EQ(in.direction, Dir::breathIn);
    EXPECT_EQ(in.start, 1.0);
    EXPECT_EQ(in.duration, 1.0);
    EXPECT_DOUBLE_EQ(in.volume, 0.5);
    EXPECT_EQ(in.peakPressure, 10);
    EXPECT_EQ(in.peakFlow, 0.5);
    // 100 steps of 10 ms (the first sample has no step) at 0.5 L/s and 10 hPa.
    EXPECT_NEAR(in.work, 100 * (10 * 0.5 / 1000 * 10) * Units::joulesPerCmH2OLitre, 1e-12);

    const BreathEntry& out = s.log.entries()[1];
    EXPECT_EQ(out.direction, Dir::breathOut);
    EXPECT_EQ(out.start, 2.01);
    EXPECT_DOUBLE_EQ(out.duration, 1.0);
    EXPECT_DOUBLE_EQ(out.volume, 0.5025);  // the state's volume is −502.5 mL
    EXPECT_EQ(out.peakPressure, 8);
    EXPECT_EQ(out.peakFlow, 0.5);
    // The closing sample's step belongs to the new breath: 101 steps.
    EXPECT_NEAR(out.work, 101 * (10 * 0.5 / 1000 * 8) * Units::joulesPerCmH2OLitre, 1e-12);
}

TEST(BreathLog, ABreathWithoutFlowSamplesOfItsOwnStartsAtTheLastFlowTime) {
    Session s;
    s.breathe(0.5, -10, 101, 0.0);  // the log sees no flow at all
    s.breathe(-0.5, 8, 1, 0.0);
    ASSERT_EQ(s.log.entries().size(), 1u);
    EXPECT_EQ(s.log.entries()[0], (BreathEntry{Dir::breathIn, 0, 0, 0.5, 0, 0, 0}));

    s.breathe(-0.5, 8, 100);      // 2020 … 3010 ms
    s.breathe(0.5, -10, 1, 0.0);  // closes the breath out on a sample without flow
    s.breathe(0.5, -10, 100, 0.0);
    s.breathe(-0.5, 8, 1, 0.0);
    ASSERT_EQ(s.log.entries().size(), 3u);
    const BreathEntry& later = s.log.entries()[2];
    EXPECT_EQ(later.start, 3.01);  // the breath out's last flow sample
    EXPECT_EQ(later.duration, 0);
    EXPECT_EQ(later.work, 0);
}

TEST(BreathLog, WhenBothCountsMovedOnlyTheBreathInIsRecorded) {
    Session s;
    s.breathe(0.5, -10, 101);
    // The state finishes a breath in and a breath out before the log sees it again.
    for (double flow : {-0.5, 0.5}) {
        for (int i = 0; i < 101; ++i, s.time += 10) s.lung.update(flow, 5, s.time);
    }
    ASSERT_EQ(s.lung.numInhale(), 1);
    ASSERT_EQ(s.lung.numExhale(), 1);
    s.log.update(s.lung, 0.5, -10, s.time);
    ASSERT_EQ(s.log.entries().size(), 1u);
    EXPECT_EQ(s.log.entries()[0].direction, Dir::breathIn);

    // Both counters caught up: the skipped breath out is never recorded later.
    s.time += 10;
    s.breathe(0.5, -10, 5);
    EXPECT_EQ(s.log.entries().size(), 1u);
}

TEST(BreathLog, TimeStepsThatGoBackwardsOrAreNotNumbersAddNoWork) {
    const double stepOf10ms = 10 * 1.0 / 1000 * 10 * Units::joulesPerCmH2OLitre;
    const struct {
        std::vector<double> times;
        double work;
    } cases[] = {
        {{100}, 0},
        {{100, 110}, stepOf10ms},
        {{100, 50, 60}, stepOf10ms},  // backwards counts 0, then 10 ms from 50
        {{100, nan, 120}, 0},         // after a not-a-number time there is no valid step either
    };
    Session closer;  // a state that has counted one breath in, to close the log's open breath
    closer.breathe(0.5, -10, 101);
    closer.breathe(-0.5, 8, 1);
    for (const auto& c : cases) {
        BreathLog log;
        for (double time : c.times) log.update(LungState(), 1, 10, time);
        log.update(closer.lung, 0, 0, 5000);
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_DOUBLE_EQ(log.entries()[0].work, c.work) << c.times.size();
    }
}

TEST(BreathLog, SamplesThatAreNotNumbersLeaveThePeaksAndWorkFiniteSoTheListStaysStorable) {
    Session s;
    s.breathe(0.5, -10, 50);
    s.breathe(nan, -10, 1);
    s.breathe(0.5, nan, 1);
    s.breathe(0.5, -10, 50);
    s.breathe(-0.5, 8, 1);
    ASSERT_EQ(s.log.entries().size(), 1u);
    const BreathEntry& in = s.log.entries()[0];
    EXPECT_EQ(in.peakPressure, 10);
    EXPECT_EQ(in.peakFlow, 0.5);
    EXPECT_TRUE(std::isfinite(in.work));
    EXPECT_TRUE(BreathEntry::encode(s.log.entries()).has_value());
}

}  // namespace
}  // namespace ventaro
