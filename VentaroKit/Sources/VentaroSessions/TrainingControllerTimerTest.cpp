/*
 * Plays training sessions with no pressure readings, so that the controller's own timer has to
 * carry them from start to result. Each test starts a controller from the fixture and moves the
 * manual clock with wait, which fires the 0.05 s ticks without real waiting. Paced values such as
 * elapsed and total time run one tick behind the clock, while the phase bounds in a result count
 * from the start itself. The last two tests cover an exercise the timer cannot play and one that
 * has no patterns at all.
 */
#include <vector>

#include <gtest/gtest.h>

#include "VentaroSessions/TrainingController.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using Phase = TrainingController::Phase;
using V = Exercise::Ventilation;
using D = Exercise::Direction;

// Sessions without a streaming trainer run on a 0.05 s timer. The pacer's time starts at the first
// tick, so it stays one tick behind the time since the start.
class TrainingTimerTest : public TrainingControllerFixture {};

TEST_F(TrainingTimerTest, ATimedOnlyExerciseRunsToItsLastRound) {
    auto controller = makeController(inOutExercise());
    controller->start();
    EXPECT_TRUE(controller->isTimerOnly());
    EXPECT_EQ(controller->phase(), Phase::running);
    wait(1.0);
    EXPECT_NEAR(controller->elapsedSeconds(), 0.95, 1e-9);
    EXPECT_EQ(controller->instruction(), "BREATHE IN");

    // This makes 17 s in all, past the 16.25 s that the four segments and the first tick need.
    wait(16);
    ASSERT_EQ(controller->phase(), Phase::finished);
    const TrainingResult& result = *controller->result();
    // Each segment ends on the first tick past its 4.01 s: 4.05 s each.
    EXPECT_NEAR(result.totalTime, 16.2, 1e-9);
    // Without pressure samples nothing can be judged: optional values stay absent, while counts
    // and pressures stay at zero.
    EXPECT_FALSE(result.compliance);
    EXPECT_EQ(result.quality(), BreathingQuality::unknown);
    EXPECT_TRUE(result.breaths.empty());
    EXPECT_FALSE(result.sessionTrace);
    EXPECT_EQ(result.breathCount, 0);
    EXPECT_EQ(result.maxInhalePressure, 0);
    EXPECT_FALSE(result.averagePower);
    EXPECT_FALSE(result.score);
    ASSERT_EQ(result.phases.size(), 4u);
    // The first tick comes on top of the paced time here: 4.05 + 0.05 = 4.1 s, and 4 × 4.05 + 0.05
    // = 16.25 s.
    EXPECT_NEAR(result.phases[1].start, 4.1, 1e-9);
    EXPECT_NEAR(result.phases[3].end, 16.25, 1e-9);
    EXPECT_TRUE(controller->trace().points().empty());
}

TEST_F(TrainingTimerTest, AnExerciseOfChosenLengthEndsAtTheSessionLength) {
    Exercise exercise = timedExercise({{V::normal, D::in, 3000, "IN"}, {V::normal, D::out, 3000, "OUT"}},
                                      std::nullopt, std::nullopt);
    auto controller = makeController(exercise, 10);
    controller->start();
    wait(5);
    // 100 ticks have fired, so 4.95 s are paced and 10 − 4.95 = 5.05 s remain.
    EXPECT_NEAR(controller->remainingSeconds(), 5.05, 1e-9);
    wait(6);
    ASSERT_EQ(controller->phase(), Phase::finished);
    // The session length cuts the fourth 3 s segment short, so the total is exactly 10 s.
    EXPECT_NEAR(controller->result()->totalTime, 10, 1e-9);
    EXPECT_EQ(controller->remainingSeconds(), 0);
}

TEST_F(TrainingTimerTest, ARestartNeedsConfirmationOnlyAfterTwentySeconds) {
    auto controller =
        makeController(timedExercise({{V::normal, D::in, 60000, "IN"}}, std::nullopt, std::nullopt));
    controller->start();
    EXPECT_FALSE(controller->restartNeedsConfirmation());
    wait(20.05);
    EXPECT_EQ(controller->elapsedSeconds(), 20.0);
    // The limit itself does not count: at 20.0 s no confirmation is needed, one tick later it is.
    EXPECT_FALSE(controller->restartNeedsConfirmation());
    wait(0.05);
    EXPECT_TRUE(controller->restartNeedsConfirmation());
}

TEST_F(TrainingTimerTest, APauseStopsTheTimerSessionAndResumesWithoutZeroing) {
    auto controller = makeController(inOutExercise());
    controller->start();
    wait(1);
    controller->pause();
    wait(40);
    EXPECT_NEAR(controller->elapsedSeconds(), 0.95, 1e-9);
    controller->resume();
    EXPECT_EQ(controller->phase(), Phase::running);
    wait(0.05);
    // A single tick adds a single 0.05 s, so none of the 40 paused seconds enter the session time.
    EXPECT_NEAR(controller->elapsedSeconds(), 1.0, 1e-9);
}

TEST_F(TrainingTimerTest, AnExerciseThatNeedsTheTrainerWaitsForIt) {
    Exercise counted = timedExercise({{V::normal, D::in, 4000, "IN"}}, 1, 1);
    // The segment now ends after a count of 3 instead of a duration, which passing time alone
    // cannot fulfil.
    counted.patterns[0].segments[0].durationMs.reset();
    counted.patterns[0].segments[0].count = PerLevel<std::int64_t>(3);
    auto controller = makeController(counted);
    EXPECT_FALSE(controller->canRunWithoutTrainer());
    controller->start();
    wait(10);
    EXPECT_EQ(controller->phase(), Phase::zeroing);
    EXPECT_FALSE(controller->isTimerOnly());
    controller->stop();
    // A session stopped before it ever ran leaves no result.
    EXPECT_FALSE(controller->result());
}

TEST_F(TrainingTimerTest, AnExerciseWithNothingToPlayFinishesAtOnce) {
    Exercise empty = inOutExercise();
    empty.patterns.clear();
    // With a trainer streaming, the start must also finish directly, without waiting for the
    // zeroing readings.
    for (bool streaming : {false, true}) {
        SCOPED_TRACE(streaming);
        if (streaming) connectTrainer();
        auto controller = makeController(empty);
        controller->start();
        ASSERT_EQ(controller->phase(), Phase::finished);
        EXPECT_EQ(controller->result()->totalTime, 0);
        EXPECT_TRUE(controller->result()->phases.empty());
        EXPECT_EQ(controller->instruction(), "");
    }
}

}  // namespace
}  // namespace ventaro
