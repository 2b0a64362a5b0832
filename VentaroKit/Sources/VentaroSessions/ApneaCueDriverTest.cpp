/*
 * Runs the driver against a real controller on a clock that the tests move by hand, while a
 * fixture records the speech, tones and events. The driver judges changes once per burst, so after
 * a direct call on the controller the tests run the posted work, or advance the clock, before they
 * look at the result.
 */
#include "VentaroSessions/ApneaCueDriver.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroCore/ApneaCuePlanner.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroSessions/CueDriverTestSupport.h"

namespace ventaro {
namespace apnea_cue_driver_test {

using namespace fixtures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Event = SessionCueEvent;
using Phase = ApneaTestController::Phase;

class ApneaCueDriverTest : public ::testing::Test {
protected:
    // The driver takes its settings by value, so a test must change them before this call.
    std::unique_ptr<ApneaCueDriver> makeDriver() {
        return std::make_unique<ApneaCueDriver>(controller, sound.context(), settings, sound.recorder());
    }

    // Comes first because the sound fixture and the controller are built on it and must be
    // destroyed before it.
    ManualClock clock;
    CueDriverSound sound{clock};
    AudioSettings settings;
    ApneaTestController controller{clock};
};

TEST_F(ApneaCueDriverTest, AScriptedTestSpeaksItsPhasesCountsDownCallsOutAndEnds) {
    controller.setBreatheUpSeconds(15);
    auto driver = makeDriver();
    driver->start();
    EXPECT_EQ(driver->audio(), nullptr);  // ready: no sound yet

    controller.start();
    clock.runPosted();
    ASSERT_NE(driver->audio(), nullptr);
    EXPECT_TRUE(driver->audio()->isMusicRunning());
    // The whole breathe-up, the final breath and about 61 s of hold: past the callouts at 30 s and
    // 60 s, short of the one at 90 s.
    clock.advance(15.0 + 5.0 + 61.0);
    ASSERT_EQ(controller.phase(), Phase::hold);
    controller.stop();
    clock.runPosted();

    // The countdown appears twice, once before the final breath and once before the hold.
    EXPECT_THAT(sound.events,
                ElementsAre(Event::phaseChanged("Breathe up"), Event::countdown(3), Event::countdown(2),
                            Event::countdown(1), Event::phaseChanged("Final breath"), Event::countdown(3),
                            Event::countdown(2), Event::countdown(1), Event::phaseChanged("Hold"), Event::ended()));
    // The breathing guide repeats every 12 s with 4 s of breathing in, so within 15 s it changes
    // to breathing out at 4 s and back to breathing in at 12 s.
    EXPECT_THAT(sound.spoken(),
                ElementsAre(ApneaCuePlanner::breatheUpLine, ApneaCuePlanner::breatheOutLine,
                            ApneaCuePlanner::breatheInLine, ApneaCuePlanner::finalBreathLine, ApneaCuePlanner::holdLine, "30 seconds", "1 minute"));
    EXPECT_THAT(sound.tones(), ElementsAre("tick", "tick", "last", "tick", "tick", "last", "end"));
}

TEST_F(ApneaCueDriverTest, ReturningToReadyStopsTheAudioAndANewTestStartsItAgain) {
    // Without a breathe-up, start goes straight to the final breath.
    controller.setBreatheUpSeconds(0);
    auto driver = makeDriver();
    driver->start();
    controller.start();
    clock.advance(1.0);
    controller.cancel();
    clock.runPosted();
    ASSERT_EQ(controller.phase(), Phase::ready);
    EXPECT_FALSE(driver->audio()->isEngineWanted());
    clock.advance(1.0);
    EXPECT_FALSE(sound.services.engines().front()->isRunning());

    controller.start();
    clock.runPosted();
    EXPECT_TRUE(driver->audio()->isEngineWanted());
    EXPECT_TRUE(sound.services.engines().front()->isRunning());
    // Both tests announce the final breath, though it is the same phase: the driver saw ready in
    // between. The return to ready sends no event of its own.
    EXPECT_THAT(sound.events, ElementsAre(Event::phaseChanged("Final breath"), Event::phaseChanged("Final breath")));
    EXPECT_THAT(sound.spoken(), ElementsAre(ApneaCuePlanner::finalBreathLine, ApneaCuePlanner::finalBreathLine));
}

TEST_F(ApneaCueDriverTest, ATestCancelledAndStartedAgainInOneTurnAfterAFinishedTestStartsTheAudio) {
    controller.setBreatheUpSeconds(0);
    auto driver = makeDriver();
    driver->start();
    controller.start();
    // Five seconds of final breath and about one of hold.
    clock.advance(6.0);
    ASSERT_EQ(controller.phase(), Phase::hold);
    controller.stop();
    clock.runPosted();
    ASSERT_EQ(controller.phase(), Phase::finished);
    EXPECT_FALSE(driver->audio()->isEngineWanted());
    clock.advance(3.0);
    EXPECT_FALSE(sound.services.engines().front()->isRunning());

    // Both calls come before the posted work runs, so the driver sees finished turn directly into
    // the final breath. This needs the branch of update that treats a previous finished like a
    // previous ready.
    controller.cancel();
    controller.start();
    clock.runPosted();
    EXPECT_TRUE(driver->audio()->isEngineWanted());
    EXPECT_TRUE(driver->audio()->isMusicRunning());
    EXPECT_TRUE(sound.services.engines().front()->isRunning());
}

TEST_F(ApneaCueDriverTest, ADriverStartedDuringTheBreatheUpReportsNoPhaseChangeForIt) {
    controller.start();
    clock.advance(10.0);
    auto driver = makeDriver();
    driver->start();
    ASSERT_NE(driver->audio(), nullptr);
    // The first update has no earlier phase to compare with, so no event is sent, while the
    // planner still gives the line of the phase.
    EXPECT_THAT(sound.events, IsEmpty());
    EXPECT_THAT(sound.spoken(), ElementsAre(ApneaCuePlanner::breatheUpLine));
}

TEST_F(ApneaCueDriverTest, HoldCalloutsFollowTheirSwitch) {
    settings.holdCallouts = false;
    controller.setBreatheUpSeconds(0);
    auto driver = makeDriver();
    driver->start();
    controller.start();
    // About 95 s of hold would bring three callouts if the switch were on.
    clock.advance(5.0 + 95.0);
    ASSERT_EQ(controller.phase(), Phase::hold);
    EXPECT_THAT(sound.spoken(), ElementsAre(ApneaCuePlanner::finalBreathLine, ApneaCuePlanner::holdLine));
}

TEST_F(ApneaCueDriverTest, StopSilencesTheAudioAndEndsTheEvents) {
    auto driver = makeDriver();
    driver->start();
    controller.start();
    clock.runPosted();
    driver->stop();
    EXPECT_FALSE(driver->audio()->isEngineWanted());
    // Either step would bring new events if the driver were still listening: the skip a phase
    // change, the ten seconds a countdown.
    controller.skipToFinalBreath();
    clock.advance(10);
    EXPECT_THAT(sound.events, ElementsAre(Event::phaseChanged("Breathe up")));
}

TEST_F(ApneaCueDriverTest, TheSnapshotRoundsTimeDownAndSecondsLeftUp) {
    controller.setBreatheUpSeconds(20);
    controller.start();
    // Of 20 s, 14.7 are left, which rounds up to 15. The guide says to breathe out because 5.3 s
    // lies past the first 4 s of the cycle.
    clock.advance(5.3);
    const ApneaCuePlanner::Snapshot snapshot = ApneaCueDriver::snapshot(controller);
    EXPECT_EQ(snapshot.phase, ApneaCuePlanner::Phase::breatheUp);
    EXPECT_EQ(snapshot.phaseTime, 5);
    EXPECT_EQ(snapshot.secondsLeft, 15);
    EXPECT_EQ(snapshot.phaseLength, 20);
    EXPECT_EQ(snapshot.breatheUpInstruction, ApneaCuePlanner::breatheOutLine);
}

}  // namespace
}  // namespace ventaro
