#include "VentaroBluetooth/ReadingTimeline.h"

#include <cmath>

#include <gtest/gtest.h>

namespace ventaro {
namespace reading_timeline_test {

// A date of these years: its doubles resolve about a tenth of a microsecond.
const Date start{700000000.0};
constexpr double resolution = 1e-6;

TEST(ReadingTimeline, SampleTimesCountPeriodsFromTheFirstArrival) {
    for (int period : {20, 50}) {
        ReadingTimeline timeline;
        // One reading, then a burst of four at once, then one late.
        const std::vector<double> arrivals = {0, 0.3, 0.3, 0.3, 0.3, 0.41};
        for (std::size_t i = 0; i < arrivals.size(); ++i) {
            const PressureReading reading =
                timeline.stamp(1000.0 + static_cast<double>(i), start + arrivals[i], period);
            EXPECT_NEAR(reading.timestamp - start, static_cast<double>(i) * period / 1000.0, resolution)
                << period << " #" << i;
            EXPECT_EQ(reading.received, start + arrivals[i]);
            EXPECT_EQ(reading.pressure, 1000.0 + static_cast<double>(i));
        }
    }
}

TEST(ReadingTimeline, RateNeedsTwentyReadingsAndCoversTheLastHundred) {
    ReadingTimeline timeline;
    Date now = start;
    for (int i = 0; i < 19; ++i) {
        timeline.stamp(1000, now, 50);
        now = now + 0.1;
    }
    EXPECT_EQ(timeline.measuredRate(), std::nullopt);
    timeline.stamp(1000, now, 50);
    ASSERT_TRUE(timeline.measuredRate());
    EXPECT_NEAR(*timeline.measuredRate(), 10.0, 1e-4);

    // 130 more readings 20 ms apart: the window then holds only these.
    for (int i = 0; i < 130; ++i) {
        now = now + 0.02;
        timeline.stamp(1000, now, 50);
    }
    EXPECT_NEAR(*timeline.measuredRate(), 50.0, 1e-3);
}

TEST(ReadingTimeline, ReadingsArrivingAtOneInstantLeaveTheRateAsItWas) {
    ReadingTimeline timeline;
    for (int i = 0; i < 20; ++i) timeline.stamp(1000, start, 20);
    EXPECT_EQ(timeline.measuredRate(), std::nullopt);

    Date now = start;
    for (int i = 0; i < 100; ++i) {
        now = now + 0.04;
        timeline.stamp(1000, now, 20);
    }
    EXPECT_NEAR(*timeline.measuredRate(), 25.0, 1e-3);
    // A burst fills the whole window with one instant: the last known rate stays.
    std::optional<double> before;
    for (int i = 0; i < 100; ++i) {
        before = timeline.measuredRate();
        timeline.stamp(1000, now, 20);
    }
    ASSERT_TRUE(before);
    EXPECT_TRUE(std::isfinite(*before));
    EXPECT_EQ(timeline.measuredRate(), before);
}

}  // namespace
}  // namespace ventaro
