/*
 * Runs the cue driver against a real controller, a scripted trainer and recorded sound, and
 * compares the events, spoken lines and tones with what a session should give. Most tests call
 * begin, which leaves controller and driver started but still zeroing; zero then sets the session
 * running and run feeds it breathing readings. Controller changes reach the driver through posted
 * work, so a test that causes one without moving the clock calls clock.runPosted before it looks.
 * The order of events matters throughout, since ElementsAre compares whole sequences.
 */
#include "VentaroSessions/TrainingCueDriver.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroCore/ConnectionLine.h"
#include "VentaroSessions/CueDriverTestSupport.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Event = SessionCueEvent;
using Phase = TrainingController::Phase;
using V = Exercise::Ventilation;
using D = Exercise::Direction;

// Breathe in 6.01 s and out 5.01 s, once: both steps are long enough to count down.
Exercise countedExercise() {
    return timedExercise({{V::normal, D::in, 6010, "BREATHE IN"}, {V::normal, D::out, 5010, "BREATHE OUT"}}, 1, 1);
}

// The trainer is connected before each test, so sessions advance with readings and not on the
// timer. Members are destroyed in reverse order: the driver goes before the controller and the
// sound it uses.
class TrainingCueDriverTest : public TrainingControllerFixture {
protected:
    TrainingCueDriverTest() { connectTrainer(); }

    std::unique_ptr<TrainingCueDriver> makeDriver(TrainingController& training) {
        // The driver takes its own copy of settings, so a test has to change them before this call
        // or pass them on with setSettings.
        return std::make_unique<TrainingCueDriver>(training, sound.context(), settings, sound.recorder());
    }
    // A started controller with a started driver, still zeroing.
    void begin(Exercise exercise = countedExercise()) {
        controller = makeController(std::move(exercise));
        controller->start();
        driver = makeDriver(*controller);
        driver->start();
    }
    // 995 hPa lies 5 hPa below ambient. run(1.5) sends 75 readings; rounding keeps a quotient just
    // under a whole number from losing one.
    void run(double seconds) { send(995, static_cast<int>(std::lround(seconds / period))); }

    CueDriverSound sound{clock};
    AudioSettings settings;
    std::unique_ptr<TrainingController> controller;
    std::unique_ptr<TrainingCueDriver> driver;
};

TEST_F(TrainingCueDriverTest, AScriptedSessionSpeaksCountsDownAndEndsOnce) {
    begin();
    // One reading short of the ten that complete the zeroing, so the driver is active but must
    // stay silent.
    send(ambient, 9);
    EXPECT_THAT(sound.services.engines(), IsEmpty());  // no sound while zeroing
    EXPECT_THAT(sound.events, IsEmpty());

    send(ambient);
    ASSERT_EQ(controller->phase(), Phase::running);
    ASSERT_NE(driver->audio(), nullptr);
    EXPECT_TRUE(driver->audio()->isMusicRunning());
    EXPECT_THAT(sound.events, ElementsAre(Event::phaseChanged("Breathe in")));

    // Both steps together take just over 11 s, so 12 s of readings reach the end.
    run(12);
    ASSERT_EQ(controller->phase(), Phase::finished);
    EXPECT_THAT(sound.events,
                ElementsAre(Event::phaseChanged("Breathe in"), Event::countdown(3), Event::countdown(2),
                            Event::countdown(1), Event::phaseChanged("Breathe out"), Event::countdown(3),
                            Event::countdown(2), Event::countdown(1), Event::ended()));
    // Countdown seconds are tones rather than speech: "tick" for 3 and 2, "last" for 1.
    EXPECT_THAT(sound.spoken(), ElementsAre("Breathe in", "Breathe out"));
    EXPECT_THAT(sound.tones(), ElementsAre("tick", "tick", "last", "tick", "tick", "last", "end"));
    EXPECT_FALSE(driver->audio()->isMusicRunning());

    // Further readings after the end let the engine shut down and must not add a tenth event.
    run(3);
    EXPECT_FALSE(sound.services.engines().front()->isRunning());
    EXPECT_EQ(sound.events.size(), 9u);
}

// Breathe in 2.01 s and hold 3.01 s: too short to count down; with an oximeter connected a
// 60 s recovery follows, whose last three seconds are counted down.
TEST_F(TrainingCueDriverTest, TheRecoveryAfterAnExerciseCountsDownOnce) {
    connectOximeter();
    controller = makeController(holdExercise());
    // Built by hand instead of with begin, so that the oximeter is set before the controller
    // starts.
    controller->setOximeter(oximeter.get());
    controller->start();
    driver = makeDriver(*controller);
    driver->start();
    zero();
    run(5.2);
    ASSERT_TRUE(controller->isRecovering());
    EXPECT_THAT(sound.events, ElementsAre(Event::phaseChanged("Breathe in"), Event::phaseChanged("Hold"),
                                          Event::phaseChanged("Breathe calmly")));

    run(56.5);  // 3.5 s left: not yet
    EXPECT_EQ(sound.events.size(), 3u);
    // Seconds left are rounded up, so the planner sees 4 until 3 s or less remain; these 0.6 s
    // cross that line.
    run(0.6);
    EXPECT_EQ(sound.events.back(), Event::countdown(3));

    run(4);
    ASSERT_EQ(controller->phase(), Phase::finished);
    EXPECT_THAT(sound.events, ElementsAre(Event::phaseChanged("Breathe in"), Event::phaseChanged("Hold"),
                                          Event::phaseChanged("Breathe calmly"), Event::countdown(3),
                                          Event::countdown(2), Event::countdown(1), Event::ended()));
    EXPECT_THAT(sound.spoken(), ElementsAre("Breathe in", "Hold", "Breathe calmly"));
    EXPECT_THAT(sound.tones(), ElementsAre("tick", "tick", "last", "end"));
}

TEST_F(TrainingCueDriverTest, PausingAndResumingAreReportedOnceEach) {
    begin();
    zero();
    run(1);
    controller->pause();
    run(1);  // readings while paused
    wait(5);
    // After this short pause the session goes on without zeroing, so the instruction is not
    // reported a second time.
    controller->resume();
    run(0.5);
    EXPECT_THAT(sound.events, ElementsAre(Event::phaseChanged("Breathe in"), Event::paused(true),
                                          Event::paused(false)));
}

TEST_F(TrainingCueDriverTest, AfterZeroingAgainTheInstructionIsReportedButNotSpokenAgain) {
    begin();
    zero();
    run(1);
    controller->pause();
    // Unlike the 5 s pause above, 30 s make the resumed session zero again.
    wait(30);
    controller->resume();
    run(0.1);
    ASSERT_EQ(controller->phase(), Phase::zeroing);
    zero();
    run(0.1);
    ASSERT_EQ(controller->phase(), Phase::running);
    // The zeroing snapshot replaced the last running one, so the driver sees a new start. The
    // planner has no cue for a step already spoken, and the driver sends the event alone.
    EXPECT_THAT(sound.events, ElementsAre(Event::phaseChanged("Breathe in"), Event::paused(true),
                                          Event::paused(false), Event::phaseChanged("Breathe in")));
    EXPECT_THAT(sound.spoken(), ElementsAre("Breathe in"));
}

TEST_F(TrainingCueDriverTest, ADriverStartedOnAPausedTrainingReportsThePauseFirst) {
    controller = makeController(countedExercise());
    controller->start();
    zero();
    run(1);
    controller->pause();
    driver = makeDriver(*controller);
    driver->start();
    // A pause leaves the phase at running, so the instruction is still announced, but only after
    // the pause.
    EXPECT_THAT(sound.events, ElementsAre(Event::paused(true), Event::phaseChanged("Breathe in")));
}

TEST_F(TrainingCueDriverTest, ALostTrainerIsAnnouncedAtOnceAndEveryFifteenSecondsUntilItIsBack) {
    begin();
    zero();
    run(1);
    // Out of range before the drop; otherwise the trainer watch could reconnect at once.
    trainerCentral->setInRange(trainerID, false);
    dropTrainer();
    ASSERT_EQ(controller->pauseReason(), SessionPause::trainerLost);
    clock.runPosted();
    // Alerts are due at 0, 15 and 30 s, which gives the three lost events below.
    wait(31);
    trainerCentral->setInRange(trainerID, true);
    wait(3);
    clock.runPosted();
    ASSERT_EQ(controller->pauseReason(), SessionPause::trainerBack);
    // Long enough to pass the next alert at 45 s, which must not come because the timer was
    // cancelled. The training stays paused, so there is no paused(false) either.
    wait(20);
    EXPECT_THAT(sound.events,
                ElementsAre(Event::phaseChanged("Breathe in"), Event::paused(true), Event::trainerConnection(true),
                            Event::trainerConnection(true), Event::trainerConnection(true),
                            Event::trainerConnection(false)));
    EXPECT_THAT(sound.spoken(), ElementsAre("Breathe in", ConnectionLine::lost, ConnectionLine::lost,
                                            ConnectionLine::lost, ConnectionLine::back));
    EXPECT_THAT(sound.tones(), ElementsAre("lost", "lost", "lost", "back"));
}

TEST_F(TrainingCueDriverTest, WithTheVoiceOffOnlyTonesAndEventsCome) {
    // Set before begin, because the driver copies the settings when it is made.
    settings.voiceEnabled = false;
    begin();
    trainerCentral->setInRange(trainerID, false);
    dropTrainer();  // while zeroing: the alert makes the audio
    clock.runPosted();
    ASSERT_NE(driver->audio(), nullptr);
    // No instruction appears, since the session never got past zeroing.
    EXPECT_THAT(sound.events, ElementsAre(Event::paused(true), Event::trainerConnection(true)));
    EXPECT_THAT(sound.spoken(), IsEmpty());
    EXPECT_THAT(sound.tones(), ElementsAre("lost"));
}

TEST_F(TrainingCueDriverTest, AFinishedTrainingGivesNoAlertAndADriverStartedThenStillPlaysTheEnd) {
    controller = makeController(countedExercise());
    controller->start();
    zero();
    run(12);
    ASSERT_TRUE(controller->isDone());
    driver = makeDriver(*controller);
    driver->start();
    // The audio is made for the end chord, but the music is not started.
    ASSERT_NE(driver->audio(), nullptr);
    EXPECT_FALSE(driver->audio()->isMusicRunning());
    EXPECT_THAT(sound.events, ElementsAre(Event::ended()));
    EXPECT_THAT(sound.tones(), ElementsAre("end"));

    trainerCentral->setInRange(trainerID, false);
    dropTrainer();
    // Longer than the 15 s alert interval, so a repeating alert would have shown up by now.
    wait(16);
    EXPECT_THAT(sound.events, ElementsAre(Event::ended()));
}

TEST_F(TrainingCueDriverTest, StopSilencesTheAudioAndEndsTheEvents) {
    begin();
    zero();
    run(1);
    trainerCentral->setInRange(trainerID, false);
    dropTrainer();
    clock.runPosted();
    const std::size_t before = sound.events.size();
    driver->stop();
    EXPECT_FALSE(driver->isActive());
    // stop keeps the audio object, so it can still be asked, whereas the system events are
    // destroyed.
    EXPECT_FALSE(driver->audio()->isEngineWanted());
    EXPECT_EQ(driver->systemEvents(), nullptr);
    // Two repeats would have come in these 31 s, and a "back" alert once the trainer returns.
    wait(31);
    trainerCentral->setInRange(trainerID, true);
    wait(3);
    EXPECT_EQ(sound.events.size(), before);
    EXPECT_THAT(sound.tones(), ElementsAre("lost"));
}

TEST_F(TrainingCueDriverTest, ACallPausesTheTrainingThroughTheDriversSystemEvents) {
    begin();
    zero();
    run(1);
    sound.services.session().beginInterruption();
    clock.runPosted();
    // The interruption uses the same reason as a pause by the user; its end, with true passed,
    // resumes the training.
    EXPECT_EQ(controller->pauseReason(), SessionPause::byUser);
    sound.services.session().endInterruption(true);
    clock.runPosted();
    EXPECT_FALSE(controller->isPaused());
    EXPECT_TRUE(sound.services.engines().front()->isRunning());
    EXPECT_THAT(sound.events, ElementsAre(Event::phaseChanged("Breathe in"), Event::paused(true),
                                          Event::paused(false)));

    sound.lifecycle.enterBackground();
    // No readings arrive in the background for 4.5 s, and that alone pauses the training again.
    wait(4.5);
    EXPECT_EQ(controller->pauseReason(), SessionPause::byUser);
}

TEST_F(TrainingCueDriverTest, SettingsReachTheAudio) {
    begin();
    zero();
    settings.musicVolume = 0.7;
    // Changing the fixture's own settings has no effect until they are handed over here. The audio
    // exists by now because zeroing is complete.
    driver->setSettings(settings);
    EXPECT_EQ(driver->audio()->settings().musicVolume, 0.7);
}

TEST_F(TrainingCueDriverTest, TheCallbackMayReleaseTheDriver) {
    begin();
    // This replaces the recorder and deletes the driver from inside its own update, at the first
    // instruction's event.
    driver->setOnEvent([this](const SessionCueEvent&) { driver.reset(); });
    zero();
    EXPECT_EQ(driver, nullptr);
    // 7 s would pass the first countdown and the change to the second step, so any leftover
    // watcher would have to act.
    run(7);
    EXPECT_THAT(sound.spoken(), IsEmpty());  // the audio went with the driver
}

TEST_F(TrainingCueDriverTest, TheSnapshotRoundsSecondsLeftUp) {
    begin();
    zero();
    run(1.5);
    const TrainingCuePlanner::Snapshot snapshot = TrainingCueDriver::snapshot(*controller);
    EXPECT_TRUE(snapshot.running);
    EXPECT_FALSE(snapshot.isDone);
    EXPECT_EQ(snapshot.segmentsDone, 0);
    EXPECT_EQ(snapshot.text, "BREATHE IN");
    EXPECT_EQ(snapshot.segmentLength, 6.01);
    // 6.01 − 1.5 = 4.51 s are left, which rounds up to 5.
    EXPECT_EQ(snapshot.secondsLeft, std::ceil(*controller->instructionSecondsLeft()));
    EXPECT_EQ(snapshot.secondsLeft, 5);
}

}  // namespace
}  // namespace ventaro
