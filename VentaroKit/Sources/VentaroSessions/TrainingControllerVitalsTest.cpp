/*
 * Checks how an oximeter changes a training session: the recovery that follows an exercise with
 * holds, and the pulse, oxygen and perfusion traces in the result. The first three tests have no
 * trainer and run on the timer, so wait alone moves the session. The last one connects a trainer,
 * so the session has to be zeroed first and then advances with its readings. In each test the
 * oximeter matters only once it has been handed to the controller with setOximeter; being
 * connected is not enough.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "VentaroSessions/TrainingController.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace training_controller_vitals_test {

using namespace fixtures;
using Phase = TrainingController::Phase;

class TrainingVitalsTest : public TrainingControllerFixture {};

// On the timer: each hold-exercise segment ends on the first tick past its length, so the exercise
// ends at 5.1 s of paced time, 5.15 s after the start.
TEST_F(TrainingVitalsTest, AnExerciseWithHoldsEndsWithARecoveryWhenAnOximeterIsConnected) {
    // Only the oximeter is connected; with a trainer the session would wait for zeroing instead of
    // starting on the timer.
    connectOximeter();
    auto controller = makeController(holdExercise());
    controller->setOximeter(oximeter.get());
    controller->start();
    // At 5.1 s since the start only 5.05 s are paced, one tick short of the end of the hold.
    wait(5.1);
    EXPECT_FALSE(controller->isRecovering());
    EXPECT_EQ(controller->instruction(), "HOLD");
    wait(0.1);
    ASSERT_TRUE(controller->isRecovering());
    EXPECT_EQ(controller->phase(), Phase::running);
    EXPECT_EQ(controller->instruction(), "BREATHE CALMLY");
    EXPECT_EQ(controller->instructionIndex(), 3);
    EXPECT_EQ(controller->instructionLength(), 60);
    // The recovery began at 5.15 s and the clock stands at 5.2 s, so one tick of its 60 s is gone.
    EXPECT_NEAR(*controller->instructionSecondsLeft(), 59.95, 1e-9);
    EXPECT_EQ(controller->recoverySecondsLeft(), controller->instructionSecondsLeft());

    wait(5);
    sendPulse(64);  // the oximeter is still recorded during the recovery
    // 5.2 + 5 + 54.9 = 65.1 s, one tick before the recovery's end at 65.15 s.
    wait(54.9);
    EXPECT_TRUE(controller->isRecovering());
    EXPECT_NEAR(*controller->recoverySecondsLeft(), 0.05, 1e-9);
    wait(0.05);
    ASSERT_EQ(controller->phase(), Phase::finished);

    const TrainingResult& result = *controller->result();
    EXPECT_NEAR(result.totalTime, 5.1, 1e-9);  // the recovery is not paced time
    ASSERT_EQ(result.phases.size(), 3u);
    const SessionPhase& recovery = result.phases[2];
    EXPECT_EQ(recovery.text, "BREATHE CALMLY");
    EXPECT_EQ(recovery.ventilation, Exercise::Ventilation::free);
    EXPECT_EQ(recovery.direction, Exercise::Direction::undefined);
    EXPECT_NEAR(recovery.start, 5.15, 1e-9);
    EXPECT_NEAR(recovery.end, 65.15, 1e-9);
    EXPECT_NEAR(result.phases[1].start, 2.1, 1e-9);
    EXPECT_NEAR(result.phases[1].end, 5.15, 1e-9);
    ASSERT_TRUE(result.heartRate);
    ASSERT_EQ(result.heartRate->samples().size(), 1u);
    // The pulse came 5.2 + 5 = 10.2 s after the start. Vital signs share the time line of the
    // phases, so this sample lies inside the recovery, beyond the paced total of 5.1 s.
    EXPECT_NEAR(result.heartRate->samples()[0].time, 10.2, 1e-9);
}

TEST_F(TrainingVitalsTest, TheRecoveryTimeLeftIsPublishedAsItRunsDownButNotWhilePaused) {
    connectOximeter();
    auto controller = makeController(holdExercise());
    controller->setOximeter(oximeter.get());
    int changes = 0;
    QObject::connect(controller.get(), &TrainingController::recoverySecondsLeftChanged, [&] { ++changes; });
    controller->start();
    // The exercise is still in its hold here, so the signal must not have fired yet.
    wait(5.1);
    EXPECT_EQ(changes, 0);
    wait(0.1);
    ASSERT_TRUE(controller->isRecovering());
    EXPECT_GT(changes, 0);
    wait(1);
    // One second holds 20 ticks of 0.05 s. The bound is a minimum because the recovery's start has
    // already been counted.
    EXPECT_GE(changes, 20);  // one per tick

    controller->pause();
    const int beforePause = changes;
    const std::optional<double> left = controller->recoverySecondsLeft();
    wait(5);
    EXPECT_EQ(changes, beforePause);
    EXPECT_EQ(controller->recoverySecondsLeft(), left);
    controller->resume();
    wait(0.1);
    EXPECT_GT(changes, beforePause);
    // The countdown goes on from where the pause left it rather than starting again at 60 s.
    EXPECT_LT(*controller->recoverySecondsLeft(), *left);
}

TEST_F(TrainingVitalsTest, NoRecoveryWithoutAnOximeterOrWithoutAHold) {
    struct Case {
        Exercise exercise;
        bool withOximeter;
    };
    // The oximeter is connected in both cases; the first controller is just never given it.
    connectOximeter();
    for (const Case& c : std::vector<Case>{{holdExercise(), false}, {inOutExercise(), true}}) {
        auto controller = makeController(c.exercise);
        if (c.withOximeter) controller->setOximeter(oximeter.get());
        controller->start();
        // 30 s outlast both exercises (5.15 s and 16.25 s) but not a 60 s recovery, so a finished
        // phase proves that none was begun.
        wait(30);
        EXPECT_EQ(controller->phase(), Phase::finished);
        EXPECT_FALSE(controller->isRecovering());
        // An oximeter that sent nothing leaves the traces absent, not empty.
        EXPECT_FALSE(controller->result()->heartRate);
        EXPECT_FALSE(controller->result()->oxygen);
        EXPECT_FALSE(controller->result()->perfusion);
    }
}

TEST_F(TrainingVitalsTest, VitalSignsFollowTheSessionClockAcrossAPause) {
    connectTrainer();
    connectOximeter();
    auto controller = makeController(inOutExercise());
    controller->setOximeter(oximeter.get());
    controller->start();
    // Zeroing has not begun to receive readings, so there is no session time at which a sample
    // could be placed.
    sendPulse(60);  // while zeroing: only the current value
    EXPECT_EQ(controller->currentHeartRate(), 60);
    EXPECT_TRUE(controller->heartRate().isEmpty());

    zero();
    send(995, 50);  // the session stands at 1.00 s
    sendPulse(72, 97, 30);
    controller->pause();
    // A pulse during the pause replaces the current value but adds no sample, so the trace keeps
    // its single entry.
    sendPulse(75);
    EXPECT_EQ(controller->currentHeartRate(), 75);
    EXPECT_EQ(controller->heartRate().samples().size(), 1u);
    wait(10);
    controller->resume();
    send(995, 30);  // 1.02 … 1.60 s
    // The last reading set the session to 1.60 s; 0.3 s of clock time later the pulse is placed at
    // 1.90 s. The 10 s pause is left out.
    wait(0.3);      // readings come late: the wall-clock distance counts
    sendPulse(76);
    controller->stop();
    sendPulse(80);  // after the end: nothing

    const TrainingResult& result = *controller->result();
    ASSERT_TRUE(result.heartRate);
    const auto& pulse = result.heartRate->samples();
    ASSERT_EQ(pulse.size(), 2u);
    EXPECT_NEAR(pulse[0].time, 1.0, 1e-6);
    EXPECT_EQ(pulse[0].value, 72);
    EXPECT_NEAR(pulse[1].time, 1.9, 1e-6);
    EXPECT_EQ(pulse[1].value, 76);
    ASSERT_TRUE(result.oxygen);
    EXPECT_EQ(result.oxygen->samples().size(), 2u);
    EXPECT_EQ(result.oxygen->samples()[0].value, 97);
    ASSERT_TRUE(result.perfusion);
    // The oximeter's raw 30 is read as 3.0, a tenth of it.
    EXPECT_DOUBLE_EQ(result.perfusion->samples()[0].value, 3.0);
    // 98 is the default oxygen value of sendPulse, delivered along with the pulse of 76.
    EXPECT_EQ(controller->currentOxygen(), 98);
    EXPECT_EQ(controller->currentHeartRate(), 76);  // the callback was cleared at the end
}

}  // namespace
}  // namespace ventaro
