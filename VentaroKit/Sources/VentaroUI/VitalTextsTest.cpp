// The live vitals line, the recovery recording and the SpO₂ lag switch.

#include <gtest/gtest.h>

#include "VentaroUI/LiveVitalsLine.h"
#include "VentaroUI/OxygenLagToggle.h"
#include "VentaroUI/RecoveryRecordingView.h"

namespace ventaro {
namespace {

TEST(LiveVitalsLine, ShowsNothingWithoutHeartRateAndOxygen) {
    // The low of 55 is given, but it does not make the line visible without a current reading.
    EXPECT_FALSE(LiveVitalsLine::make(std::nullopt, std::nullopt, 55).visible);
    const LiveVitalsLine all = LiveVitalsLine::make(72.4, 97, 55);
    EXPECT_TRUE(all.visible);
    EXPECT_EQ(all.heartRate, "72 bpm");
    EXPECT_EQ(all.lowest, "low 55");
    EXPECT_EQ(all.oxygen, "SpO₂ 97%");
    EXPECT_EQ(all.spokenValue, "72 bpm, oxygen 97%");
    // A missing heart rate also leaves the spoken text, together with its comma.
    const LiveVitalsLine oxygenOnly = LiveVitalsLine::make(std::nullopt, 96, std::nullopt);
    EXPECT_TRUE(oxygenOnly.heartRate.isEmpty());
    EXPECT_EQ(oxygenOnly.spokenValue, "oxygen 96%");
}

TEST(RecoveryRecordingView, RecordingThenRecordedThenNothing) {
    const RecoveryRecordingView running = RecoveryRecordingView::make(42.2, std::nullopt, 60);
    EXPECT_TRUE(running.recording);
    // The first argument is the time left, so the progress is (60 − 42.2) / 60 ≈ 0.2967. The text
    // rounds the 42.2 s up to 43.
    EXPECT_NEAR(running.progress, 0.2967, 1e-4);
    EXPECT_EQ(running.leftText, "0:43 left");
    // A time left of 0 differs from none at all: the bar is full and the text still shows.
    const RecoveryRecordingView full = RecoveryRecordingView::make(0, std::nullopt, 60);
    EXPECT_EQ(full.progress, 1);
    EXPECT_EQ(full.leftText, "0:00 left");
    const RecoveryRecordingView recorded = RecoveryRecordingView::make(std::nullopt, 60, 60);
    EXPECT_TRUE(recorded.recorded);
    EXPECT_EQ(recorded.recordedText, "Recovery recorded, 1:00 after the hold");
    // A recorded length of 0 counts as nothing recorded.
    const RecoveryRecordingView none = RecoveryRecordingView::make(std::nullopt, 0, 60);
    EXPECT_FALSE(none.recording || none.recorded);
}

// A total of 0 or less gives no usable share, so the bar is expected full. More time left than the
// total would give (60 − 90) / 60 = −0.5, and 0 is expected instead.
TEST(RecoveryRecordingView, ATotalOfZeroOrLessShowsAFullBar) {
    EXPECT_EQ(RecoveryRecordingView::make(10, std::nullopt, 0).progress, 1);
    EXPECT_EQ(RecoveryRecordingView::make(10, std::nullopt, -5).progress, 1);
    EXPECT_EQ(RecoveryRecordingView::make(90, std::nullopt, 60).progress, 0);
}

// Builds a 60 s hold whose oxygen starts at 98. The low lies lowAfter seconds past the end, which
// is the lag under test, and a drop of 5 makes it 93.
HeartRateInsights::Hold holdWithOxygenLow(std::int64_t number, double end, double lowAfter, double drop) {
    HeartRateInsights::Hold hold;
    hold.number = number;
    hold.start = end - 60;
    hold.end = end;
    hold.oxygenAtStart = 98;
    hold.lowestOxygen = VitalSample{end + lowAfter, 98 - drop};
    return hold;
}

TEST(OxygenLagToggle, ShownOnlyForALagAboveZero) {
    EXPECT_FALSE(OxygenLagToggle::make({}).visible);
    EXPECT_FALSE(OxygenLagToggle::make({holdWithOxygenLow(1, 100, 25, 1)}).visible);  // fell too little
    // The fall of 5 is large enough here, but the low comes right at the hold's end, so the lag is
    // 0.
    EXPECT_FALSE(OxygenLagToggle::make({holdWithOxygenLow(1, 100, 0, 5)}).visible);
    // The lag of 24.6 s is rounded to 25 in the title.
    const OxygenLagToggle one = OxygenLagToggle::make({holdWithOxygenLow(1, 100, 24.6, 5)});
    EXPECT_TRUE(one.visible);
    EXPECT_EQ(one.title, "Shift SpO₂ by the sensor lag (25 s)");
    EXPECT_EQ(one.caption, "Measured on 1 hold, from its end to the oxygen low.");
    // A second hold changes both the noun and the pronoun of the caption.
    const OxygenLagToggle two =
        OxygenLagToggle::make({holdWithOxygenLow(1, 100, 20, 5), holdWithOxygenLow(2, 300, 30, 6)});
    EXPECT_EQ(two.caption, "Measured on 2 holds, from their end to the oxygen low.");
}

}  // namespace
}  // namespace ventaro
