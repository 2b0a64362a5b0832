/*
 * Takes the controller through breathe-up, final breath, hold and recovery by waiting on the
 * fixture's clock and sending oximeter readings between the waits. A test normally begins with
 * startTest, and reachHold then carries it over the 5 s final breath. Phases and displayed times
 * move on ticks of 0.1 s, so several waits end between two ticks to tell the last tick's value
 * from the clock's. Results are checked on the hold's clock, where a reading taken before the hold
 * has a negative time.
 */
#include <vector>

#include <gtest/gtest.h>

#include "VentaroSessions/ApneaTestController.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace apnea_test_controller_test {

using namespace fixtures;
using Phase = ApneaTestController::Phase;

class ApneaTestControllerTest : public TrainingControllerFixture {
protected:
    // Started with the given breathe-up and, when connected, the oximeter.
    void startTest(double breatheUpSeconds, bool withOximeter = true) {
        // The oximeter has to be connected and set before start; a test without one must still
        // run.
        if (withOximeter) {
            connectOximeter();
            controller.setOximeter(oximeter.get());
        }
        // Set before start because the length decides the first phase: 0 goes straight to the
        // final breath, anything longer to the breathe-up.
        controller.setBreatheUpSeconds(breatheUpSeconds);
        controller.start();
    }
    // Without a breathe-up the hold begins at the tick at 5 s.
    void reachHold() {
        wait(5.0);
        // A failed ASSERT here returns only from this helper; the calling test is marked as failed
        // but still runs on.
        ASSERT_EQ(controller.phase(), Phase::hold);
    }

    // Held by the derived class, so it is destroyed before the members of the base fixture; the
    // controller needs its clock to outlive it.
    ApneaTestController controller{clock};
};

// Before a test the derived results are absent rather than 0, so no reading can't be mistaken for
// a value; only secondsLeft answers 0.
TEST_F(ApneaTestControllerTest, ANewTestIsReady) {
    EXPECT_EQ(controller.phase(), Phase::ready);
    EXPECT_EQ(controller.breatheUpSeconds(), 120);
    EXPECT_EQ(controller.secondsLeft(), 0);
    EXPECT_FALSE(controller.recoverySecondsRecorded());
    EXPECT_FALSE(controller.heartRateTrace());
    EXPECT_FALSE(controller.lowestHoldHeartRate());
}

TEST_F(ApneaTestControllerTest, WithoutABreatheUpTheTestStartsWithTheFinalBreath) {
    startTest(0);
    EXPECT_EQ(controller.phase(), Phase::finalBreath);
    // Exactly 5, since no tick has moved the phase time yet.
    EXPECT_EQ(controller.secondsLeft(), 5);
}

TEST_F(ApneaTestControllerTest, TheFinalBreathFollowsTheBreatheUpAtTheFirstTickAtItsEnd) {
    startTest(60);
    EXPECT_EQ(controller.phase(), Phase::breatheUp);
    // The last tick was at 59.9 s, so 0.1 s is shown as left although only 0.05 s remains on the
    // clock. The next 0.05 s brings the tick at 60 s, which changes the phase.
    wait(59.95);
    EXPECT_EQ(controller.phase(), Phase::breatheUp);
    EXPECT_NEAR(controller.secondsLeft(), 0.1, 1e-6);
    wait(0.05);
    EXPECT_EQ(controller.phase(), Phase::finalBreath);
    EXPECT_EQ(controller.phaseTime(), 0);
}

TEST_F(ApneaTestControllerTest, TheBreatheUpInstructionFollowsATwelveSecondCycle) {
    struct Case {
        double at;
        const char* instruction;
    };
    startTest(120);
    double now = 0;
    // The times count from the start of the breathe-up, and each wait covers the difference to the
    // case before. 12.0 wraps to 0 in the cycle and breathes in again; 16.5 is 4.5 s into the
    // second cycle, past the 4 s of breathing in.
    for (const Case& c : std::vector<Case>{{0, "Breathe in"},
                                           {3.9, "Breathe in"},
                                           {4.0, "Breathe out slowly"},
                                           {11.9, "Breathe out slowly"},
                                           {12.0, "Breathe in"},
                                           {16.5, "Breathe out slowly"}}) {
        SCOPED_TRACE(c.at);
        wait(c.at - now);
        now = c.at;
        EXPECT_NEAR(controller.phaseTime(), c.at, 1e-6);
        EXPECT_EQ(controller.breatheUpInstruction(), c.instruction);
    }
}

TEST_F(ApneaTestControllerTest, SkippingTheBreatheUpGoesToTheFinalBreathOnlyFromTheBreatheUp) {
    // Ignored while ready: a skip must not start a test.
    controller.skipToFinalBreath();
    EXPECT_EQ(controller.phase(), Phase::ready);
    startTest(120);
    wait(10);
    controller.skipToFinalBreath();
    EXPECT_EQ(controller.phase(), Phase::finalBreath);
    EXPECT_EQ(controller.phaseTime(), 0);
    // The skip at 10 s starts a full final breath, so the hold still comes 5 s later.
    reachHold();
    controller.skipToFinalBreath();
    EXPECT_EQ(controller.phase(), Phase::hold);
}

TEST_F(ApneaTestControllerTest, TheFinalBreathCountsDownAndTheHoldBeginsOnTheTick) {
    startTest(0);
    const Date started = clock.now();
    wait(2.5);
    EXPECT_NEAR(controller.secondsLeft(), 2.5, 1e-6);
    // At 4.95 s the last tick was at 4.9 s, which leaves 0.1 s and no hold yet.
    wait(2.45);
    EXPECT_EQ(controller.phase(), Phase::finalBreath);
    EXPECT_NEAR(controller.secondsLeft(), 0.1, 1e-6);
    EXPECT_FALSE(controller.holdStart());
    wait(0.07);  // the tick at 5 s
    EXPECT_EQ(controller.phase(), Phase::hold);
    ASSERT_TRUE(controller.holdStart());
    EXPECT_NEAR(*controller.holdStart() - started, 5, 1e-6);
    EXPECT_EQ(controller.secondsLeft(), 0);
    // The clock is now 8.05 s after the start. The hold began at 5 s and the last tick was at 8.0
    // s, so the hold time reads 3.0 and not 3.05.
    wait(3.03);
    EXPECT_NEAR(controller.holdTime(), 3.0, 1e-6);
    EXPECT_EQ(controller.secondsLeft(), 0);
}

TEST_F(ApneaTestControllerTest, OnlyTheFirstContractionOfTheHoldIsMarked) {
    startTest(0);
    // A contraction belongs to the hold, so a mark in the final breath is ignored.
    controller.markContraction();
    EXPECT_FALSE(controller.firstContraction());
    reachHold();
    wait(30);
    controller.markContraction();
    wait(10);
    // This mark at 40 s must not replace the one at 30 s.
    controller.markContraction();
    ASSERT_TRUE(controller.firstContraction());
    EXPECT_NEAR(*controller.firstContraction(), 30, 1e-6);
}

TEST_F(ApneaTestControllerTest, StopBeforeTheHoldCancelsAndKeepsTheBreatheUpLength) {
    startTest(90);
    wait(3);
    sendPulse(70);
    EXPECT_EQ(controller.readingCount(), 1);
    // Still in the breathe-up, so this acts as a cancel: readings and times go, the chosen length
    // of 90 s stays.
    controller.stop();
    EXPECT_EQ(controller.phase(), Phase::ready);
    EXPECT_EQ(controller.readingCount(), 0);
    EXPECT_EQ(controller.phaseTime(), 0);
    EXPECT_FALSE(controller.currentHeartRate());
    EXPECT_EQ(controller.breatheUpSeconds(), 90);
    wait(1);  // the tick is gone
    EXPECT_EQ(controller.phaseTime(), 0);
    sendPulse(72);  // the callback is gone
    EXPECT_EQ(controller.readingCount(), 0);
}

TEST_F(ApneaTestControllerTest, StopInTheHoldRecordsSixtySecondsOfRecovery) {
    startTest(0);
    reachHold();
    // Ends 0.04 s after a tick, so that stop has to take the hold time from the clock.
    wait(90.04);
    controller.stop();
    EXPECT_EQ(controller.phase(), Phase::finished);
    EXPECT_NEAR(controller.holdTime(), 90.04, 1e-6);  // not the last tick's 90.0
    EXPECT_EQ(controller.recoverySecondsLeft(), 60);
    // The recovery has its own tick of 0.25 s, and one of them leaves 59.75 s.
    wait(0.25);
    ASSERT_TRUE(controller.recoverySecondsLeft());
    EXPECT_NEAR(*controller.recoverySecondsLeft(), 59.75, 1e-6);
    wait(30);
    sendPulse(80);
    EXPECT_EQ(controller.readingCount(), 1);
    // 0.25 + 30 + 29.5 makes 59.75 s of recovery, one tick before its end.
    wait(29.5);
    ASSERT_TRUE(controller.recoverySecondsLeft());
    EXPECT_NEAR(*controller.recoverySecondsLeft(), 0.25, 1e-6);
    wait(0.5);  // the tick at 60 s, or the next one when rounding leaves a trace of time
    EXPECT_FALSE(controller.recoverySecondsLeft());
    sendPulse(81);  // the recording is over
    EXPECT_EQ(controller.readingCount(), 1);
    EXPECT_EQ(controller.phase(), Phase::finished);
}

TEST_F(ApneaTestControllerTest, TracesRunOnTheHoldsClock) {
    // 20 s of breathe-up and 5 s of final breath put the start of the hold at 25 s, so the reading
    // at 15 s lies at -10 on the hold's clock.
    startTest(20);
    wait(15);
    sendPulse(72, 98, 40);  // 10 s before the hold
    wait(10);
    ASSERT_EQ(controller.phase(), Phase::hold);
    wait(60);
    sendPulse(58, 95, 30);
    wait(30);
    controller.stop();
    // The hold lasted 90 s, so this reading lies at 110 on the hold's clock and gives 110 - 90 =
    // 20 s of recorded recovery.
    wait(20);
    sendPulse(90, 91, 50);

    const std::optional<VitalTrace> heartRate = controller.heartRateTrace();
    ASSERT_TRUE(heartRate);
    const std::vector<VitalSample>& pulse = heartRate->samples();
    ASSERT_EQ(pulse.size(), 3u);
    EXPECT_NEAR(pulse[0].time, -10, 1e-6);
    EXPECT_NEAR(pulse[1].time, 60, 1e-6);
    EXPECT_NEAR(pulse[2].time, 110, 1e-6);
    EXPECT_EQ(pulse[2].value, 90);
    ASSERT_TRUE(controller.oxygenTrace());
    EXPECT_EQ(controller.oxygenTrace()->samples().size(), 3u);
    ASSERT_TRUE(controller.perfusionTrace());
    EXPECT_EQ(controller.perfusionTrace()->samples().size(), 3u);
    EXPECT_EQ(controller.lowestHoldHeartRate(), 58);
    ASSERT_TRUE(controller.recoverySecondsRecorded());
    EXPECT_NEAR(*controller.recoverySecondsRecorded(), 20, 1e-6);

    // A hold of 90 s after a breathe-up of 20 s and a final breath of 5 s, with the last reading
    // at 110 s.
    const std::vector<SessionPhase> expected = SessionPhase::apnea(90, 20, 5, 110);
    const std::vector<SessionPhase> phases = controller.phases();
    ASSERT_EQ(phases.size(), expected.size());
    for (std::size_t i = 0; i < phases.size(); ++i) {
        EXPECT_NEAR(phases[i].start, expected[i].start, 1e-6);
        EXPECT_NEAR(phases[i].end, expected[i].end, 1e-6);
    }
}

TEST_F(ApneaTestControllerTest, RecoveryRecordedIsNeverNegative) {
    startTest(0);
    reachHold();
    wait(20);
    // The last reading comes at 20 s and the hold ends at 40 s. The difference of -20 must be
    // given as 0, since there is a reading but none after the hold.
    sendPulse(60);
    wait(20);
    oximeter->disconnect();
    // Posted work is run before stop, which starts a recovery recording only with a connected
    // oximeter.
    clock.runPosted();
    controller.stop();
    EXPECT_FALSE(controller.recoverySecondsLeft());  // not connected: no recovery recording
    EXPECT_EQ(controller.recoverySecondsRecorded(), 0);
}

TEST_F(ApneaTestControllerTest, WithoutAnOximeterTheTestRunsOnTimeAlone) {
    startTest(0, false);
    reachHold();
    wait(40);
    controller.stop();
    EXPECT_EQ(controller.phase(), Phase::finished);
    EXPECT_FALSE(controller.recoverySecondsLeft());
    EXPECT_FALSE(controller.heartRateTrace());
    EXPECT_FALSE(controller.oxygenTrace());
    EXPECT_FALSE(controller.lowestHoldHeartRate());
    // Absent, not 0, because there were no readings at all.
    EXPECT_FALSE(controller.recoverySecondsRecorded());
    EXPECT_EQ(controller.phases(), SessionPhase::apnea(40, 0, 5, std::nullopt));
}

TEST_F(ApneaTestControllerTest, ReadingsOutsideTheTestAreNotRecorded) {
    connectOximeter();
    controller.setOximeter(oximeter.get());
    sendPulse(70);  // before start
    EXPECT_EQ(controller.readingCount(), 0);
    EXPECT_FALSE(controller.currentHeartRate());
    controller.setBreatheUpSeconds(0);
    controller.start();
    // One message with three values counts as one reading. The perfusion is sent in tenths, so 33
    // becomes 3.3.
    sendPulse(71, 97, 33);
    EXPECT_EQ(controller.readingCount(), 1);
    EXPECT_EQ(controller.currentHeartRate(), 71);
    EXPECT_EQ(controller.currentOxygen(), 97);
    EXPECT_NEAR(*controller.currentPerfusion(), 3.3, 1e-9);
    controller.cancel();
    EXPECT_FALSE(controller.currentOxygen());
    // A cancelled test is ready again and takes no more readings until the next start.
    sendPulse(72);
    EXPECT_EQ(controller.readingCount(), 0);
}

TEST_F(ApneaTestControllerTest, CancelDuringTheRecoveryEndsIt) {
    startTest(0);
    reachHold();
    wait(10);
    controller.stop();
    // Makes sure the recovery is running, as the cancel below would otherwise prove nothing about
    // it.
    ASSERT_TRUE(controller.recoverySecondsLeft());
    controller.cancel();
    EXPECT_EQ(controller.phase(), Phase::ready);
    EXPECT_FALSE(controller.recoverySecondsLeft());
    EXPECT_FALSE(controller.holdStart());
    EXPECT_EQ(controller.holdTime(), 0);
    // The phases are never an empty list here, even with the hold forgotten, so emptiness does not
    // tell that no test ran.
    EXPECT_FALSE(controller.phases().empty());
}

}  // namespace
}  // namespace ventaro
