/*
 * Feeds flow, pressure and time samples through update, by hand or from a SampleScript that spaces
 * them a fixed number of ms apart, and checks the breaths, volumes and peaks read back between
 * samples. Flow above zero is breathing in, below zero breathing out, and zero flow is a hold.
 * Flow in L/s times ms gives mL, so 0.5 L/s over 10 ms adds 5 mL, and the expected volumes rest on
 * that. The order of reads matters, because isInflection speaks only of the latest sample.
 */
#include "VentaroCore/LungState.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroCore/SampleScriptTestSupport.h"

namespace ventaro {
namespace lung_state_test {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

// Inside this namespace the name hides the global C library function nan, so a plain nan below
// means this value.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(LungState, AbsentOrNonFiniteInputsTakeTheDefaults) {
    for (const std::optional<double> missing :
         {std::optional<double>{}, std::optional(nan), std::optional(infinity)}) {
        const LungState lung(missing, missing, missing);
        EXPECT_EQ(lung.vitalCapacity(), 4000);
        EXPECT_EQ(lung.maxInspiratoryPressure(), 75);
        EXPECT_EQ(lung.maxExpiratoryPressure(), 75);
        // Two values follow from the vital capacity: the smallest breath that counts is 5 % of it
        // (200 of 4000 mL) and the starting offset is half of it (2000 mL).
        EXPECT_EQ(lung.minimumBreathVolume(), 200);
        EXPECT_EQ(lung.volumeOffset(), 2000);
        EXPECT_EQ(lung.minimumHoldTimeToFinishBreath(), 500);
        EXPECT_EQ(lung.startTime(), std::nullopt);
    }
    // A measured capacity scales both derived values: 3000 mL gives 150 mL and 1500 mL.
    const LungState measured(3000, 90, 110);
    EXPECT_EQ(measured.minimumBreathVolume(), 150);
    EXPECT_EQ(measured.volumeOffset(), 1500);
}

TEST(LungState, FirstUpdateAnchorsTimeAndCountsNothing) {
    LungState lung;
    // There is no earlier sample to measure a step from, so the flow of 0.5 L/s adds no volume yet
    // and time counts from 12'345.
    lung.update(0.5, -3, 12'345);
    EXPECT_EQ(lung.startTime(), 12'345);
    EXPECT_EQ(lung.time(), 0);
    EXPECT_EQ(lung.volumePerturbation(), 0);
    EXPECT_EQ(lung.numInhale(), 0);
    EXPECT_FALSE(lung.isInflection());
    lung.update(0.5, -3, 12'355);
    EXPECT_EQ(lung.time(), 10);
}

TEST(LungState, BreathEndsOnTheFirstSampleOfTheOtherDirection) {
    LungState lung;
    SampleScript script(10);
    script.constant(lung, 0.5, -5, 1000);  // 0 … 990 ms: 495 mL by the trapezoid rule
    EXPECT_FALSE(lung.isInflection());
    EXPECT_NEAR(lung.volumePerturbation(), 495, 1e-9);

    // The turn closes the breath at 495 mL without this step, and the offset takes it over: 2000 +
    // 495 = 2495. The new breath gets half a step of its own flow, -0.1 × 10 / 2 = -0.5 mL, not
    // the trapezoid across the turn, which would be +2 mL.
    script.sample(lung, -0.1, 2);
    EXPECT_TRUE(lung.isInflection());
    EXPECT_EQ(lung.numInhale(), 1);
    EXPECT_THAT(lung.inhaleVolumes(), ElementsAre(DoubleNear(495, 1e-9)));
    EXPECT_NEAR(lung.totalInhaleVolume(), 495, 1e-9);
    EXPECT_NEAR(lung.volumeOffset(), 2495, 1e-9);
    EXPECT_NEAR(lung.volumePerturbation(), -0.5, 1e-12);  // the new breath starts from this sample

    script.sample(lung, -0.1, 2);
    EXPECT_FALSE(lung.isInflection());
}

TEST(LungState, SmallBreathIsCarriedIntoTheNextOne) {
    LungState lung;
    SampleScript script(10);
    script.constant(lung, 0.5, -5, 310);  // 0 … 300 ms: 150 mL, below the 200 mL minimum
    EXPECT_NEAR(lung.volumePerturbation(), 150, 1e-9);
    // The step from 0.5 to -0.5 L/s averages to zero, so ten samples take off only 9 × 5 = 45 mL:
    // 150 - 45 = 105. The offset stays at 2000 because no breath was finished.
    script.constant(lung, -0.5, 5, 100);  // the first sample straddles the turn, then −5 mL each
    EXPECT_EQ(lung.numInhale(), 0);
    EXPECT_EQ(lung.numExhale(), 0);
    EXPECT_FALSE(lung.isInflection());
    EXPECT_NEAR(lung.volumePerturbation(), 105, 1e-9);
    EXPECT_NEAR(lung.volumeOffset(), 2000, 1e-9);
}

TEST(LungState, HoldEndsABreathOnceItLastsTheMinimumHoldTime) {
    LungState lung;
    SampleScript script(10);
    script.constant(lung, 0.5, -5, 610);  // 300 mL
    // The last of these samples is only 490 ms into the hold, one step short of the 500 ms
    // minimum, so nothing is counted yet.
    script.hold(lung, 500);               // hold begins at 610 ms; samples up to 1100 ms
    EXPECT_EQ(lung.pauseTime(), 610);
    EXPECT_EQ(lung.numInhale(), 0);
    EXPECT_EQ(lung.numMinorInhale(), 0);
    EXPECT_TRUE(lung.isHoldingAfterInhaling());

    script.hold(lung, 10);  // 1110 ms: 500 ms of hold
    EXPECT_TRUE(lung.isInflection());
    EXPECT_EQ(lung.numInhale(), 1);
    // The step into the hold still adds its trapezoid, (0.5 + 0) / 2 × 10 = 2.5 mL, on top of the
    // 300 mL.
    EXPECT_THAT(lung.inhaleVolumes(), ElementsAre(DoubleNear(302.5, 1e-9)));
    EXPECT_EQ(lung.numMinorInhale(), 1);
    // Ending the breath clears the memory of what came before the hold, which is why the longer
    // hold below cannot count it again.
    EXPECT_FALSE(lung.hasInhaledBeforeHold());
    EXPECT_FALSE(lung.isHoldingAfterInhaling());

    script.hold(lung, 1000);  // a longer hold counts nothing more
    EXPECT_EQ(lung.numInhale(), 1);
    EXPECT_EQ(lung.numMinorInhale(), 1);
}

TEST(LungState, ShortMinimumHoldTimeEndsABreathAtOnce) {
    LungState lung;
    lung.setMinimumHoldTimeToFinishBreath(10);
    SampleScript script(10);
    script.constant(lung, 0.5, -5, 610);
    // The first hold sample only marks the start at 610 ms, so even a 10 ms minimum needs a second
    // sample at 620 ms.
    script.hold(lung, 10);  // the hold starts
    EXPECT_EQ(lung.numInhale(), 0);
    script.hold(lung, 10);  // and has lasted 10 ms
    EXPECT_EQ(lung.numInhale(), 1);
}

TEST(LungState, HoldCountsEachDirectionBreathedBeforeItOnce) {
    LungState lung;
    SampleScript script(10);
    // Each movement is about 9 mL, far below 200 mL, so the change of direction ends no breath.
    // The hold starts at 200 ms and reaches 500 ms at 700 ms, where both directions are counted as
    // minor.
    script.constant(lung, 0.1, -1, 100).constant(lung, -0.1, 1, 100).hold(lung, 600);
    EXPECT_EQ(lung.numMinorInhale(), 1);
    EXPECT_EQ(lung.numMinorExhale(), 1);
    EXPECT_EQ(lung.numInhale() + lung.numExhale(), 0);  // both movements were too small to count
}

TEST(LungState, SineBreathingCountsBreathsVolumesAndPeaks) {
    LungState lung;
    SampleScript script(20);
    int inflections = 0;
    // Passes samples on and adds up the inflections. The flag holds for one sample only, so it has
    // to be read after every update and not once at the end.
    struct Counting {
        LungState& lung;
        int& inflections;
        void update(double flow, double pressure, double time) {
            lung.update(flow, pressure, time);
            inflections += lung.isInflection();
        }
    } counting{lung, inflections};
    script.sine(counting, 0.5, 20, 4000, 3 * 4000);

    // Each half wave of 0.5 L/s over 2000 ms holds 0.5 × 4000 / π mL.
    const double half = 0.5 * 4000 / std::numbers::pi;
    // Three periods make six half waves, and the first five are each closed by the turn that
    // follows.
    EXPECT_EQ(inflections, 5);  // the last breath out is still open
    EXPECT_EQ(lung.numInhale(), 3);
    EXPECT_EQ(lung.numExhale(), 2);
    // One breath in or out is half a ventilation: (3 + 2) / 2 = 2.5.
    EXPECT_EQ(lung.numVentilation(), 2.5);
    EXPECT_THAT(lung.inhaleVolumes(),
                ElementsAre(DoubleNear(half, 1), DoubleNear(half, 1), DoubleNear(half, 1)));
    EXPECT_THAT(lung.exhaleVolumes(), ElementsAre(DoubleNear(-half, 1), DoubleNear(-half, 1)));
    EXPECT_NEAR(lung.totalInhaleVolume(), 3 * half, 3);
    EXPECT_NEAR(lung.totalExhaleVolume(), 2 * half, 2);
    // Only finished breaths move the offset: three in and two out leave one half wave, about 637
    // mL, above 2000. The open breath out shows up in volumePerturbation instead.
    EXPECT_NEAR(lung.volumeOffset(), 2000 + half, 5);
    EXPECT_NEAR(lung.volumePerturbation(), -half, 1);
    EXPECT_NEAR(lung.peakFlowInspiratory(), 0.5, 1e-3);
    EXPECT_NEAR(lung.peakFlowExpiratory(), -0.5, 1e-3);
    EXPECT_NEAR(lung.peakPressureInspiratory(), -20, 1e-2);
    EXPECT_NEAR(lung.peakPressureExpiratory(), 20, 1e-2);
    EXPECT_EQ(lung.numMinorInhale() + lung.numMinorExhale(), 0);
}

TEST(LungState, PeaksStartAtZeroAndIgnoreNotANumber) {
    LungState lung;
    // Pressure peaks go by the sign of the pressure, not by the flow: 3 hPa while breathing in
    // still lands in the expiratory peak.
    lung.update(0.2, 3, 0);
    lung.update(nan, nan, 10);
    EXPECT_EQ(lung.peakFlowInspiratory(), 0.2);
    EXPECT_EQ(lung.peakFlowExpiratory(), 0);
    EXPECT_EQ(lung.peakPressureInspiratory(), 0);
    EXPECT_EQ(lung.peakPressureExpiratory(), 3);
}

TEST(LungState, NotANumberFlowDoesNotPoisonTheBreathVolume) {
    LungState lung;
    SampleScript script(10);
    script.constant(lung, 0.5, -5, 300);
    script.sample(lung, nan, -5);
    // A flow that is not a number must not pass for zero flow, which would start a hold.
    EXPECT_FALSE(lung.isHolding());
    script.constant(lung, 0.5, -5, 300);
    script.sample(lung, -0.5, 5);
    EXPECT_EQ(lung.numInhale(), 1);
    // The samples before and after the bad one give 29 steps of 5 mL each, 290 mL, and the gap
    // between them adds 5 mL more. Two whole steps across the gap would have made 300.
    EXPECT_THAT(lung.inhaleVolumes(), ElementsAre(DoubleNear(295, 1e-9)));  // the bad sample added nothing
    EXPECT_TRUE(std::isfinite(lung.volumePerturbation()));
}

TEST(LungState, SegmentPressuresFollowTheDirectionUntilReset) {
    LungState lung;
    lung.update(0.3, -4, 0);
    lung.update(0.3, -7, 10);
    lung.update(0.3, nan, 20);  // counted, but no extreme
    // Zero flow has no direction, so its pressure of 9 enters neither segment.
    lung.update(0, 9, 30);
    lung.update(-0.3, 6, 40);
    EXPECT_EQ(lung.inhaleSegmentValues(), (SegmentPressures{.lowest = -7, .highest = -4, .count = 3}));
    EXPECT_EQ(lung.exhaleSegmentValues(), (SegmentPressures{.lowest = 6, .highest = 6, .count = 1}));
    lung.resetSegmentPressureValues();
    EXPECT_TRUE(lung.inhaleSegmentValues().isEmpty());
    EXPECT_TRUE(lung.exhaleSegmentValues().isEmpty());
    // The empty extremes are the infinities facing the wrong way, so the first real pressure
    // replaces both.
    EXPECT_EQ(lung.inhaleSegmentValues().lowest, std::numeric_limits<double>::infinity());
    EXPECT_EQ(lung.exhaleSegmentValues().highest, -std::numeric_limits<double>::infinity());
}

TEST(LungState, PressureTargetsCompareWithTheStrengths) {
    const LungState lung(std::nullopt, 75, 75);
    EXPECT_TRUE(lung.isInspiratoryPressureAboveTarget(0.5, 40));
    // The limit is 0.5 × 75 = 37.5, and a pressure exactly on it is not above it.
    EXPECT_FALSE(lung.isInspiratoryPressureAboveTarget(0.5, 37.5));
    EXPECT_TRUE(lung.isInspiratoryPressureAboveTarget(-0.5, 40));  // the target's magnitude counts
    EXPECT_TRUE(lung.isExpiratoryPressureAboveTarget(0.5, 37.6));
    EXPECT_FALSE(lung.isExpiratoryPressureAboveTarget(0.5, 37.5));
}

}  // namespace
}  // namespace ventaro
