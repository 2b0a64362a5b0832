#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "VentaroSessions/TrainingController.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using Phase = TrainingController::Phase;

class TrainingPauseTest : public TrainingControllerFixture {
protected:
    TrainingPauseTest() { connectTrainer(); }

    // A session that has run 0.78 s of paced time. The clock then moves on to a whole second, so
    // that pause lengths come out exact.
    std::unique_ptr<TrainingController> running() {
        auto controller = makeController(inOutExercise());
        controller->start();
        zero();
        send(995, 40);
        EXPECT_EQ(controller->phase(), Phase::running);
        EXPECT_NEAR(controller->elapsedSeconds(), 0.78, 1e-9);
        const double now = clock.now().secondsSinceReference;
        wait(std::ceil(now - 1e-6) - now);
        return controller;
    }
    // The watch retries 2 s after the failure; the trainer then streams again.
    void waitForReconnection() {
        wait(2.5);
        clock.runPosted();
        ASSERT_TRUE(trainer->isStreaming());
    }
    // The controller goes on from where its session time stopped: one reading later by one step.
    static void expectContinues(const TrainingController& controller, double elapsedBefore) {
        EXPECT_EQ(controller.phase(), Phase::running);
        EXPECT_NEAR(controller.elapsedSeconds(), elapsedBefore + 0.02, 1e-6);
    }
};

TEST_F(TrainingPauseTest, APauseOfThirtySecondsOrMoreZeroesAgain) {
    struct Case {
        double seconds;
        bool rezeroes;
    };
    for (const Case& c : std::vector<Case>{{29, false}, {30, true}, {45, true}}) {
        SCOPED_TRACE(c.seconds);
        auto controller = running();
        controller->togglePause();
        EXPECT_EQ(controller->pauseReason(), SessionPause::byUser);
        EXPECT_FALSE(controller->canPause());
        send(995, 5);  // dropped
        wait(c.seconds - 0.1);
        controller->togglePause();
        EXPECT_FALSE(controller->isPaused());
        if (c.rezeroes) {
            EXPECT_EQ(controller->phase(), Phase::zeroing);
            send(1003, 9);
            EXPECT_EQ(controller->phase(), Phase::zeroing);
            send(1003);
        }
        send(995);
        expectContinues(*controller, 0.78);
        controller->stop();
    }
}

TEST_F(TrainingPauseTest, ATrainerLostWhileRunningIsZeroedAgainAfterTheUserResumes) {
    auto controller = running();
    dropTrainer();
    EXPECT_EQ(controller->pauseReason(), SessionPause::trainerLost);
    controller->resume();  // not while the trainer is away
    EXPECT_EQ(controller->pauseReason(), SessionPause::trainerLost);

    waitForReconnection();
    EXPECT_EQ(controller->pauseReason(), SessionPause::trainerBack);
    EXPECT_EQ(controller->phase(), Phase::running);
    send(995, 5);  // dropped until the user resumes
    EXPECT_NEAR(controller->elapsedSeconds(), 0.78, 1e-9);

    controller->resume();
    EXPECT_EQ(controller->phase(), Phase::zeroing);
    zero();
    send(995);
    expectContinues(*controller, 0.78);
}

TEST_F(TrainingPauseTest, ATrainerLostDuringAUserPauseNeedsAZeroingEvenAfterAShortPause) {
    auto controller = running();
    controller->pause();
    wait(3);
    dropTrainer();
    EXPECT_EQ(controller->pauseReason(), SessionPause::trainerLost);
    waitForReconnection();
    EXPECT_EQ(controller->pauseReason(), SessionPause::trainerBack);
    controller->togglePause();
    EXPECT_EQ(controller->phase(), Phase::zeroing);
    zero();
    send(995);
    expectContinues(*controller, 0.78);
}

TEST_F(TrainingPauseTest, ATrainerLostAndBackDuringTheFirstZeroingStartsItOver) {
    auto controller = makeController(inOutExercise());
    controller->start();
    send(ambient, 5);
    dropTrainer();
    EXPECT_EQ(controller->pauseReason(), SessionPause::trainerLost);
    waitForReconnection();
    EXPECT_FALSE(controller->isPaused());  // no user action needed
    send(ambient, 9);                      // with the five from before, a window would be full by now
    EXPECT_EQ(controller->phase(), Phase::zeroing);
    send(ambient);
    EXPECT_EQ(controller->phase(), Phase::running);
    send(995);
    EXPECT_EQ(controller->elapsedSeconds(), 0);
}

TEST_F(TrainingPauseTest, ATrainerLostWhileZeroingAgainZeroesAfreshOnResume) {
    auto controller = running();
    controller->pause();
    wait(30);
    controller->resume();
    ASSERT_EQ(controller->phase(), Phase::zeroing);
    send(ambient, 5);
    dropTrainer();
    EXPECT_EQ(controller->pauseReason(), SessionPause::trainerLost);
    waitForReconnection();
    EXPECT_EQ(controller->pauseReason(), SessionPause::trainerBack);  // the user resumes
    controller->resume();
    send(ambient, 9);
    EXPECT_EQ(controller->phase(), Phase::zeroing);
    send(ambient);
    send(995);
    expectContinues(*controller, 0.78);
}

TEST_F(TrainingPauseTest, StopInEachPhase) {
    // The first zeroing: detached without a result.
    auto zeroing = makeController(inOutExercise());
    zeroing->start();
    send(ambient, 5);
    zeroing->stop();
    send(ambient, 10);
    EXPECT_EQ(zeroing->phase(), Phase::zeroing);
    EXPECT_FALSE(zeroing->result());

    // Running: finished with a result.
    auto runningSession = running();
    runningSession->stop();
    EXPECT_EQ(runningSession->phase(), Phase::finished);
    ASSERT_TRUE(runningSession->result());
    EXPECT_NEAR(runningSession->result()->totalTime, 0.78, 1e-9);

    // Zeroing again after a long pause: the session so far has a result.
    auto rezeroing = running();
    rezeroing->pause();
    wait(30);
    rezeroing->resume();
    send(ambient, 3);
    rezeroing->stop();
    EXPECT_EQ(rezeroing->phase(), Phase::finished);
    ASSERT_TRUE(rezeroing->result());
    EXPECT_NEAR(rezeroing->result()->totalTime, 0.78, 1e-9);

    // Finished: a second stop changes nothing.
    const TrainingResult result = *rezeroing->result();
    rezeroing->stop();
    EXPECT_EQ(rezeroing->result(), result);
}

TEST_F(TrainingPauseTest, AFinishedSessionCannotBeResumedOrPaused) {
    auto controller = running();
    controller->pause();
    controller->stop();  // a stop during a pause keeps the pause reason
    ASSERT_EQ(controller->phase(), Phase::finished);
    EXPECT_EQ(controller->pauseReason(), SessionPause::byUser);
    controller->resume();
    controller->togglePause();
    EXPECT_EQ(controller->pauseReason(), SessionPause::byUser);
    EXPECT_EQ(controller->phase(), Phase::finished);
    send(995, 10);
    EXPECT_EQ(controller->phase(), Phase::finished);
}

TEST_F(TrainingPauseTest, PhasesAndSessionTimeLeaveThePauseOut) {
    auto controller = running();
    controller->pause();
    wait(10);
    controller->resume();
    send(995, 11);
    controller->stop();
    ASSERT_TRUE(controller->result());
    const auto& phases = controller->result()->phases;
    ASSERT_EQ(phases.size(), 1u);
    EXPECT_NEAR(phases[0].start, 0.02, 1e-9);
    EXPECT_NEAR(phases[0].end, 1.02, 1e-6);
    EXPECT_NEAR(controller->result()->totalTime, 1.0, 1e-6);
}

}  // namespace
}  // namespace ventaro
