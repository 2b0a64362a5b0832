/*
 * Plays complete apnea tests against the model as its screen would, with the services of the base
 * fixture in place of real ones. Most tests call begin, which shows the screen and starts the
 * countdown, then reachHold and holdOn to move the clock, and then read the model's texts beside
 * what the fakes recorded: haptics, Live Activity calls, idle timer calls and stored records. Live
 * Activity calls are read after releaseActivities, so a test that changes the phase calls it again
 * before looking.
 */
#include "Pneumora/Tests/ApneaTestModel.h"

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/Haptics.h"
#include "Pneumora/App/ScreenServicesTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Kind = ScriptedActivityService::Call::Kind;
using State = SessionActivityAttributes::ContentState;

class ApneaTestModelTest : public ScreenServicesFixture {
protected:
    // The order follows the screen's: the oximeter is connected before the model exists, the
    // dismiss signal is joined before appear, and the breathe-up is chosen before start. The index
    // picks from 0, 60, 120 and 180 seconds, so 0 goes straight to the final breath. The returned
    // reference points into the fixture's own model.
    ApneaTestModel& begin(std::optional<double> best, int breatheUpIndex, bool withOximeter = false) {
        if (withOximeter) connectOximeter();
        test = std::make_unique<ApneaTestModel>(services, best);
        QObject::connect(test.get(), &ApneaTestModel::dismissRequested, [this] { ++dismissed; });
        test->appear();
        test->setBreatheUpIndex(breatheUpIndex);
        test->start();
        releaseActivities();
        return *test;
    }
    // From the final breath into the hold.
    void reachHold() {
        // Expects the final breath to have just begun; with a breathe-up chosen, skip it first. A
        // failed ASSERT in a helper leaves only the helper, so the calling test would still run
        // on.
        wait(ApneaTestController::finalBreathSeconds);
        ASSERT_EQ(test->phase(), "hold");
    }
    // Held on for whole seconds, with a pulse reading each second when `pulse` is given.
    void holdOn(int seconds, std::optional<std::uint8_t> pulse = std::nullopt) {
        // Time moves in single seconds so that each reading gets a moment of its own, and the
        // reading comes after the wait. holdOn(40, 64) thus sends 40 readings, at seconds 1 to 40.
        for (int second = 0; second < seconds; ++second) {
            wait(1);
            if (pulse) sendPulse(*pulse, 97, 30);
        }
    }
    // Kinds in the order the calls were made, so that a test can compare the whole sequence and
    // notice an extra or missing call.
    std::vector<Kind> activityCalls() const {
        std::vector<Kind> kinds;
        for (const auto& call : activityService.calls) kinds.push_back(call.kind);
        return kinds;
    }
    // None when the test asked for no activity at all.
    std::optional<Kind> lastActivityCall() const {
        // back() on an empty vector is undefined, hence the check first.
        if (activityService.calls.empty()) return std::nullopt;
        return activityService.calls.back().kind;
    }
    // Needs at least one recorded call. The tests that use it have been through begin, whose start
    // has already requested the activity.
    State lastActivityState() const { return State::fromJson(activityService.calls.back().state); }
    // Reads through a fresh context, so a record that is merely pending in the working context
    // does not pass for a stored one.
    std::vector<std::shared_ptr<ApneaRecord>> stored() { return context().freshContext()->fetch<ApneaRecord>(); }

    // Owned here and not by a test body, so it is destroyed before the base fixture's services,
    // which the model holds by reference.
    std::unique_ptr<ApneaTestModel> test;
    // Counts the requests to close. Nothing here answers them, so the model stays alive and
    // readable after a dismissal, and a test that needs disappear calls it itself.
    int dismissed = 0;
};

// Built directly and not through begin, because neither appear nor start may have run when the
// defaults are read.
TEST_F(ApneaTestModelTest, ANewTestIsReadyWithTwoMinutesOfBreatheUp) {
    ApneaTestModel model(services, std::nullopt);
    EXPECT_EQ(model.phase(), "ready");
    // Index 2 in 0, 60, 120, 180 is 120 seconds.
    EXPECT_EQ(model.breatheUpIndex(), 2);
    EXPECT_THAT(ApneaTestModel::breatheUpOptions(), ElementsAre("None", "1 min", "2 min", "3 min"));
    EXPECT_TRUE(model.holdCallouts());
    model.setHoldCallouts(false);
    EXPECT_FALSE(profile.audio().holdCallouts);  // stored in the profile for every later test
    model.close();  // "Cancel": nothing was started
    EXPECT_THAT(activityService.calls, IsEmpty());
}

TEST_F(ApneaTestModelTest, WithoutABreatheUpTheFinalBreathThenTheHoldReachTheLiveActivity) {
    ApneaTestModel& model = begin(std::nullopt, 0);
    EXPECT_EQ(model.phase(), "finalBreath");
    EXPECT_EQ(model.countdownTitle(), "Take a full, relaxed breath");
    EXPECT_EQ(model.countdownNote(), "");
    EXPECT_EQ(model.clockText(), "0:05");
    EXPECT_THAT(activityCalls(), ElementsAre(Kind::request));
    // The state carries the moment the phase ends, not the time left. The clock has not moved
    // since start, so that moment is five seconds from now.
    EXPECT_EQ(lastActivityState(), (State{"Final breath", clock.now() + 5, std::nullopt, false}));

    reachHold();
    releaseActivities();
    // The hold updates the activity that the final breath requested; a second request would mean
    // two activities for one test.
    EXPECT_THAT(activityCalls(), ElementsAre(Kind::request, Kind::update));
    // A hold has no planned end, so its state has no end time.
    EXPECT_EQ(lastActivityState(), (State{"Hold", std::nullopt, std::nullopt, false}));
    // One impact on entering the final breath and one on entering the hold.
    EXPECT_THAT(haptics.played, ElementsAre(Haptic::mediumImpact, Haptic::mediumImpact));
    EXPECT_THAT(idleTimer.calls, ElementsAre(true));  // awake in every phase
}

TEST_F(ApneaTestModelTest, AOneMinuteBreatheUpCanBeSkipped) {
    ApneaTestModel& model = begin(std::nullopt, 1);
    EXPECT_EQ(model.phase(), "breatheUp");
    EXPECT_EQ(model.countdownNote(), "Breathe-up: slow, relaxed breaths. Long breaths out.");
    EXPECT_EQ(model.clockText(), "1:00");
    EXPECT_EQ(model.clockSpoken(), "1 minute");
    EXPECT_FALSE(model.countdownTitle().isEmpty());
    EXPECT_EQ(lastActivityState().phase, "Breathe-up");
    EXPECT_EQ(lastActivityState().phaseEnd, clock.now() + 60);

    // 40 of the 60 seconds are still to run here. The skip must replace the old end with a new one
    // five seconds from now.
    wait(20);
    model.skipToFinalBreath();
    releaseActivities();
    EXPECT_EQ(model.phase(), "finalBreath");
    EXPECT_EQ(lastActivityState(), (State{"Final breath", clock.now() + 5, std::nullopt, false}));
}

TEST_F(ApneaTestModelTest, TheFirstContractionIsMarkedOnceAndTheStopShowsTheResult) {
    ApneaTestModel& model = begin(std::nullopt, 0);
    reachHold();
    // The mark comes at 65 seconds, which reads 1:05. Ten seconds later the clock reads 1:15, and
    // the second tap must leave the contraction at 1:05.
    holdOn(65);
    EXPECT_EQ(model.contractionText(), "Tap here to mark the first contraction");
    EXPECT_EQ(model.contractionAccessibleName(), "Mark first contraction");
    EXPECT_FALSE(model.contractionHint().isEmpty());
    model.markContraction();
    holdOn(10);
    model.markContraction();  // only the first counts
    EXPECT_EQ(model.contractionText(), "Contraction at 1:05");
    EXPECT_EQ(model.contractionAccessibleName(), "First contraction marked");
    EXPECT_EQ(model.contractionAccessibleValue(), "at 1 minute, 5 seconds");
    EXPECT_EQ(model.contractionHint(), "");
    EXPECT_EQ(model.holdText(), "1:15");

    model.stop();
    EXPECT_EQ(model.phase(), "finished");
    EXPECT_EQ(model.resultContraction(), "First contraction at 1:05");
    // Without an earlier best there is nothing to beat: the line says so, and the closing haptic
    // is the plain impact, not the one for a new best.
    EXPECT_EQ(model.bestLine(), "Your first result. Your tables will be built from it.");
    EXPECT_EQ(model.timeline(), nullptr);  // no oximeter, no vitals block
    EXPECT_EQ(haptics.played.back(), Haptic::mediumImpact);
    releaseActivities();
    EXPECT_EQ(lastActivityCall(), Kind::end);
}

TEST_F(ApneaTestModelTest, CancellingACountdownEndsTheTestAndCloses) {
    ApneaTestModel& model = begin(std::nullopt, 2);
    wait(3);
    // One call does both: it takes the controller back to ready and asks for the screen to close.
    model.cancelCountdown();
    EXPECT_EQ(model.phase(), "ready");
    EXPECT_EQ(dismissed, 1);
    releaseActivities();
    EXPECT_EQ(lastActivityCall(), Kind::end);
    // The display is let go when the screen leaves, which the fixture must play by hand.
    model.disappear();
    EXPECT_EQ(idleTimer.calls.back(), false);
}

// A personal best and a hold, both in seconds, with whether that hold should count as a new best.
struct BestCase {
    double best;
    int held;
    bool past;
};

// Inherits the whole fixture, so begin, reachHold and holdOn also serve the parameterised test.
class ApneaTestBest : public ApneaTestModelTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(ApneaTestBest, OnlyAHoldLongerThanTheBestIsANewBest) {
    const BestCase c = GetParam();
    ApneaTestModel& model = begin(c.best, 0);
    reachHold();
    holdOn(c.held);
    EXPECT_EQ(model.pastBest(), c.past);
    EXPECT_EQ(model.panelSpokenValue().endsWith(", past your personal best"), c.past);
    model.stop();
    // With a best that was not beaten the line is empty; the text for a first result is for tests
    // without any best.
    EXPECT_EQ(model.bestLine(), c.past ? "New personal best" : "");
    
    // A new best ends on the success notification, so that must be the last haptic played.
    EXPECT_EQ(haptics.played.back(), c.past ? Haptic::successNotification : Haptic::mediumImpact);
}

// The middle case is the boundary: 30 seconds against a best of 30 is equal, not longer, so it is
// no new best.
INSTANTIATE_TEST_SUITE_P(Holds, ApneaTestBest,
                         ::testing::Values(BestCase{30, 20, false}, BestCase{30, 30, false}, BestCase{30, 31, true}));

// Haptics are switched off before begin, since the start already plays one. The activity calls
// show that the phase changes themselves still get through.
TEST_F(ApneaTestModelTest, WithHapticsOffNoHapticButTheLiveActivityFollows) {
    Haptics::setEnabled(false);
    begin(std::nullopt, 0);
    reachHold();
    test->stop();
    EXPECT_THAT(haptics.played, IsEmpty());
    releaseActivities();
    EXPECT_THAT(activityCalls(), ElementsAre(Kind::request, Kind::update, Kind::end));
}

TEST_F(ApneaTestModelTest, TheRecoveryFillsTheVitalsAndSaveStoresThemDatedAtTheTap) {
    ApneaTestModel& model = begin(60.0, 0, true);
    sendPulse(72);
    EXPECT_TRUE(model.vitals().visible);
    EXPECT_EQ(model.vitals().lowest, "");  // the countdown has no low
    reachHold();
    holdOn(40, 64);
    EXPECT_FALSE(model.vitals().lowest.isEmpty());
    model.stop();
    ASSERT_NE(model.timeline(), nullptr);
    EXPECT_TRUE(model.recovery().recording);
    // Kept as a number, not as a pointer into the timeline, because the model may build another
    // one as recovery readings arrive; that is also why timeline() is asked again below.
    const int lanePoints = model.timeline()->laneValues().front().trace.samples().size();

    holdOn(30, 80);
    ASSERT_NE(model.timeline(), nullptr);
    EXPECT_GT(model.timeline()->laneValues().front().trace.samples().size(), std::size_t(lanePoints));
    EXPECT_EQ(model.holdRows().size(), 1);

    // Moves the clock past the last reading, so a record dated now can only have got its date from
    // the save, not from the stop.
    clock.advance(15);
    model.save();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(model.saveError(), "");
    const auto records = stored();
    ASSERT_THAT(records, SizeIs(1));
    const ApneaRecord& record = *records[0];
    EXPECT_EQ(record.date(), clock.now());
    // The hold alone is 40 seconds; the 30 of recovery and the 15 before the tap must not be
    // counted in.
    EXPECT_NEAR(record.duration(), 40, 0.15);
    EXPECT_EQ(record.breatheUp(), 0);
    EXPECT_EQ(record.firstContraction(), std::nullopt);
    ASSERT_TRUE(record.heartRate());
    // 40 readings in the hold and 30 in the recovery make 70. The one sent during the final breath
    // may come on top, hence "at least".
    EXPECT_GE(record.heartRate()->samples().size(), 70u);
    EXPECT_TRUE(record.oxygen());
    EXPECT_TRUE(record.perfusion());
}

TEST_F(ApneaTestModelTest, TheChosenBreatheUpIsStoredAlsoWhenSkipped) {
    ApneaTestModel& model = begin(std::nullopt, 3);
    // Skipped at once, yet the record must carry the chosen 180 seconds and not the time really
    // spent breathing.
    model.skipToFinalBreath();
    reachHold();
    holdOn(12);
    model.stop();
    model.save();
    ASSERT_THAT(stored(), SizeIs(1));
    EXPECT_EQ(stored()[0]->breatheUp(), 180);
    EXPECT_FALSE(stored()[0]->heartRate());
}

// A store that refuses the record: the result stays with the reason and nothing is kept.
TEST_F(ApneaTestModelTest, AFailedSaveKeepsTheResultOpen) {
    refuse("ApneaRecord");
    ApneaTestModel& model = begin(std::nullopt, 0);
    reachHold();
    holdOn(20);
    model.stop();
    model.save();
    EXPECT_EQ(dismissed, 0);
    EXPECT_EQ(model.phase(), "finished");
    EXPECT_TRUE(model.saveError().startsWith("Could not save: ")) << model.saveError().toStdString();
    EXPECT_TRUE(model.saveError().contains("disk says no"));
    // The refused record must not stay pending, or the second save would store two. The single
    // record counted at the end confirms it.
    EXPECT_FALSE(context().hasChanges());
    allow();
    model.save();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(model.saveError(), "");
    EXPECT_THAT(stored(), SizeIs(1));
}

}  // namespace
}  // namespace ventaro
