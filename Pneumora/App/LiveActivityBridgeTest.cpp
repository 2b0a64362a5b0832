/*
 * Drives the bridge against a scripted service that logs calls and holds the completions of
 * updates and endings until a test releases them. Requests are logged at once, so a test can look
 * at the log while one piece of work is still unfinished and see what is waiting behind it.
 * Releasing a completion lets the bridge send its next piece. The last test uses the file-backed
 * service instead, with two service objects on one folder standing for two runs of the app.
 */
#include "Pneumora/App/LiveActivityBridge.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "VentaroPlatform/FileActivityService.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/ScriptedActivityService.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = SessionActivityAttributes::ContentState;
using Call = ScriptedActivityService::Call;
using Kind = Call::Kind;

State state(std::string phase) { return {std::move(phase), std::nullopt, std::nullopt, false}; }
Call requested(std::string id, const State& s) { return {Kind::request, std::move(id), s.toJson()}; }
Call updated(std::string id, const State& s) { return {Kind::update, std::move(id), s.toJson()}; }
Call ended(std::string id) { return {Kind::end, std::move(id), Json()}; }

class LiveActivityBridgeTest : public ::testing::Test {
protected:
    // Releasing one completion can make the bridge start its next piece, whose completion is then
    // held too, so this loops until nothing is held instead of counting pieces up front.
    void releaseAll() {
        while (service.releaseNext()) {
        }
    }

    ScriptedActivityService service;
    // Declared after the service because the bridge keeps a reference to it: members are built in
    // this order and destroyed in reverse.
    LiveActivityBridge bridge{service};
};

TEST_F(LiveActivityBridgeTest, UpdatesWithoutACurrentActivityDoNothing) {
    bridge.update(state("Hold"));
    bridge.endAll();  // nothing exists: nothing is queued
    EXPECT_THAT(service.calls, IsEmpty());

    bridge.start("Circle", state("Zeroing"));
    // The current activity is forgotten right here, while the ending's completion is still held,
    // so the update below is dropped rather than queued.
    bridge.endAll();
    bridge.update(state("Hold"));
    releaseAll();
    EXPECT_THAT(service.calls, ElementsAre(requested("activity-1", state("Zeroing")), ended("activity-1")));
    EXPECT_EQ(service.requestedAttributes.front(), (Json{{"title", "Circle"}}));
}

TEST_F(LiveActivityBridgeTest, WorkRunsOnePieceAtATimeInTheOrderAskedFor) {
    bridge.start("Circle", state("Zeroing"));
    bridge.update(state("Breathe in"));
    bridge.update(state("Breathe out"));
    bridge.update(state("Hold"));
    // Of three updates one is sent: its held completion keeps the chain running, and the other two
    // wait. Each release below sends one more, taking the log from 2 calls to 4.
    EXPECT_THAT(service.calls, ElementsAre(requested("activity-1", state("Zeroing")),
                                           updated("activity-1", state("Breathe in"))));
    EXPECT_EQ(service.heldCount(), 1u);

    service.releaseNext();
    EXPECT_EQ(service.calls.back(), updated("activity-1", state("Breathe out")));
    service.releaseNext();
    EXPECT_EQ(service.calls.back(), updated("activity-1", state("Hold")));
    service.releaseNext();
    EXPECT_EQ(service.calls.size(), 4u);
    EXPECT_EQ(service.heldCount(), 0u);
}

// The queued work holds its own copy of the activity's id, so forgetting the current activity in
// endAll does not affect it.
TEST_F(LiveActivityBridgeTest, AnUpdateAskedForBeforeTheEndStillReachesItsActivity) {
    bridge.start("Circle", state("Zeroing"));
    bridge.update(state("Breathe in"));  // runs at once and is held
    bridge.update(state("Hold"));        // waits
    bridge.endAll();                     // waits behind both
    bridge.update(state("Too late"));    // no current activity any more
    releaseAll();
    EXPECT_THAT(service.calls,
                ElementsAre(requested("activity-1", state("Zeroing")), updated("activity-1", state("Breathe in")),
                            updated("activity-1", state("Hold")), ended("activity-1")));
    EXPECT_THAT(service.activities(), IsEmpty());
}

TEST_F(LiveActivityBridgeTest, StartingAgainEndsTheFirstAndUpdatesTheSecond) {
    bridge.start("Circle", state("One"));
    // The second request goes out while the first activity's ending is still held, but the update
    // of activity-2 has to wait for that ending to finish.
    bridge.start("Square", state("Two"));
    bridge.update(state("Three"));
    releaseAll();
    EXPECT_THAT(service.calls, ElementsAre(requested("activity-1", state("One")), ended("activity-1"),
                                           requested("activity-2", state("Two")), updated("activity-2", state("Three"))));
    EXPECT_THAT(service.activities(), ElementsAre("activity-2"));
}

TEST_F(LiveActivityBridgeTest, LeftoversAreEndedOneAfterTheOther) {
    service.addExisting("old-1");
    service.addExisting("old-2");
    bridge.endAll();
    // Both endings form one piece of work that moves to the next id from the completion of the one
    // before.
    EXPECT_THAT(service.calls, ElementsAre(ended("old-1")));
    service.releaseNext();
    EXPECT_THAT(service.calls, ElementsAre(ended("old-1"), ended("old-2")));
    service.releaseNext();
    EXPECT_THAT(service.activities(), IsEmpty());
}

TEST_F(LiveActivityBridgeTest, SwitchedOffRefusedOrUnwritableStartsOnlyEndOlderActivities) {
    service.addExisting("old");
    service.enabled = false;
    bridge.start("Circle", state("Zeroing"));
    service.enabled = true;
    service.refusesRequests = true;
    bridge.start("Circle", state("Zeroing"));
    service.refusesRequests = false;
    // The state is turned into JSON before the service is called, so a NaN date that cannot be
    // written leaves no request in the log.
    bridge.start("Circle", State{"Hold", Date{std::numeric_limits<double>::quiet_NaN()}, std::nullopt, false});
    bridge.update(state("Dropped"));
    releaseAll();
    // Checks the kind of each call, not how many endings there were.
    for (const Call& call : service.calls) EXPECT_EQ(call.kind, Kind::end);
    EXPECT_THAT(service.activities(), IsEmpty());
}

TEST_F(LiveActivityBridgeTest, ACompletionAfterTheBridgeIsGoneDoesNothing) {
    {
        LiveActivityBridge shortLived(service);
        shortLived.start("Circle", state("Zeroing"));
        shortLived.update(state("Hold"));
        shortLived.update(state("Never sent"));
    }
    // The held completion finds the chain gone, so the second update, still waiting when the
    // bridge was destroyed, is never sent: the log stays at the request and one update.
    releaseAll();
    EXPECT_EQ(service.calls.size(), 2u);
}

TEST(LiveActivityBridgeOnFiles, ActivitiesLeftByACrashedRunAreEndedAtLaunch) {
    QTemporaryDir container;
    const auto folder = filesystemPath(container.path()) / FileActivityService::folderName;
    {
        FileActivityService firstRun(folder);
        LiveActivityBridge bridge(firstRun);
        bridge.start("Circle", state("Zeroing"));
        bridge.update(state("Hold"));
        // The process ends here without ending its activity.
    }
    FileActivityService secondRun(folder);
    ASSERT_EQ(secondRun.activities().size(), 1u);
    LiveActivityBridge bridge(secondRun);
    // Nothing is released here, so the ending has to be done by the time endAll returns.
    bridge.endAll();
    EXPECT_THAT(secondRun.activities(), IsEmpty());
}

}  // namespace
}  // namespace ventaro
