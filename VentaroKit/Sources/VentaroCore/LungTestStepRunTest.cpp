/*
 * Runs lung test steps on made-up breaths and checks when they advance, which peaks they keep and
 * how the time limit ends them. A Feeder sends samples 100 ms apart, so a flow of 0.5 L/s adds 50
 * mL a step, and seven samples from the start make six steps or 300 mL, enough to pass the 200 mL
 * threshold. A zero flow or a turn then ends the breath.
 */
#include "VentaroCore/LungTestStepRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ventaro {
namespace {

using Direction = BreathTracker::Direction;

// Feeds samples 100 ms apart, starting at `time`; returns the time of the next sample.
struct Feeder {
    // Held by reference, so the test reads its own run between calls; the run must outlive the
    // feeder.
    LungTestStepRun& run;
    double time = 0;

    Feeder& flow(double flow, int count = 1, double pressure = 0) {
        for (int i = 0; i < count; ++i) {
            // The run takes its clock from the second argument, in ms, and reads only flow and
            // pressure from the sample.
            run.update(BreathSample::make(time / 1000, pressure, flow), time);
            time += 100;
        }
        // Returning the feeder lets calls be chained while time runs on.
        return *this;
    }
};

double signOf(Direction direction) {
    return direction == Direction::inspiratory ? 1 : -1;
}

TEST(LungTestStepRun, EveryStepAdvancesOnlyOnItsOwnTwoBreaths) {
    for (LungTestStep step : allLungTestSteps) {
        SCOPED_TRACE(title(step));
        LungTestStepRun run(step);
        Feeder feed{run};
        const double prepare = signOf(breaths(step)[0].direction) * 0.5;
        // The measured breath goes the opposite way to the preparing one in every step.
        const double measure = -prepare;

        // 300 mL the wrong way, then stopping, only ends a breath in the wrong direction.
        feed.flow(measure, 7).flow(0);
        EXPECT_EQ(run.breathIndex(), 0);
        feed.flow(prepare, 7).flow(0);
        EXPECT_EQ(run.breathIndex(), 1);
        EXPECT_EQ(run.instruction(), breaths(step)[1].instruction);
        // Eight samples the wrong way fill 0 to 700 ms and seven preparing ones 800 to 1400, so
        // the stop that ends the preparing breath is at 1500.
        EXPECT_EQ(run.measuredStart(), 1500.0);
        feed.flow(measure, 7).flow(0);
        EXPECT_TRUE(run.isDone());
        EXPECT_EQ(run.instruction(), breaths(step)[1].instruction);
        EXPECT_DOUBLE_EQ(run.duration(), 2300);
    }
}

TEST(LungTestStepRun, BreathOutStrengthKeepsThePeaksOfTheMeasuredBreath) {
    LungTestStepRun run(LungTestStep::breathOutStrength);
    EXPECT_EQ(run.instruction(), "Breathe in slowly to fill your lungs");
    Feeder feed{run};
    // Preparing breath in of 300 mL, with pressures that must not count.
    feed.flow(0.5, 7, -40);
    // This sample ends the preparing breath, so its 50 hPa must not show up as the peak of 30
    // expected below.
    feed.flow(0, 1, 50);
    ASSERT_EQ(run.breathIndex(), 1);
    EXPECT_EQ(run.instruction(), "Breathe out with full power");

    // Breathing out 265 mL with a pressure peak of 30 hPa, then stopping.
    feed.flow(-0.5, 1, 10).flow(-0.9, 1, 30).flow(-0.5, 1, 20).flow(-0.5, 2, 12);
    EXPECT_FALSE(run.isDone());
    feed.flow(0, 1, 5);
    EXPECT_TRUE(run.isDone());
    EXPECT_EQ(run.peakExpiratoryPressure(), 30);
    EXPECT_EQ(run.peakExpiratoryFlow(), -0.9);
    // The steps are 25 + 70 + 70 + 50 + 50 = 265 mL; the step back to zero flow is not part of the
    // peak.
    EXPECT_DOUBLE_EQ(run.peakExpiratoryVolume(), -265);
    EXPECT_EQ(run.peakInspiratoryPressure(), 0);
    EXPECT_EQ(run.peakInspiratoryFlow(), 0);

    // A done run ignores further samples.
    const double duration = run.duration();
    feed.flow(-3, 5, 99);
    EXPECT_EQ(run.peakExpiratoryPressure(), 30);
    EXPECT_EQ(run.duration(), duration);
    EXPECT_EQ(run.breathIndex(), 2);
}

TEST(LungTestStepRun, FlowStraightFromInToOutStartsTheMeasuredBreath) {
    LungTestStepRun run(LungTestStep::breathOutStrength);
    Feeder feed{run};
    feed.flow(0.5, 7);
    EXPECT_EQ(run.breathIndex(), 0);
    // No stop is needed between the breaths: the turn itself ends the breath in, at 700 ms.
    feed.flow(-0.5);
    EXPECT_EQ(run.breathIndex(), 1);
    EXPECT_EQ(run.measuredStart(), 700.0);
}

TEST(LungTestStepRun, BreathInStrengthKeepsTheLowestPressureAndHighestFlow) {
    LungTestStepRun run(LungTestStep::breathInStrength);
    Feeder feed{run};
    feed.flow(-0.5, 7, 20).flow(0);
    ASSERT_EQ(run.breathIndex(), 1);
    feed.flow(1.5, 1, -60).flow(2.5, 1, -95).flow(1.0, 3, -70).flow(0);
    EXPECT_TRUE(run.isDone());
    EXPECT_EQ(run.peakInspiratoryPressure(), -95);
    EXPECT_EQ(run.peakInspiratoryFlow(), 2.5);
    // The 20 hPa of the preparing breath out left no trace in the expiratory peak.
    EXPECT_EQ(run.peakExpiratoryPressure(), 0);
    EXPECT_EQ(run.peakExpiratoryVolume(), 0);
}

TEST(LungTestStepRun, SmallPreparingBreathDoesNotAdvance) {
    LungTestStepRun run(LungTestStep::breathOutStrength);
    Feeder feed{run};
    feed.flow(0.5, 4);  // 150 mL in
    // The breath out is large enough but goes the wrong way, and the second breath in reaches only
    // 25 + 50 + 50 = 125 mL before the stop, so neither advances the run.
    feed.flow(-0.5, 10).flow(0).flow(0.5, 3).flow(0);
    EXPECT_EQ(run.breathIndex(), 0);
    EXPECT_EQ(run.instruction(), "Breathe in slowly to fill your lungs");
    EXPECT_EQ(run.peakExpiratoryVolume(), 0);
}

TEST(LungTestStepRun, CapacityBreathIsCutOffAfterSevenSeconds) {
    LungTestStepRun run(LungTestStep::lungCapacity);
    EXPECT_EQ(run.remaining(), 7.0);
    Feeder feed{run};
    feed.flow(0.5, 7).flow(0);
    ASSERT_EQ(run.breathIndex(), 1);
    const double start = *run.measuredStart();
    // The full time still remains, because the start and the last sample are the same moment.
    EXPECT_EQ(run.remaining(), 7.0);

    feed.flow(-0.5, 35);  // 3.5 s of breathing out
    EXPECT_DOUBLE_EQ(*run.remaining(), 3.5);
    feed.flow(-0.5, 34);
    EXPECT_FALSE(run.isDone());
    EXPECT_NEAR(*run.remaining(), 0.1, 1e-9);
    // This sample is at 7700 ms, exactly 7000 after the start at 700, and reaching the limit is
    // enough to end the step.
    feed.flow(-0.5);
    EXPECT_EQ(run.lastTime() - start, 7000);
    EXPECT_TRUE(run.isDone());
    EXPECT_EQ(run.remaining(), 0.0);
    // Seventy samples: 25 mL for the step out of the stop, then 69 × 50 mL.
    EXPECT_DOUBLE_EQ(run.peakExpiratoryVolume(), -3475);
}

TEST(LungTestStepRun, RemainingIsOnlyForTheCapacityStep) {
    for (LungTestStep step : {LungTestStep::breathOutStrength, LungTestStep::breathInStrength}) {
        LungTestStepRun run(step);
        // Three alternating stretches bring both steps to their measured breath, whichever
        // direction prepares it.
        Feeder{run}.flow(0.5, 7).flow(-0.5, 7).flow(0.5, 7);
        EXPECT_EQ(run.remaining(), std::nullopt) << title(step);
    }
}

TEST(LungTestStepRun, FirstSampleStartsTheClock) {
    LungTestStepRun run(LungTestStep::breathInStrength);
    EXPECT_EQ(run.startTime(), std::nullopt);
    // The clock starts at the first sample's time, not at zero: 4000 - 2500 = 1500.
    run.update(BreathSample::make(0, 0, 0), 2500);
    EXPECT_EQ(run.startTime(), 2500.0);
    EXPECT_EQ(run.duration(), 0);
    run.update(BreathSample::make(0, 0, 0), 4000);
    EXPECT_EQ(run.duration(), 1500);
}

TEST(LungTestStepRun, LiveValueShowsThePeakOfTheRunningStep) {
    LungTestStepRun out(LungTestStep::breathOutStrength);
    EXPECT_EQ(out.liveValue(), "Peak 0 cmH₂O");
    Feeder{out}.flow(0.5, 7, -40).flow(0).flow(-0.9, 2, 98.06);
    // The value is converted for display: 98.06 hPa is about 100 cmH₂O, and 80 hPa below is about
    // 81.6, shown as 82.
    EXPECT_EQ(out.liveValue(), "Peak 100 cmH₂O");

    LungTestStepRun in(LungTestStep::breathInStrength);
    Feeder{in}.flow(-0.5, 7, 20).flow(0).flow(1.5, 2, -80);
    EXPECT_EQ(in.liveValue(), "Peak 82 cmH₂O");

    LungTestStepRun capacity(LungTestStep::lungCapacity);
    EXPECT_EQ(capacity.liveValue(), "0.00 L");
    Feeder{capacity}.flow(0.5, 7).flow(0).flow(-0.5, 35);
    // 25 mL, then 34 steps of 50 mL.
    EXPECT_DOUBLE_EQ(capacity.peakExpiratoryVolume(), -1725);
    EXPECT_EQ(capacity.liveValue(), "1.73 L");
}

}  // namespace
}  // namespace ventaro
