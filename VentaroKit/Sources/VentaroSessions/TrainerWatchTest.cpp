#include "VentaroSessions/TrainerWatch.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroBluetooth/ScriptedTrainer.h"
#include "VentaroBluetooth/UserDefaultsCorrectionStore.h"
#include "VentaroBluetoothCentral/ScriptedBluetoothCentral.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/ManualClock.h"

namespace ventaro {
namespace {

using Kind = VentaroDeviceStatus::Kind;
using Request = ScriptedRequest::Kind;

const QUuid trainerID = QUuid::fromString(QStringLiteral("7E1A0001-2B3C-4D5E-8F90-A1B2C3D4E5F6"));
const BluetoothError linkLost{"The connection has timed out unexpectedly."};

// A connected trainer on a scripted central, and a watch on it that counts its calls.
class TrainerWatchTest : public ::testing::Test {
protected:
    TrainerWatchTest() {
        auto scripted = std::make_unique<ScriptedBluetoothCentral>(clock);
        central = scripted.get();
        device = std::make_unique<VentaroDevice>(std::move(scripted), corrections, defaults, clock);
        central->addPeripheral(ScriptedTrainer::firmware1(trainerID));
        central->setState(CentralState::poweredOn);
    }

    void connectTrainer() {
        device->scan();
        clock.runPosted();
        ASSERT_EQ(device->status(), Kind::streaming);
    }
    void startWatch() {
        watch = std::make_unique<TrainerWatch>(
            clock, *device, [this] { ++lost; }, [this] { ++back; });
    }
    // Connect requests made since the watch started, each one a reconnection attempt.
    int connects() const { return static_cast<int>(connectRequests().size()) - connectsBefore; }
    std::vector<int> connectRequests() const {
        std::vector<int> ids;
        for (const auto& request : central->requests())
            if (request.kind == Request::connect) ids.push_back(request.id);
        return ids;
    }
    void markConnects() { connectsBefore = static_cast<int>(connectRequests().size()); }

    ManualClock clock;
    InMemoryDefaults defaults;
    UserDefaultsCorrectionStore corrections{defaults};
    ScriptedBluetoothCentral* central = nullptr;  // owned by device
    std::unique_ptr<VentaroDevice> device;
    std::unique_ptr<TrainerWatch> watch;
    int lost = 0;
    int back = 0;
    int connectsBefore = 0;
};

TEST_F(TrainerWatchTest, TheStatusFoundAtCreationIsNotJudged) {
    startWatch();  // the trainer is idle
    clock.advance(10);
    EXPECT_EQ(lost, 0);
    EXPECT_FALSE(watch->isLost());
    EXPECT_THAT(central->requestLog(), ::testing::IsEmpty());
}

TEST_F(TrainerWatchTest, ACleanDropIsLostOnceAndRetriedAfterAShortPause) {
    connectTrainer();
    startWatch();
    markConnects();
    central->setAutomatic(Request::read, false);  // the next connection waits for its device information
    central->dropLink(trainerID, std::nullopt);
    EXPECT_EQ(device->status(), Kind::idle);
    EXPECT_EQ(lost, 0);  // judged once the main thread turns, not inside the change

    clock.advance(0.29);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(watch->isLost());
    EXPECT_EQ(connects(), 0);

    clock.advance(0.01);
    EXPECT_EQ(connects(), 1);
    EXPECT_EQ(device->deviceID(), trainerID);
    EXPECT_EQ(device->deviceName(), "Ventaro Air 0042");
    clock.runPosted();
    EXPECT_EQ(device->status(), Kind::connected);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(watch->isLost());  // back only once it streams
    for (int read : central->pending(Request::read)) central->complete(read);
    ASSERT_EQ(device->status(), Kind::streaming);
    clock.runPosted();
    EXPECT_FALSE(watch->isLost());
    EXPECT_EQ(back, 1);
}

TEST_F(TrainerWatchTest, AFailureIsRetriedAfterTwoSecondsAndAgainWithoutLimit) {
    connectTrainer();
    startWatch();
    markConnects();
    central->setAutomatic(Request::connect, false);
    central->dropLink(trainerID, linkLost);
    EXPECT_EQ(device->status(), VentaroDeviceStatus::failed(linkLost.description));

    clock.advance(1.99);
    EXPECT_EQ(connects(), 0);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        clock.advance(attempt == 1 ? 0.01 : 2.0);
        ASSERT_EQ(connects(), attempt);
        central->fail(connectRequests().back(), BluetoothError{"Peer removed pairing information."});
        EXPECT_EQ(device->status().kind, Kind::failed);
    }
    EXPECT_EQ(lost, 1);
}

TEST_F(TrainerWatchTest, EachNewLossRestartsTheWaitButTellsTheOwnerOnlyOnce) {
    connectTrainer();
    startWatch();
    markConnects();
    central->dropLink(trainerID, linkLost);  // retry due at 2.0
    clock.advance(1.5);
    central->setState(CentralState::poweredOff);  // retry now due at 3.5
    clock.advance(1.0);
    EXPECT_EQ(connects(), 0);
    central->setState(CentralState::poweredOn);  // idle: retry due 0.3 later
    clock.advance(0.3);
    EXPECT_EQ(connects(), 1);
    clock.advance(5);
    EXPECT_EQ(connects(), 1);  // the earlier waits were replaced, not added
    EXPECT_EQ(lost, 1);
}

TEST_F(TrainerWatchTest, ChangesBeforeTheJudgementRunsAreJudgedTogetherByTheLatestStatus) {
    connectTrainer();
    startWatch();
    markConnects();
    // Idle, then a failed reconnection, in one turn: one judgement, by the failure, so the
    // longer wait.
    central->setAutomatic(Request::connect, false);
    central->dropLink(trainerID, std::nullopt);
    device->reconnect(trainerID);
    central->fail(connectRequests().back(), linkLost);
    markConnects();
    clock.advance(0.3);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(connects(), 0);
    clock.advance(1.7);
    EXPECT_EQ(connects(), 1);

    // A loss followed by a new connection within one turn is judged by the connection: nothing.
    central->complete(connectRequests().back());
    clock.runPosted();
    startWatch();
    lost = 0;
    central->dropLink(trainerID, std::nullopt);
    device->scan();
    central->setAutomatic(Request::connect, true);
    clock.advance(10);
    EXPECT_EQ(device->status(), Kind::streaming);
    EXPECT_EQ(lost, 0);
    EXPECT_FALSE(watch->isLost());
}

TEST_F(TrainerWatchTest, ARetryThatFallsDueAfterStopDoesNothing) {
    connectTrainer();
    startWatch();
    markConnects();
    central->dropLink(trainerID, std::nullopt);
    clock.runPosted();
    watch->stop();
    clock.advance(5);
    EXPECT_EQ(connects(), 0);
    EXPECT_EQ(device->status(), Kind::idle);
    EXPECT_TRUE(watch->isLost());  // stopping does not forget the loss
}

TEST_F(TrainerWatchTest, StopGivesUpAReconnectionUnderWayButLeavesALinkItDidNotStart) {
    connectTrainer();
    startWatch();
    central->setAutomatic(Request::connect, false);
    central->dropLink(trainerID, std::nullopt);
    clock.advance(0.3);
    ASSERT_EQ(device->status(), Kind::connecting);
    watch->stop();
    EXPECT_EQ(device->status(), Kind::idle);
    EXPECT_EQ(central->requestLog().back(), "cancelConnection");

    // Not lost: the trainer stays as it is, and later changes are not judged.
    central->setAutomatic(Request::connect, true);
    connectTrainer();
    startWatch();
    const auto requests = central->requests().size();
    watch->stop();
    EXPECT_EQ(device->status(), Kind::streaming);
    EXPECT_EQ(central->requests().size(), requests);
    central->dropLink(trainerID, std::nullopt);
    clock.advance(5);
    EXPECT_EQ(lost, 1);  // only the first watch's loss
    EXPECT_EQ(central->requests().size(), requests);
}

TEST_F(TrainerWatchTest, StopWhileLostAndIdleLeavesTheTrainerAlone) {
    connectTrainer();
    startWatch();
    central->dropLink(trainerID, std::nullopt);
    clock.runPosted();
    const auto requests = central->requests().size();
    watch->stop();
    watch->stop();  // a second stop changes nothing
    EXPECT_EQ(central->requests().size(), requests);
}

TEST_F(TrainerWatchTest, ATrainerWithoutAnIdentifierIsReportedLostButNeverReconnected) {
    startWatch();  // idle: no identifier yet
    connectTrainer();
    markConnects();
    central->dropLink(trainerID, std::nullopt);
    clock.advance(10);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(connects(), 0);
}

TEST_F(TrainerWatchTest, TheOwnerMayEndTheWatchFromItsLossCallback) {
    connectTrainer();
    watch = std::make_unique<TrainerWatch>(
        clock, *device, [this] { watch.reset(); }, [] {});
    markConnects();
    central->dropLink(trainerID, std::nullopt);
    clock.advance(5);
    EXPECT_EQ(watch, nullptr);
    EXPECT_EQ(connects(), 0);
}

}  // namespace
}  // namespace ventaro
