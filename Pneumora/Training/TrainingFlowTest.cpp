/*
 * Runs a training flow against scripted services: from the form to a controller, then out by each
 * exit, and last through the host that builds flows for the router's requests. The exits differ in
 * what they touch, so the tests compare the recorded Live Activity calls with the number of
 * dismissals. Sessions are brought to the running phase by connecting a trainer, beginning,
 * zeroing and sending a sample, in that order.
 */
#include "Pneumora/Training/TrainingFlow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPointer>

#include "Pneumora/Training/TrainingFlowHost.h"
#include "Pneumora/Training/TrainingTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;
using Kind = ScriptedActivityService::Call::Kind;

class TrainingFlowTest : public TrainingFlowFixture {
protected:
    // The lambda has no receiver object, so the connection lasts as long as the flow, which is a
    // member of this fixture.
    TrainingFlowTest() {
        QObject::connect(&flow, &TrainingFlow::dismissRequested, [this] { ++dismissed; });
    }
    // A Live Activity of the session, as the player starts one.
    void startActivity() {
        liveActivities.start("Test exercise", {"Breathe in", std::nullopt, std::nullopt, false});
        releaseActivities();
    }
    std::vector<Kind> activityCalls() const {
        std::vector<Kind> kinds;
        for (const auto& call : activityService.calls) kinds.push_back(call.kind);
        return kinds;
    }

    // Made from a plan item with a level and minutes, so that the tests can see them arrive in the
    // form.
    TrainingFlow flow{services,
                      TrainingStart::make(inOutExercise(), PlanItem{3000001, TrainingLevel::expert, 2})};
    int dismissed = 0;
};

TEST_F(TrainingFlowTest, TheFormTakesThePlanItemAndItsStartGivesTheFlowItsController) {
    EXPECT_FALSE(flow.hasController());
    flow.setup()->appear();
    EXPECT_EQ(flow.setup()->level(), TrainingLevel::expert);
    connectTrainer();
    flow.setup()->begin();
    ASSERT_TRUE(flow.hasController());
    EXPECT_EQ(flow.controller()->level(), TrainingLevel::expert);
}

// Without a controller neither call may end activities: the one started here is still running
// afterwards, and the single dismissal comes from cancel().
TEST_F(TrainingFlowTest, ClosingTheFormOnlyDismisses) {
    startActivity();
    flow.cancel();
    flow.disappear();
    releaseActivities();
    EXPECT_EQ(dismissed, 1);
    EXPECT_THAT(activityCalls(), ElementsAre(Kind::request));
}

TEST_F(TrainingFlowTest, ClosingThePlayerStopsTheSessionEndsTheActivitiesAndDismisses) {
    connectTrainer();
    flow.setup()->appear();
    flow.setup()->begin();
    zero();
    send(990, 20);
    // Without this check, the finished phase below would not prove that close() stopped a running
    // session.
    ASSERT_EQ(flow.controller()->phase(), TrainingController::Phase::running);
    startActivity();
    flow.close();
    releaseActivities();
    EXPECT_EQ(flow.controller()->phase(), TrainingController::Phase::finished);
    // One end is expected, although the player's handler for the end of a session calls endAll()
    // too.
    EXPECT_THAT(activityCalls(), ElementsAre(Kind::request, Kind::end));
    EXPECT_EQ(dismissed, 1);
}

// Differs from closing in the last line: a flow that is already leaving must not ask to be
// dismissed.
TEST_F(TrainingFlowTest, DisappearingWithASessionStopsItAndEndsTheActivities) {
    connectTrainer();
    flow.setup()->begin();
    zero();
    send(990, 20);
    startActivity();
    flow.disappear();
    releaseActivities();
    EXPECT_TRUE(flow.controller()->isDone());
    EXPECT_THAT(activityCalls(), ElementsAre(Kind::request, Kind::end));
    EXPECT_EQ(dismissed, 0);
}

TEST_F(TrainingFlowTest, ARestartReplacesTheController) {
    connectTrainer();
    flow.setup()->begin();
    TrainingController* first = flow.controller();
    int changes = 0;
    QObject::connect(&flow, &TrainingFlow::controllerChanged, [&] { ++changes; });
    // The new controller is made while the first one still exists, so the two addresses must
    // differ.
    flow.present(first->restarted());
    EXPECT_NE(flow.controller(), first);
    EXPECT_EQ(changes, 1);
}

TEST_F(TrainingFlowTest, TheHostBuildsAFreshFlowPerRequestAndStopsTheOldOneWhenItLeaves) {
    AppRouter router;
    TrainingFlowHost host(services, router);
    EXPECT_EQ(host.flow(), nullptr);
    router.setTraining(TrainingStart::make(inOutExercise(), std::nullopt));
    TrainingFlow* first = host.flow();
    ASSERT_NE(first, nullptr);

    connectTrainer();
    first->setup()->begin();
    zero();
    send(990, 20);
    startActivity();
    // The dismissal clears the router's request, which makes the host call disappear() on the flow
    // and post the step that lets it go.
    first->close();  // dismisses through the router
    releaseActivities();
    EXPECT_FALSE(router.hasTraining());
    EXPECT_TRUE(first->controller()->isDone());
    EXPECT_EQ(host.flow(), first);  // kept while its screen goes
    const QPointer<TrainingFlow> closed(first);
    clock.runPosted();
    EXPECT_EQ(host.flow(), nullptr);  // then let go, never to be shown again
    // No event loop runs in this test, so the host's deleteLater() takes effect only when its
    // event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());

    router.setTraining(TrainingStart::make(inOutExercise(), std::nullopt));
    TrainingFlow* second = host.flow();
    ASSERT_NE(second, nullptr);
    // The first one was deleted above, so its address may come back: a fresh flow shows by its state.
    EXPECT_FALSE(second->hasController());
    EXPECT_EQ(second->setup()->durationSec(), 60);
}

}  // namespace
}  // namespace ventaro
