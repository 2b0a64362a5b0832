/*
 * Drives the training player through a real TrainingFlow and checks both what it shows and what it
 * asks of its surroundings. A test starts a session with begin(), usually after connecting a
 * trainer, ends the zeroing with zero() and moves the session on with send(). The effects are read
 * from what the fixture records: activityService for the Live Activity, idleTimer for the display
 * and haptics for the feedback. The Live Activity needs releaseActivities() before its recorded
 * calls are looked at.
 */
#include "Pneumora/Training/TrainingPlayerModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/Haptics.h"
#include "Pneumora/Training/TrainingFlow.h"
#include "Pneumora/Training/TrainingTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::Contains;
using ::testing::ElementsAre;
using Kind = ScriptedActivityService::Call::Kind;
using State = SessionActivityAttributes::ContentState;

// Breathe in 4.01 s, out 4.01 s, for a chosen length of a minute.
Exercise oneMinute() {
    Exercise e = inOutExercise();
    // Without a set number of rounds the session runs for a chosen length, so the player shows the
    // time left and no round text.
    e.rounds.reset();
    // The only length on offer is also the default, so the setup can begin without a choice and
    // the clock starts at 1:00.
    e.durationsSec = {60};
    e.defaultDurationSec = 60;
    return e;
}

// Keeps the flow for the whole test, since the player that begin() returns lives no longer than
// its flow.
class TrainingPlayerModelTest : public TrainingFlowFixture {
protected:
    // Takes the user's way into a session: the setup shows and begins, then the player's screen
    // shows. The player is left in the zeroing if a trainer was connected before, else on the
    // timer alone. A second call replaces the flow, so a reference from the first must not be used
    // after it.
    TrainingPlayerModel& begin(Exercise exercise = oneMinute()) {
        flow = std::make_unique<TrainingFlow>(services, TrainingStart::make(std::move(exercise), std::nullopt));
        // Connected before the setup begins, so that no request to close the flow goes uncounted.
        QObject::connect(flow.get(), &TrainingFlow::dismissRequested, [this] { ++dismissed; });
        flow->setup()->appear();
        flow->setup()->begin();
        // ASSERT_NE cannot stand here, because it returns without a value and this method returns
        // a reference.
        EXPECT_NE(flow->player(), nullptr);
        flow->player()->appear();
        // Lets the request made by appear() through, so that it is the first call on record when
        // the test goes on.
        releaseActivities();
        return *flow->player();
    }
    std::vector<Kind> activityCalls() const {
        std::vector<Kind> kinds;
        for (const auto& call : activityService.calls) kinds.push_back(call.kind);
        return kinds;
    }
    // Reads the state sent with the latest call, whatever its kind. At least one call must be on
    // record, since back() on an empty list is undefined.
    State lastActivityState() const { return State::fromJson(activityService.calls.back().state); }

    std::unique_ptr<TrainingFlow> flow;
    // Stays 0 as long as the flow remains open, for instance to show a result.
    int dismissed = 0;
};

TEST_F(TrainingPlayerModelTest, ZeroingThenRunningWithItsTexts) {
    connectTrainer();
    TrainingPlayerModel& player = begin();
    EXPECT_EQ(player.phase(), "zeroing");
    EXPECT_THAT(activityCalls(), ElementsAre(Kind::request));
    // During the zeroing there is neither a phase end to count down to nor a round.
    EXPECT_EQ(lastActivityState(), (State{"Zeroing", std::nullopt, std::nullopt, false}));
    EXPECT_THAT(idleTimer.calls, ElementsAre(true));  // awake from the zeroing on

    zero();
    EXPECT_EQ(player.phase(), "running");
    EXPECT_EQ(player.title(), "Test exercise");
    EXPECT_EQ(player.instruction(), "BREATHE IN");
    EXPECT_EQ(player.timeLabel(), "Time left");
    EXPECT_EQ(player.timeText(), "1:00");
    EXPECT_EQ(player.timeSpoken(), "1 minute");
    // The phase lasts 4.01 s and its countdown rounds up, so it starts at 0:05 rather than 0:04.
    EXPECT_EQ(player.instructionTime(), "0:05");
    EXPECT_EQ(player.spokenPhase(), "Breathe in, 5 seconds left");
    EXPECT_EQ(player.roundText(), "");
    EXPECT_EQ(player.patternText(), "100% on pattern");
    EXPECT_EQ(player.patternSpokenLabel(), "100 percent on pattern");
    EXPECT_EQ(player.display(), "graph");
    EXPECT_FALSE(player.isTimerOnly());
    EXPECT_TRUE(player.pauseEnabled());
    EXPECT_EQ(player.pauseLabel(), "Pause");
    EXPECT_EQ(player.pauseSymbol(), "pause.fill");
    EXPECT_EQ(player.pauseHint(), "Paused time does not count.");

    const State running = player.activityState();
    EXPECT_EQ(running.phase, "Breathe in");
    ASSERT_TRUE(running.phaseEnd.has_value());
    // The Live Activity gets the moment at which the phase ends, not the seconds left, so the
    // clock's present time is taken off before comparing.
    EXPECT_NEAR(running.phaseEnd->secondsSinceReference - clock.now().secondsSinceReference, 4.01, 0.05);
    EXPECT_FALSE(running.isPaused);

    // 75 samples of 20 ms make the 1.5 s. The session then has about 58.5 s left, which rounds to
    // 0:59, and the phase about 2.51 s, which rounds up to 0:03.
    send(1000, 75);  // 1.5 s later
    EXPECT_EQ(player.timeText(), "0:59");
    EXPECT_EQ(player.instructionTime(), "0:03");
}

TEST_F(TrainingPlayerModelTest, PausedByTheUser) {
    connectTrainer();
    TrainingPlayerModel& player = begin();
    zero();
    player.togglePause();
    EXPECT_TRUE(player.isPaused());
    EXPECT_EQ(player.pauseReason(), "byUser");
    EXPECT_TRUE(player.pauseEnabled());
    EXPECT_EQ(player.pauseLabel(), "Resume");
    EXPECT_EQ(player.pauseSymbol(), "play.fill");
    EXPECT_EQ(player.pauseHint(), "Continues the session.");
    EXPECT_EQ(player.spokenPhase(), "Breathe in, 5 seconds left, paused");
    const State paused = player.activityState();
    // The end of the phase moves on for as long as the pause lasts, so no fixed moment may be
    // given out.
    EXPECT_EQ(paused.phaseEnd, std::nullopt);
    EXPECT_TRUE(paused.isPaused);
    player.togglePause();
    EXPECT_FALSE(player.isPaused());
}

TEST_F(TrainingPlayerModelTest, ALostTrainerBlocksResumingUntilItIsBack) {
    connectTrainer();
    TrainingPlayerModel& player = begin();
    zero();
    dropTrainer();
    EXPECT_EQ(player.pauseReason(), "trainerLost");
    EXPECT_FALSE(player.pauseEnabled());
    EXPECT_EQ(player.pauseLabel(), "Resume");
    // With the trainer gone the toggle must leave the session paused, even when it is called in
    // spite of the disabled button.
    player.togglePause();
    EXPECT_TRUE(player.isPaused());
}

TEST_F(TrainingPlayerModelTest, BeforeAnyReadingDuringZeroingNothingCanBePaused) {
    connectTrainer();
    TrainingPlayerModel& player = begin();
    EXPECT_FALSE(player.pauseEnabled());
}

TEST_F(TrainingPlayerModelTest, RoundsShowTheTimeSpentAndTheRound) {
    Exercise rounds = inOutExercise();
    // Each pattern is one round, so two copies of the first make three rounds.
    rounds.patterns.push_back(rounds.patterns[0]);
    rounds.patterns.push_back(rounds.patterns[0]);
    connectTrainer();
    TrainingPlayerModel& player = begin(rounds);
    zero();
    // 50 samples make 1 s. The clock counts up here and shows 0:01, while the phase has about 3.01
    // s left, spoken as 4 seconds.
    send(1000, 50);
    EXPECT_EQ(player.timeLabel(), "Time");
    EXPECT_EQ(player.timeText(), "0:01");
    EXPECT_EQ(player.roundText(), "Round 1 of 3");
    EXPECT_EQ(player.activityState().round, "Round 1 of 3");
    EXPECT_EQ(player.spokenPhase(), "Breathe in, 4 seconds left, Round 1 of 3");
}

TEST_F(TrainingPlayerModelTest, OnTheTimerAloneThereIsNoDisplay) {
    // No trainer is connected before begin(), which is what leaves the session on the timer alone.
    TrainingPlayerModel& player = begin();
    EXPECT_TRUE(player.isTimerOnly());
    EXPECT_EQ(player.display(), "none");
}

TEST_F(TrainingPlayerModelTest, ARestartEarlyHappensAtOnceALaterOneAsksFirst) {
    connectTrainer();
    TrainingPlayerModel& player = begin();
    zero();
    // Kept for comparing addresses only, since the flow may let this controller go at the restart.
    TrainingController* first = flow->controller();
    player.restart();
    EXPECT_FALSE(player.confirmsRestart());
    TrainingController* second = flow->controller();
    EXPECT_NE(second, first);
    // The player must have moved on to the new controller, or it would go on showing the old
    // session.
    EXPECT_EQ(player.controller(), second);
    EXPECT_EQ(player.phase(), "zeroing");

    // The new controller starts with a zeroing of its own, which has to end before the session
    // time runs.
    zero();
    send(1000, 1100);  // 22 s
    player.restart();
    EXPECT_TRUE(player.confirmsRestart());
    // Asking alone must not touch the running session; the controller changes only after
    // confirmRestart().
    EXPECT_EQ(flow->controller(), second);
    player.cancelRestart();
    EXPECT_FALSE(player.confirmsRestart());
    player.restart();
    player.confirmRestart();
    EXPECT_NE(flow->controller(), second);
    EXPECT_FALSE(player.confirmsRestart());
}

TEST_F(TrainingPlayerModelTest, EndingDuringTheFirstZeroingClosesTheFlow) {
    connectTrainer();
    TrainingPlayerModel& player = begin();
    // Nothing has been measured yet, so there is no result to show and the flow asks to be closed.
    player.endSession();
    releaseActivities();
    EXPECT_EQ(dismissed, 1);
    EXPECT_THAT(activityCalls(), ElementsAre(Kind::request, Kind::end));
}

TEST_F(TrainingPlayerModelTest, EndingWhileRunningShowsTheResultAndLetsTheDisplaySleep) {
    connectTrainer();
    TrainingPlayerModel& player = begin();
    zero();
    send(1000, 50);
    player.endSession();
    EXPECT_EQ(dismissed, 0);
    EXPECT_EQ(player.phase(), "finished");
    EXPECT_TRUE(flow->controller()->result().has_value());
    // The display may sleep as soon as the session has finished, while the screen still shows.
    // Leaving the screen then releases it once more, hence the second false below.
    EXPECT_THAT(idleTimer.calls, ElementsAre(true, false));
    player.disappear();
    EXPECT_THAT(idleTimer.calls, ElementsAre(true, false, false));
}

TEST_F(TrainingPlayerModelTest, CueEventsPlayTheirHapticsAndUpdateTheLiveActivity) {
    connectTrainer();
    TrainingPlayerModel& player = begin();
    zero();
    // One event with the haptics and the Live Activity calls it must cause, and no others.
    struct Case {
        SessionCueEvent event;
        std::vector<Haptic> haptics;
        std::vector<Kind> activity;
    };
    // A countdown is felt but sends no update, and a pause sends an update but is not felt. The
    // flag of trainerConnection is easily read the wrong way round: true plays the warning and
    // false the success.
    const std::vector<Case> cases = {
        {SessionCueEvent::phaseChanged("Breathe in"), {Haptic::mediumImpact}, {Kind::update}},
        {SessionCueEvent::countdown(3), {Haptic::lightImpact}, {}},
        {SessionCueEvent::paused(true), {}, {Kind::update}},
        {SessionCueEvent::trainerConnection(true), {Haptic::warningNotification}, {Kind::update}},
        {SessionCueEvent::trainerConnection(false), {Haptic::successNotification}, {Kind::update}},
        {SessionCueEvent::ended(), {Haptic::successNotification}, {Kind::end}},
    };
    // Turning haptics off must silence the haptics alone, so the same Live Activity calls are
    // expected in both passes.
    for (const bool hapticsOn : {true, false}) {
        Haptics::setEnabled(hapticsOn);
        for (const Case& c : cases) {
            // The index of the event's variant tells in a failure message which kind of event was
            // handled.
            SCOPED_TRACE(::testing::PrintToString(hapticsOn) + " " + std::to_string(c.event.value.index()));
            player.appear();  // a current activity again after an end
            releaseActivities();
            haptics.played.clear();
            // Taken after appear() and its release, so that calls made by these do not count as
            // the event's.
            const std::size_t before = activityService.calls.size();
            player.handle(c.event);
            releaseActivities();
            EXPECT_EQ(haptics.played, hapticsOn ? c.haptics : std::vector<Haptic>{});
            std::vector<Kind> calls;
            for (std::size_t i = before; i < activityService.calls.size(); ++i)
                calls.push_back(activityService.calls[i].kind);
            EXPECT_EQ(calls, c.activity);
        }
    }
    // The setting is static and outlives this test, so it is put back on for the tests that
    // follow.
    Haptics::setEnabled(true);
}

TEST_F(TrainingPlayerModelTest, TheSessionsCueDriverRunsWhileTheScreenShowsAndReportsToThePlayer) {
    connectTrainer();
    TrainingPlayerModel& player = begin();
    ASSERT_NE(player.audio(), nullptr);
    ASSERT_NE(player.audio()->driver(), nullptr);
    zero();
    // Ten samples, 0.2 s, are enough for the driver to announce the first phase without the test
    // calling handle().
    send(1000, 10);
    releaseActivities();
    EXPECT_THAT(haptics.played, Contains(Haptic::mediumImpact));  // the first phase
    EXPECT_THAT(activityCalls(), Contains(Kind::update));

    TrainingCueDriver* first = player.audio()->driver();
    player.restart();
    EXPECT_NE(player.audio()->driver(), first);
    EXPECT_FALSE(first->isActive());
    // The binding itself stays after the screen has gone, but it no longer has a driver.
    player.disappear();
    EXPECT_EQ(player.audio()->driver(), nullptr);
}

TEST_F(TrainingPlayerModelTest, ThePhaseUpdateCarriesTheStateOfThatMoment) {
    connectTrainer();
    TrainingPlayerModel& player = begin();
    zero();
    player.togglePause();
    // The event carries only the pause flag; the phase name in the update has to come from the
    // session as it stands now.
    player.handle(SessionCueEvent::paused(true));
    releaseActivities();
    EXPECT_EQ(lastActivityState(), (State{"Breathe in", std::nullopt, std::nullopt, true}));
}

TEST_F(TrainingPlayerModelTest, TheSharedViewsGetTheirValues) {
    connectTrainer();
    TrainingPlayerModel& player = begin();
    zero();
    // No target pressure applies here, so the chart reports none and the gauge is compared with
    // one made without it.
    EXPECT_FALSE(player.chart().hasTarget);
    EXPECT_EQ(player.gauge(), PressureGauge::make(0, std::nullopt, 60));
    EXPECT_DOUBLE_EQ(player.circleScale(), 0.4);  // a breath in that has just begun
    player.togglePause();
    EXPECT_EQ(player.pauseBanner(), PauseBanner::make(SessionPause::byUser));
}

}  // namespace
}  // namespace ventaro
