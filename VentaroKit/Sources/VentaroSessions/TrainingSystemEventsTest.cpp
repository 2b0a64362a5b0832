#include "VentaroSessions/TrainingSystemEvents.h"

#include <memory>

#include <gtest/gtest.h>

#include "VentaroAudio/ScriptedAudioSession.h"
#include "VentaroPlatform/ManualAppLifecycle.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using Phase = TrainingController::Phase;

class TrainingSystemEventsTest : public TrainingControllerFixture {
protected:
    // A running session on the trainer with its system events.
    void begin() {
        connectTrainer();
        controller = makeController(inOutExercise());
        controller->start();
        zero();
        send(995, 10);
        // A controller that is not running is left alone by the events, so without this the tests
        // that expect no pause could pass for the wrong reason.
        ASSERT_EQ(controller->phase(), Phase::running);
        events = std::make_unique<TrainingSystemEvents>(*controller, clock, session, lifecycle);
    }

    // Declared ahead of the events, so both outlive them: members are destroyed in reverse order.
    ScriptedAudioSession session;
    ManualAppLifecycle lifecycle;
    std::unique_ptr<TrainingController> controller;
    std::unique_ptr<TrainingSystemEvents> events;
};

TEST_F(TrainingSystemEventsTest, AnInterruptionPausesAndItsEndResumesOnlyWithLeaveToGoOn) {
    begin();
    session.beginInterruption();
    // An interruption's pause carries the same reason as one the user makes.
    EXPECT_EQ(controller->pauseReason(), SessionPause::byUser);
    EXPECT_TRUE(events->pausedForInterruption());
    session.endInterruption(false);
    EXPECT_EQ(controller->pauseReason(), SessionPause::byUser);
    EXPECT_FALSE(events->pausedForInterruption());
    session.endInterruption(true);  // no longer our pause
    EXPECT_EQ(controller->pauseReason(), SessionPause::byUser);

    // Gives the second interruption a running session to pause.
    controller->resume();
    session.beginInterruption();
    session.endInterruption(true);
    EXPECT_FALSE(controller->isPaused());
    EXPECT_EQ(controller->phase(), Phase::running);
}

TEST_F(TrainingSystemEventsTest, AnInterruptionWhilePausedOrZeroingChangesNothing) {
    begin();
    controller->pause();
    session.beginInterruption();
    EXPECT_FALSE(events->pausedForInterruption());
    // Even leave to go on lifts nothing, because the interruption did not make this pause.
    session.endInterruption(true);
    EXPECT_EQ(controller->pauseReason(), SessionPause::byUser);

    auto zeroing = makeController(inOutExercise());
    // No zero() follows, so this controller has not reached the running phase.
    zeroing->start();
    TrainingSystemEvents zeroingEvents(*zeroing, clock, session, lifecycle);
    session.beginInterruption();
    EXPECT_FALSE(zeroing->isPaused());
    EXPECT_FALSE(zeroingEvents.pausedForInterruption());
}

TEST_F(TrainingSystemEventsTest, ATrainerLostDuringTheInterruptionIsNotResumed) {
    begin();
    session.beginInterruption();
    // The flag is still set at this point; the changed pause reason alone prevents the resume.
    controller->enterPause(SessionPause::trainerLost);
    session.endInterruption(true);
    EXPECT_EQ(controller->pauseReason(), SessionPause::trainerLost);
}

TEST_F(TrainingSystemEventsTest, InTheBackgroundStoppedReadingsPauseWithinASecond) {
    begin();
    lifecycle.enterBackground();
    send(995, 50);  // readings keep coming: no pause
    EXPECT_FALSE(controller->isPaused());
    wait(2.5);  // 3 s after the last reading
    EXPECT_FALSE(controller->isPaused());
    // The waits add up to 4 s of silence, past the limit and with checks in between.
    wait(1.5);
    EXPECT_EQ(controller->pauseReason(), SessionPause::byUser);
}

TEST_F(TrainingSystemEventsTest, ReturningToTheForegroundChecksOnceAndEndsTheChecks) {
    begin();
    wait(3.5);  // readings stopped while in the foreground: nobody looks
    EXPECT_FALSE(controller->isPaused());
    lifecycle.enterBackground();
    // No time passes between the two calls, so the pause comes from the check on return and not
    // from the repeating one.
    lifecycle.enterForeground();
    EXPECT_EQ(controller->pauseReason(), SessionPause::byUser);

    controller->resume();
    // Ten silent seconds would trip a repeating check that was still active.
    wait(10);
    EXPECT_FALSE(controller->isPaused());
}

TEST_F(TrainingSystemEventsTest, ATrainingOnTheTimerAloneIsNeverPausedForMissingReadings) {
    controller = makeController(inOutExercise());
    controller->start();
    ASSERT_TRUE(controller->isTimerOnly());
    events = std::make_unique<TrainingSystemEvents>(*controller, clock, session, lifecycle);
    lifecycle.enterBackground();
    // No reading is ever sent here, which would pause a trainer session at the first check.
    wait(10);
    lifecycle.enterForeground();
    EXPECT_FALSE(controller->isPaused());
}

TEST_F(TrainingSystemEventsTest, StopEndsEveryObservation) {
    begin();
    lifecycle.enterBackground();
    // Stopping while the background check is active covers the timer as well as the signals.
    events->stop();
    wait(5);
    session.beginInterruption();
    lifecycle.enterForeground();
    EXPECT_FALSE(controller->isPaused());
}

TEST_F(TrainingSystemEventsTest, AControllerThatWentAwayIsLeftAlone) {
    begin();
    lifecycle.enterBackground();
    // The check is still active and the signals still connected, so every handler meets a null
    // pointer from here on.
    controller.reset();
    wait(5);
    session.beginInterruption();
    session.endInterruption(true);
    lifecycle.enterForeground();
    SUCCEED();
}

}  // namespace
}  // namespace ventaro
