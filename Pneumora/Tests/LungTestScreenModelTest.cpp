// The lung test screen on the manual clock with the scripted trainer: the introduction, the three
// steps to a result with their haptics and Live Activity, pauses and a lost trainer, the result's
// save, repeat and done, and leaving the screen.

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/Haptics.h"
#include "Pneumora/App/ScreenServicesTestSupport.h"
#include "Pneumora/Tests/LungTestScreenModel.h"
#include "Pneumora/Tests/LungTestText.h"
#include "VentaroStorage/LungTestRecord.h"

namespace ventaro {
namespace lung_test_screen_model_test {

using namespace fixtures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Kind = ScriptedActivityService::Call::Kind;
using State = SessionActivityAttributes::ContentState;
using Step = LungTestStep;

constexpr double effort = 20;  // hPa from the ambient pressure while breathing

// Each test starts with a connected trainer and the screen shown, but with no lung test begun. The
// helpers play whole breaths by sending pressures above or below the ambient one.
class LungTestScreenTest : public ScreenServicesFixture {
protected:
    LungTestScreenTest() {
        connectTrainer();
        model.setServices(&services);
        // Has to follow setServices(), which makes the keep-awake helper that this call reaches.
        model.appear();
    }

    // Usable only between begin() and the drop of the test, since the pointer behind it is null
    // otherwise. The same holds for controller().
    LungTestRunnerModel& runner() { return *model.runner(); }
    LungTestController& controller() { return *model.controller(); }
    // The preparing breath goes the opposite way to the measured one: before breathing in with
    // force the user breathes out, which puts the pressure 20 hPa above ambient.
    static double preparing(Step step) { return step == Step::breathInStrength ? ambient + effort : ambient - effort; }
    static double measured(Step step) { return step == Step::breathInStrength ? ambient - effort : ambient + effort; }

    // Zeroes, breathes both breaths of the current step and lets go, which ends the step.
    void runStep(double measuredHPa = effort) {
        // Read once at the start, because the last reading below moves the controller on to the
        // next step.
        const Step step = *controller().currentStep();
        runner().startStep();
        // startStep() only begins the zeroing; the breaths count once this has completed it.
        zero();
        send(preparing(step), 50);
        // The argument is a size without a sign, and the step decides the direction: 20 becomes
        // ambient - 20 for breath-in strength and ambient + 20 for the others.
        send(step == Step::breathInStrength ? ambient - measuredHPa : ambient + measuredHPa, 100);
        send(ambient);
    }
    void runTest() {
        // Expects the test to stand at the dials of its first step, as after begin() or
        // repeatTest().
        for (int i = 0; i < 3; ++i) runStep();
    }
    // The Live Activity contents sent so far, requests and updates, in order.
    std::vector<State> sent() {
        releaseActivities();
        std::vector<State> states;
        for (const auto& call : activityService.calls)
            if (call.kind != Kind::end) states.push_back(State::fromJson(call.state));
        return states;
    }
    std::vector<Kind> kinds() {
        releaseActivities();
        std::vector<Kind> result;
        for (const auto& call : activityService.calls) result.push_back(call.kind);
        return result;
    }
    std::vector<std::shared_ptr<LungTestRecord>> stored() {
        // Reads through a context of its own instead of the main one.
        return container.mainContext().freshContext()->fetch<LungTestRecord>();
    }

    // As a member of the derived fixture it is destroyed before the base's services, which its
    // destructor may still use.
    LungTestScreenModel model;
};

TEST_F(LungTestScreenTest, TheIntroductionListsTheStepsAndWaitsForAStreamingTrainer) {
    std::vector<QString> rows;
    for (const QVariant& row : LungTestScreenModel::introRows()) rows.push_back(row.toMap().value("text").toString());
    EXPECT_THAT(rows, ElementsAre("Breath-out strength: dial A / 6", "Breath-in strength: dial F / 1",
                                  "Lung capacity: dial A / 1"));
    EXPECT_TRUE(model.canBegin());

    trainer->disconnect();
    // Lets the work posted by the disconnect run before the state is checked.
    clock.runPosted();
    EXPECT_FALSE(model.canBegin());
    // begin() checks the trainer itself and does not rely on a disabled button.
    model.begin();
    EXPECT_EQ(model.runner(), nullptr);
    connectTrainer();
    EXPECT_TRUE(model.canBegin());
}

TEST_F(LungTestScreenTest, BeginStartsTheTestWithItsLiveActivityAndKeepsTheDisplayAwake) {
    model.begin();
    ASSERT_NE(model.runner(), nullptr);
    EXPECT_EQ(runner().phase(), "setDial");
    EXPECT_EQ(runner().header(), "Step 1 of 3: Breath-out strength");
    EXPECT_THAT(haptics.played, IsEmpty());  // nothing for the first appearance
    // Exactly one call, the request: making the runner must not add an update.
    ASSERT_THAT(activityService.calls, SizeIs(1));
    EXPECT_EQ(activityService.requestedAttributes[0]["title"], "Lung test");
    // The fields are the phase text, the end time of a countdown (none here), the step and whether
    // the test is paused.
    EXPECT_EQ(sent()[0], (State{"Set the dials", std::nullopt, "Step 1 of 3", false}));
    EXPECT_TRUE(model.keepsAwake());
    EXPECT_EQ(idleTimer.calls.back(), true);
}

TEST_F(LungTestScreenTest, ThreeStepsGiveTheResultWithTheirHapticsAndLiveActivity) {
    model.begin();
    runner().startStep();
    EXPECT_EQ(runner().phase(), "zeroing");
    EXPECT_EQ(sent().back(), (State{"Zeroing, hold still", std::nullopt, "Step 1 of 3", false}));
    zero();
    EXPECT_EQ(runner().phase(), "running");
    EXPECT_EQ(runner().instruction(), "Breathe in slowly to fill your lungs");
    EXPECT_EQ(runner().timeLeft(), "");  // never during a strength step
    send(preparing(Step::breathOutStrength), 50);
    // Crossing to the other side of ambient turns the first breath into the measured one.
    send(ambient + effort, 100);
    EXPECT_EQ(runner().instruction(), "Breathe out with full power");
    // The peak counts from the zero, not as absolute pressure: 20 hPa is about 20.4 cmH₂O, shown
    // as 20.
    EXPECT_EQ(runner().liveValue(), "Peak 20 cmH₂O");
    EXPECT_EQ(sent().back(), (State{"Breathe out with full power", std::nullopt, "Step 1 of 3", false}));
    // A single reading back at ambient ends the second breath and with it the step.
    send(ambient);
    EXPECT_EQ(runner().phase(), "setDial");
    EXPECT_EQ(runner().header(), "Step 2 of 3: Breath-in strength");

    runner().startStep();
    EXPECT_EQ(sent().back(), (State{"Zeroing, hold still", std::nullopt, "Step 2 of 3", false}));
    zero();
    // The directions are swapped in this step: first 20 hPa above ambient, then 20 below.
    send(preparing(Step::breathInStrength), 50);
    send(ambient - effort, 100);
    send(ambient);

    // The capacity breath out counts down from 7 s, handed to the Live Activity as an end time.
    runner().startStep();
    zero();
    send(preparing(Step::lungCapacity), 50);
    EXPECT_EQ(runner().instruction(), "Fill your lungs completely");
    EXPECT_EQ(runner().timeLeft(), "");
    // One reading is enough to turn the breath, so the countdown still shows its full length.
    send(ambient + effort, 1);
    EXPECT_EQ(runner().instruction(), "Breathe out with full power until your lungs are empty");
    EXPECT_EQ(runner().timeLeft(), "7 s left");
    EXPECT_EQ(runner().timeLeftSpoken(), "7 seconds");
    const State exhale = sent().back();
    EXPECT_EQ(exhale.phase, "Breathe out with full power until your lungs are empty");
    ASSERT_TRUE(exhale.phaseEnd);
    // The end is a point in time on the clock, so the time left is the difference; the tolerance
    // leaves room for the reading already sent.
    EXPECT_NEAR(*exhale.phaseEnd - clock.now(), 7, 0.021);
    send(ambient + effort, 100);
    // The hundred readings took about two seconds off the seven.
    EXPECT_EQ(runner().timeLeft(), "5 s left");
    // Taken just before the last reading, so the slice below holds only what the finish sends.
    const std::size_t before = activityService.calls.size();
    send(ambient);
    EXPECT_EQ(runner().phase(), "finished");
    EXPECT_EQ(runner().header(), "");
    ASSERT_NE(runner().result(), nullptr);

    // The finish sends no content and ends the activity.
    EXPECT_THAT(std::vector(activityService.calls.begin() + static_cast<std::ptrdiff_t>(before),
                            activityService.calls.end()),
                ElementsAre(::testing::Field(&ScriptedActivityService::Call::kind, Kind::end)));
    // The first two steps give four each and the last one three, 4 + 4 + 3 = 11, before the
    // success.
    const auto medium = Haptic::mediumImpact;
    // Per step: zeroing, running, the measured breath, the next step's dials (the finish instead).
    EXPECT_THAT(haptics.played, ElementsAre(medium, medium, medium, medium, medium, medium, medium, medium, medium,
                                            medium, medium, Haptic::successNotification));
    EXPECT_TRUE(model.keepsAwake());  // while the result shows too
}

TEST_F(LungTestScreenTest, NoHapticsWhileTheSettingIsOff) {
    Haptics::setEnabled(false);
    model.begin();
    runTest();
    // Shows that the test really moved through its phases, so the empty list below is not empty
    // for want of changes.
    EXPECT_EQ(runner().phase(), "finished");
    EXPECT_THAT(haptics.played, IsEmpty());
}

TEST_F(LungTestScreenTest, PausingTheCapacityBreathDropsTheCountdownUntilResumed) {
    model.begin();
    // Two strength steps come first because only the capacity step has a countdown.
    runStep();
    runStep();
    runner().startStep();
    zero();
    send(preparing(Step::lungCapacity), 50);
    // Ten readings use up 10 * period of the seven seconds, which the resumed end time below has
    // to reflect.
    send(ambient + effort, 10);
    EXPECT_TRUE(runner().pauseEnabled());
    EXPECT_EQ(runner().pauseLabel(), "Pause");
    runner().togglePause();
    EXPECT_TRUE(runner().isPaused());
    EXPECT_EQ(runner().pauseLabel(), "Resume");
    EXPECT_EQ(runner().pauseSymbol(), "play.fill");
    // The button stays enabled through the other half of its condition: a pause made by the user
    // can be resumed.
    EXPECT_TRUE(runner().pauseEnabled());
    EXPECT_EQ(runner().pauseBanner().title, "Paused");
    const State paused = sent().back();
    EXPECT_TRUE(paused.isPaused);
    // An end time left in the activity would go on counting down during the pause.
    EXPECT_FALSE(paused.phaseEnd);

    // Longer than the whole countdown of 7 s, so counting the paused time would leave nothing of
    // it.
    wait(10);
    runner().togglePause();
    const State resumed = sent().back();
    EXPECT_FALSE(resumed.isPaused);
    ASSERT_TRUE(resumed.phaseEnd);
    // The end is worked out afresh from the time left at the pause; the ten seconds of waiting do
    // not shorten it.
    EXPECT_NEAR(*resumed.phaseEnd - clock.now(), 7 - 10 * period, 0.021);
}

TEST_F(LungTestScreenTest, ALostTrainerDisablesPauseAndStartUntilItIsBack) {
    model.begin();
    runner().startStep();
    zero();
    // Ten readings leave the step in its first breath when the connection drops.
    send(preparing(Step::breathOutStrength), 10);
    dropTrainer();
    ASSERT_TRUE(runner().isPaused());
    EXPECT_EQ(runner().pauseBanner().title, "Trainer disconnected. Reconnecting…");
    // A pause for a lost trainer cannot be resumed while the trainer is away.
    EXPECT_FALSE(runner().pauseEnabled());
    EXPECT_TRUE(sent().back().isPaused);

    // Gives the trainer time to reconnect. The test stays paused even then, until the user acts.
    wait(2.5);
    clock.runPosted();
    ASSERT_TRUE(trainer->isStreaming());
    EXPECT_TRUE(runner().pauseEnabled());  // "Resume" after the trainer came back
    EXPECT_EQ(runner().pauseLabel(), "Resume");
    // Retrying is the other way out of the pause: it gives up the breaths so far and returns to
    // the dials of the same step.
    runner().retryStep();
    EXPECT_EQ(runner().phase(), "setDial");
    EXPECT_EQ(runner().header(), "Step 1 of 3: Breath-out strength");
    EXPECT_FALSE(runner().isPaused());
    EXPECT_EQ(sent().back(), (State{"Set the dials", std::nullopt, "Step 1 of 3", false}));
}

TEST_F(LungTestScreenTest, TheResultIsSavedOnceAndComparedWithTheTestBefore) {
    // A record from one day earlier gives the comparison something to find.
    context().insert(std::make_shared<LungTestRecord>(clock.now() - 86'400, 3.0, 15, 15, 4, 5, 20));
    context().save();
    model.begin();
    runTest();
    LungTestResultModel& result = *runner().result();
    EXPECT_TRUE(result.isPlausible());
    EXPECT_TRUE(result.canSave());
    EXPECT_EQ(result.saveLabel(), "Save result");
    ASSERT_TRUE(result.comparison()->hasPrevious());
    // A copy, so that it still holds the old rows after the save.
    const auto rowsBefore = result.comparison()->rows();

    // Moves the save clear of the finish, which separates the record's date from the time the
    // comparison looks back from.
    clock.advance(5);
    result.save();
    EXPECT_TRUE(result.isSaved());
    EXPECT_EQ(result.saveLabel(), "Saved");
    EXPECT_FALSE(result.canSave());
    // A second save must add nothing: the older record and this one make two.
    result.save();
    const auto records = stored();
    ASSERT_THAT(records, SizeIs(2));
    const LungTestRecord& record = *records[1];
    // The date is the moment of saving, five seconds after the finish.
    EXPECT_EQ(record.date(), clock.now());
    EXPECT_EQ(record.vitalCapacity(), result.result().vitalCapacity);
    EXPECT_EQ(record.maxInspiratoryPressure(), result.result().maxInspiratoryPressure);
    EXPECT_EQ(record.maxExpiratoryPressure(), result.result().maxExpiratoryPressure);
    EXPECT_EQ(record.peakExpiratoryFlow(), result.result().peakExpiratoryFlow);
    EXPECT_EQ(record.totalTime(), result.result().totalTime);
    // Its own record is dated after the finish, so the comparison stays with the older test.
    EXPECT_EQ(result.comparison()->rows(), rowsBefore);
    EXPECT_EQ(*result.comparison()->previousDate(), records[0]->date());
}

TEST_F(LungTestScreenTest, AFailedSaveIsShownAndTheButtonStays) {
    model.begin();
    runTest();
    LungTestResultModel& result = *runner().result();
    refuse("LungTestRecord");
    result.save();
    EXPECT_FALSE(result.isSaved());
    EXPECT_EQ(result.saveLabel(), "Save result");
    EXPECT_TRUE(result.canSave());
    EXPECT_TRUE(result.saveError().startsWith("Could not save: ")) << result.saveError().toStdString();
    // The refused record must not stay pending in the context, or the next save could store it as
    // well.
    EXPECT_FALSE(context().hasChanges());

    allow();
    result.save();
    EXPECT_TRUE(result.isSaved());
    EXPECT_EQ(result.saveError(), "");
    // One record after two attempts: the failed one left nothing behind.
    EXPECT_THAT(stored(), SizeIs(1));
}

TEST_F(LungTestScreenTest, RepeatRunsTheSameTestAgainWithANewLiveActivityAndAFreshSave) {
    model.begin();
    runTest();
    runner().result()->save();
    // Marks where the first run's haptics end, so that the restart can be checked alone.
    const std::size_t haptic = haptics.played.size();
    clock.advance(60);
    runner().repeatTest();
    EXPECT_EQ(runner().phase(), "setDial");
    // The old result goes although the reactions were held during the restart.
    EXPECT_EQ(runner().result(), nullptr);
    // However many signals the restart sends, they add up to one haptic.
    EXPECT_THAT(std::vector(haptics.played.begin() + static_cast<std::ptrdiff_t>(haptic), haptics.played.end()),
                ElementsAre(Haptic::mediumImpact));
    // A new activity, then the phase change's update goes to it.
    releaseActivities();
    const auto& calls = activityService.calls;
    // Searching from the back finds the latest request, not the one from begin().
    const auto request = std::find_if(calls.rbegin(), calls.rend(),
                                      [](const auto& call) { return call.kind == Kind::request; });
    ASSERT_NE(request, calls.rend());
    EXPECT_EQ(request->id, "activity-2");
    EXPECT_EQ(calls.back().kind, Kind::update);
    EXPECT_EQ(calls.back().id, "activity-2");
    EXPECT_EQ(State::fromJson(calls.back().state), (State{"Set the dials", std::nullopt, "Step 1 of 3", false}));

    runTest();
    LungTestResultModel& again = *runner().result();
    // The second finish has a result model of its own, so the save of the first run does not carry
    // over.
    EXPECT_FALSE(again.isSaved());
    ASSERT_TRUE(again.comparison()->hasPrevious());  // the first run's record
    again.save();
    EXPECT_THAT(stored(), SizeIs(2));
}

TEST_F(LungTestScreenTest, AnImplausibleCapacityCannotBeSaved) {
    // Both limits, 0.2 and 13, are still plausible, and the values just outside them are not. NaN
    // has to be refused too, although it compares as neither too small nor too large.
    for (const auto& [capacity, plausible] : std::vector<std::pair<double, bool>>{
             {0.2, true}, {13, true}, {0.19, false}, {13.01, false}, {NAN, false}}) {
        SCOPED_TRACE(capacity);
        LungTestResultModel result(services, LungTestResult{capacity, 10, 10, 1, 1, 5}, clock.now());
        EXPECT_EQ(result.isPlausible(), plausible);
        EXPECT_EQ(result.canSave(), plausible);
        // Called for the implausible values as well, to show that save() refuses them itself.
        result.save();
        EXPECT_EQ(result.isSaved(), plausible);
    }
}

TEST_F(LungTestScreenTest, DoneShowsTheIntroductionAndEndsTheLiveActivity) {
    model.begin();
    runTest();
    runner().result()->save();
    model.close();
    EXPECT_EQ(model.runner(), nullptr);
    EXPECT_FALSE(model.keepsAwake());
    EXPECT_EQ(idleTimer.calls.back(), false);
    releaseActivities();
    EXPECT_THAT(activityService.activities(), IsEmpty());
    // Closing drops the test but not the record saved from it.
    EXPECT_THAT(stored(), SizeIs(1));
}

TEST_F(LungTestScreenTest, LeavingMidStepCancelsTheTestAndEndsTheLiveActivity) {
    model.begin();
    runner().startStep();
    zero();
    // Ten readings put the test in the middle of a breath, where leaving has to cancel it.
    send(preparing(Step::breathOutStrength), 10);
    int delivered = 0;
    model.disappear();
    EXPECT_EQ(model.runner(), nullptr);
    EXPECT_EQ(idleTimer.calls.back(), false);
    releaseActivities();
    EXPECT_THAT(activityService.activities(), IsEmpty());
    // Set after leaving, so it counts just the one reading sent below.
    trainer->setOnReading([&](const PressureReading&) { ++delivered; });
    send(ambient);
    EXPECT_EQ(delivered, 1);  // the screen's test no longer listened
}

TEST_F(LungTestScreenTest, TheZeroingNoteFollowsTheLastZeroingButNeverTheResult) {
    model.begin();
    runner().startStep();
    // A restless trainer: the zeroing gives up waiting and takes an unsteady zero.
    for (int i = 0; i < 60 && runner().phase() == "zeroing"; ++i) send(i % 2 == 0 ? ambient - 3 : ambient + 3);
    ASSERT_EQ(runner().phase(), "running");
    EXPECT_TRUE(runner().showsZeroNote());
    send(preparing(Step::breathOutStrength), 50);
    send(measured(Step::breathOutStrength), 100);
    send(ambient);
    EXPECT_EQ(runner().phase(), "setDial");
    EXPECT_TRUE(runner().showsZeroNote());  // still, at the next step's dials
    // The zeroing in this step is steady and clears the flag.
    runStep();
    EXPECT_FALSE(runner().showsZeroNote());  // a steady zeroing since

    runner().startStep();
    for (int i = 0; i < 60 && runner().phase() == "zeroing"; ++i) send(i % 2 == 0 ? ambient - 3 : ambient + 3);
    send(preparing(Step::lungCapacity), 50);
    send(measured(Step::lungCapacity), 100);
    send(ambient);
    EXPECT_EQ(runner().phase(), "finished");
    // No steady zeroing came after the last restless one, so it is the finished phase that hides
    // the note.
    EXPECT_FALSE(runner().showsZeroNote());
}

TEST(LungTestText, ActivityStatesAndTexts) {
    EXPECT_EQ(LungTestText::header(Step::lungCapacity), "Step 3 of 3: Lung capacity");
    // 4.4 becomes 4, so a started second is not rounded up.
    EXPECT_EQ(LungTestText::timeLeft(4.4), "4 s left");
    // Zero still gives a text; an empty one stands for no countdown at all.
    EXPECT_EQ(LungTestText::timeLeft(0), "0 s left");
}

}  // namespace
}  // namespace ventaro
