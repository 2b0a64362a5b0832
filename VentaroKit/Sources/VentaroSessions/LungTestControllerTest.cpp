#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "VentaroCore/FlowModel.h"
#include "VentaroCore/Zeroing.h"
#include "VentaroSessions/LungTestController.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace lung_test_controller_test {

using namespace fixtures;
using Phase = LungTestController::Phase;
using Step = LungTestStep;

constexpr double effort = 20;  // hPa from the ambient pressure while breathing

class LungTestControllerTest : public TrainingControllerFixture {
protected:
    LungTestControllerTest() { connectTrainer(); }

    // The breath that prepares the step, then the measured one, for the given number of readings.
    static double preparing(Step step) { return step == Step::breathInStrength ? ambient + effort : ambient - effort; }
    static double measured(Step step) { return step == Step::breathInStrength ? ambient - effort : ambient + effort; }

    // Zeroes, breathes both breaths and returns to the ambient pressure, which ends the step.
    void runStep(int preparingReadings = 50, int measuredReadings = 100) {
        const Step step = *controller.currentStep();
        controller.startStep();
        ASSERT_EQ(controller.phase(), Phase::zeroing(step));
        zero();
        ASSERT_EQ(controller.phase(), Phase::running(step));
        send(preparing(step), preparingReadings);
        send(measured(step), measuredReadings);
        send(ambient);
    }
    void waitForReconnection() {
        wait(2.5);
        clock.runPosted();
        ASSERT_TRUE(trainer->isStreaming());
    }
    // Breath-out strength measuring its preparing breath; the clock then moves to a whole second,
    // so that pause lengths come out exact.
    void runningFirstStep() {
        controller.startStep();
        zero();
        send(preparing(Step::breathOutStrength), 10);
        ASSERT_EQ(controller.phase(), Phase::running(Step::breathOutStrength));
        const double now = clock.now().secondsSinceReference;
        wait(std::ceil(now - 1e-6) - now);
    }
    // The flow the step's model gives for a pressure, with the zero the scripted trainer settles on.
    double flowFor(DialSetting dial, double pressure) const {
        Zeroing zeroing = Zeroing::forSession();
        std::optional<Zeroing::Result> found;
        for (int i = 0; i < 10; ++i) found = zeroing.push(ambient);
        return FlowModel(trainer->protocolVersion(), trainer->deviceName(), found->zero, std::move(dial))
            .flow(pressure);
    }

    LungTestController controller{clock, *trainer};
};

TEST_F(LungTestControllerTest, ANewTestWaitsForTheFirstDials) {
    EXPECT_EQ(controller.phase(), Phase::setDial(Step::breathOutStrength));
    EXPECT_EQ(controller.currentStep(), Step::breathOutStrength);
    EXPECT_FALSE(controller.isPaused());
    EXPECT_FALSE(controller.canPause());
    EXPECT_FALSE(controller.run());
    EXPECT_FALSE(controller.result());
    EXPECT_FALSE(controller.finishedAt());
    EXPECT_NE(Phase::setDial(Step::breathOutStrength), Phase::zeroing(Step::breathOutStrength));
    EXPECT_NE(Phase::setDial(Step::breathOutStrength), Phase::setDial(Step::breathInStrength));
}

TEST_F(LungTestControllerTest, AStepStartsOnlyFromItsDialsWhileTheTrainerStreams) {
    trainer->disconnect();
    clock.runPosted();
    ASSERT_FALSE(trainer->isStreaming());
    controller.startStep();
    EXPECT_EQ(controller.phase(), Phase::setDial(Step::breathOutStrength));
    EXPECT_FALSE(controller.run());

    connectTrainer();
    controller.startStep();
    EXPECT_EQ(controller.phase(), Phase::zeroing(Step::breathOutStrength));
    send(ambient, 5);
    controller.startStep();  // the zeroing goes on rather than starting over
    send(ambient, 5);
    EXPECT_EQ(controller.phase(), Phase::running(Step::breathOutStrength));
    ASSERT_TRUE(controller.run());
    EXPECT_FALSE(controller.run()->startTime());  // the step's time starts after the zeroing
    send(ambient);
    EXPECT_EQ(controller.run()->startTime(), 20);
}

TEST_F(LungTestControllerTest, ThreeStepsGiveTheResult) {
    runStep(50, 100);
    EXPECT_EQ(controller.phase(), Phase::setDial(Step::breathInStrength));
    EXPECT_EQ(controller.run()->breathIndex(), 2);  // kept until the next step starts
    runStep(40, 60);
    EXPECT_EQ(controller.phase(), Phase::setDial(Step::lungCapacity));
    EXPECT_FALSE(controller.finishedAt());
    const Date end = clock.now() + (10 + 50 + 150 + 1) * period;
    runStep(50, 150);
    EXPECT_EQ(controller.phase(), Phase::finished());
    EXPECT_FALSE(controller.currentStep());
    ASSERT_TRUE(controller.finishedAt());
    EXPECT_NEAR(*controller.finishedAt() - end, 0, 1e-6);
    EXPECT_FALSE(controller.zeroWasUnstable());
    ASSERT_TRUE(controller.result());
    const LungTestResult& result = *controller.result();

    // Each step's time runs from its first reading after the zeroing to its last.
    EXPECT_NEAR(result.totalTime, (150 + 100 + 200) * period, 1e-9);
    // The step's own dials: A/6 breathing out, F/1 breathing in, A/1 for the capacity.
    const double breathOutFlow = flowFor({"A", "6"}, ambient + effort);
    const double breathInFlow = flowFor({"F", "1"}, ambient - effort);
    const double capacityFlow = flowFor({"A", "1"}, ambient + effort);
    EXPECT_NE(breathOutFlow, capacityFlow);
    EXPECT_NEAR(controller.completed().at(Step::breathOutStrength).peakExpiratoryFlow(), breathOutFlow, 1e-9);
    EXPECT_NEAR(result.peakInspiratoryFlow, breathInFlow, 1e-9);
    EXPECT_NEAR(result.peakExpiratoryFlow, std::fabs(capacityFlow), 1e-9);
    EXPECT_NEAR(result.maxInspiratoryPressure, effort, 1e-6);
    EXPECT_NEAR(result.maxExpiratoryPressure, effort, 1e-6);
    // The breath out starts halfway through its first 20 ms step: 149.5 steps of flow, mL to L.
    EXPECT_NEAR(result.vitalCapacity, std::fabs(capacityFlow) * 149.5 * 20 / 1000, 1e-9);
}

TEST_F(LungTestControllerTest, TheCapacityBreathIsCutOffAfterSevenSeconds) {
    runStep();
    runStep();
    controller.startStep();
    zero();
    send(preparing(Step::lungCapacity), 50);
    send(measured(Step::lungCapacity), 350);  // 7 s after its first reading
    EXPECT_EQ(controller.phase(), Phase::running(Step::lungCapacity));
    send(measured(Step::lungCapacity));
    EXPECT_EQ(controller.phase(), Phase::finished());
    EXPECT_TRUE(controller.result());
}

TEST_F(LungTestControllerTest, AUserPauseOfThirtySecondsOrMoreZeroesAgain) {
    struct Case {
        double seconds;
        bool rezeroes;
    };
    for (const Case& c : std::vector<Case>{{29.9, false}, {30, true}, {45, true}}) {
        SCOPED_TRACE(c.seconds);
        controller.restart();
        runningFirstStep();
        const LungTestStepRun before = *controller.run();
        const std::size_t tracePoints = controller.trace().points().size();
        controller.togglePause();
        EXPECT_EQ(controller.pauseReason(), SessionPause::byUser);
        EXPECT_FALSE(controller.canPause());
        wait(c.seconds - 5 * period);
        send(preparing(Step::breathOutStrength), 5);  // dropped
        EXPECT_EQ(controller.run()->lastTime(), before.lastTime());
        EXPECT_EQ(controller.trace().points().size(), tracePoints);

        controller.togglePause();
        EXPECT_FALSE(controller.isPaused());
        if (c.rezeroes) {
            EXPECT_EQ(controller.phase(), Phase::zeroing(Step::breathOutStrength));
            send(ambient + 3, 9);
            EXPECT_EQ(controller.phase(), Phase::zeroing(Step::breathOutStrength));
            send(ambient + 3);
        }
        EXPECT_EQ(controller.phase(), Phase::running(Step::breathOutStrength));
        send(preparing(Step::breathOutStrength) + (c.rezeroes ? 3 : 0));
        // The step's time goes on where it stopped, one reading later.
        EXPECT_NEAR(controller.run()->lastTime(), before.lastTime() + 20, 1e-6);
        EXPECT_EQ(controller.run()->startTime(), before.startTime());
    }
}

TEST_F(LungTestControllerTest, ALostTrainerPausesUntilItIsBackAndTheUserResumes) {
    runningFirstStep();
    const double lastTime = controller.run()->lastTime();
    dropTrainer();
    EXPECT_EQ(controller.pauseReason(), SessionPause::trainerLost);
    controller.resume();
    controller.togglePause();
    EXPECT_EQ(controller.pauseReason(), SessionPause::trainerLost);

    waitForReconnection();
    EXPECT_EQ(controller.pauseReason(), SessionPause::trainerBack);
    send(preparing(Step::breathOutStrength), 5);  // dropped until the user resumes
    EXPECT_EQ(controller.run()->lastTime(), lastTime);

    controller.togglePause();  // a returned trainer is always zeroed again
    EXPECT_EQ(controller.phase(), Phase::zeroing(Step::breathOutStrength));
    zero();
    send(preparing(Step::breathOutStrength));
    EXPECT_NEAR(controller.run()->lastTime(), lastTime + 20, 1e-6);
}

TEST_F(LungTestControllerTest, ATrainerLostAndBackDuringTheFirstZeroingStartsItOver) {
    controller.startStep();
    send(ambient, 5);
    dropTrainer();
    EXPECT_EQ(controller.pauseReason(), SessionPause::trainerLost);
    waitForReconnection();
    EXPECT_FALSE(controller.isPaused());  // no user action needed
    send(ambient, 9);  // with the five from before, a window would be full by now
    EXPECT_EQ(controller.phase(), Phase::zeroing(Step::breathOutStrength));
    send(ambient);
    EXPECT_EQ(controller.phase(), Phase::running(Step::breathOutStrength));
}

TEST_F(LungTestControllerTest, ATrainerLostAndBackBetweenStepsNeedsNoAction) {
    runStep();
    ASSERT_EQ(controller.phase(), Phase::setDial(Step::breathInStrength));
    dropTrainer();  // the watch is kept across steps
    EXPECT_EQ(controller.pauseReason(), SessionPause::trainerLost);
    waitForReconnection();
    EXPECT_FALSE(controller.isPaused());
}

TEST_F(LungTestControllerTest, RetryGoesBackToTheDialsOfTheCurrentStep) {
    runStep();
    controller.startStep();
    zero();
    send(measured(Step::breathInStrength), 10);
    controller.pause();
    controller.retryStep();
    EXPECT_EQ(controller.phase(), Phase::setDial(Step::breathInStrength));
    EXPECT_FALSE(controller.isPaused());
    EXPECT_EQ(controller.completed().count(Step::breathOutStrength), 1u);
    send(measured(Step::breathInStrength), 5);  // the reading callback is gone
    EXPECT_EQ(controller.phase(), Phase::setDial(Step::breathInStrength));

    runStep();
    runStep();
    ASSERT_EQ(controller.phase(), Phase::finished());
    controller.retryStep();
    EXPECT_EQ(controller.phase(), Phase::finished());
}

TEST_F(LungTestControllerTest, RestartForgetsTheTestAndWatchesTheTrainerAgain) {
    runStep();
    runStep();
    runStep();
    ASSERT_TRUE(controller.result());
    dropTrainer();  // the watch ended with the test
    EXPECT_FALSE(controller.isPaused());
    wait(2.5);
    EXPECT_FALSE(trainer->isStreaming());  // nobody reconnects it
    connectTrainer();

    controller.restart();
    EXPECT_EQ(controller.phase(), Phase::setDial(Step::breathOutStrength));
    EXPECT_FALSE(controller.result());
    EXPECT_FALSE(controller.finishedAt());
    EXPECT_FALSE(controller.run());
    EXPECT_TRUE(controller.completed().empty());
    controller.startStep();
    dropTrainer();
    EXPECT_EQ(controller.pauseReason(), SessionPause::trainerLost);
}

TEST_F(LungTestControllerTest, CancelDetachesButKeepsTheState) {
    runningFirstStep();
    controller.cancel();
    EXPECT_EQ(controller.phase(), Phase::running(Step::breathOutStrength));
    const double lastTime = controller.run()->lastTime();
    send(preparing(Step::breathOutStrength), 5);
    EXPECT_EQ(controller.run()->lastTime(), lastTime);
    dropTrainer();
    EXPECT_FALSE(controller.isPaused());
}

}  // namespace
}  // namespace ventaro
