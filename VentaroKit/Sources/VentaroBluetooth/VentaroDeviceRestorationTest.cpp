/*
 * Drives the trainer object through a scripted Bluetooth central to pin what it does with
 * peripherals the system hands back on restoration, and with a trainer it still shows after
 * Bluetooth was switched off and on. A test first queues the restored peripherals or makes a
 * connection, then reports Bluetooth as powered on, and calls settle() where the scripted traffic
 * has to run to its end. Status, identity and characteristic table are checked together with the
 * log of requests, because a needless connect or cancel would not show in the status.
 */
#include "VentaroBluetooth/VentaroDevice.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroBluetooth/ScriptedTrainer.h"
#include "VentaroBluetooth/VentaroDeviceTestSupport.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace fixtures;
using Kind = VentaroDeviceStatus::Kind;
using Request = ScriptedRequest::Kind;
using State = PeripheralState;

const QUuid beaconID = QUuid::fromString(QStringLiteral("5A1C0004-2B3C-4D5E-8F90-A1B2C3D4E5F6"));

class VentaroDeviceRestorationTest : public VentaroDeviceFixture {
protected:
    VentaroDeviceRestorationTest() {
        ScriptedPeripheral beacon;  // no name at all
        beacon.identifier = beaconID;
        central->addPeripheral(beacon);
        central->addPeripheral(ScriptedTrainer::firmware1(airID));
        central->addPeripheral(ScriptedTrainer::firmware2(proID));
        central->addPeripheral(strap());
    }

    // Filters by kind and by peripheral, since the log holds the requests to all peripherals: a
    // cancel sent to one trainer must not pass for a cancel of the other.
    int requests(Request kind, const QUuid& peripheral) const {
        const auto& log = central->requests();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const ScriptedRequest& r) {
            return r.kind == kind && r.peripheral == peripheral;
        }));
    }
};

TEST_F(VentaroDeviceRestorationTest, TakesBackAConnectedTrainerWithoutAConnectRequest) {
    // The connected trainer is listed last on purpose: it has to win over the unnamed and the
    // connecting peripheral by its state, not by its position.
    central->restore(
        {{beaconID, State::disconnected}, {airID, State::connecting}, {proID, State::connected}});
    EXPECT_EQ(device->status(), Kind::bluetoothOff);  // nothing happens before Bluetooth is on
    powerOn();
    EXPECT_EQ(device->status(), Kind::connected);
    EXPECT_EQ(device->deviceID(), proID);
    EXPECT_EQ(device->deviceName(), "Ventaro Pro 0007");
    // The exact list also rules out a scan or a cancel at this point.
    EXPECT_THAT(central->requestLog(), ElementsAre("restoredConnect", "discoverServices"));
    EXPECT_EQ(requests(Request::connect, proID), 0);
    settle();
    EXPECT_EQ(device->gattTable().size(), 9u);
    EXPECT_EQ(device->status(), Kind::streaming);  // the kept connect of the other trainer is ignored
}

TEST_F(VentaroDeviceRestorationTest, TakesBackAConnectingTrainerWhenItsConnectCompletes) {
    central->restore({{airID, State::connecting}});
    powerOn();
    EXPECT_EQ(device->status(), Kind::connecting);
    EXPECT_EQ(requests(Request::connect, airID), 0);
    settle();
    EXPECT_EQ(device->status(), Kind::streaming);
    // 2A26 is the standard firmware revision characteristic. One read means that the start-up on
    // the completed link ran once.
    EXPECT_EQ(requested("read 2A26"), 1);
}

TEST_F(VentaroDeviceRestorationTest, TakesBackAnUnnamedPeripheralByConnectingToIt) {
    // The strap is connected but bears a foreign name, the beacon is disconnected and has none. A
    // missing name does not rule a peripheral out, so the beacon is chosen.
    central->restore({{beaconID, State::disconnected}, {strapID, State::connected}});
    central->setState(CentralState::poweredOff);  // the first report need not be powered on
    EXPECT_EQ(device->status(), Kind::bluetoothOff);
    powerOn();
    EXPECT_EQ(device->status(), Kind::connecting);
    EXPECT_EQ(device->deviceID(), beaconID);
    EXPECT_EQ(device->deviceName(), std::nullopt);
    // A disconnected peripheral has no link to take over, hence the one connect request.
    EXPECT_EQ(requests(Request::connect, beaconID), 1);
}

TEST_F(VentaroDeviceRestorationTest, LeavesAnOtherNamedDeviceAlone) {
    central->restore({{strapID, State::connected}});
    powerOn();
    EXPECT_EQ(device->status(), Kind::idle);
    EXPECT_EQ(device->deviceID(), std::nullopt);
    // An empty log means that the strap's link was not cancelled either: it may serve something
    // else.
    EXPECT_THAT(central->requestLog(), IsEmpty());
}

TEST_F(VentaroDeviceRestorationTest, TakesBackOnlyOnce) {
    central->restore({{proID, State::connected}});
    powerOn();
    settle();
    central->setState(CentralState::poweredOff);
    powerOn();
    EXPECT_EQ(device->status(), Kind::idle);
    // Still the one discovery of the first power-on; the second one finds nothing left to take
    // back.
    EXPECT_EQ(requests(Request::discoverServices, proID), 1);
}

// Bluetooth switched off under a connection leaves the trainer on show; a later connection must
// start from a clean object all the same.
class VentaroDeviceAdoptionTest : public VentaroDeviceRestorationTest {
protected:
    // Leaves the device idle but still showing the first trainer with its five table rows, the
    // state both adoption tests start from. It returns void because the ASSERT_ macros require it.
    void connectAirThenToggleBluetooth() {
        powerOn();
        device->scan();
        settle();
        ASSERT_EQ(device->deviceID(), airID);
        ASSERT_EQ(device->gattTable().size(), 5u);
        central->setState(CentralState::poweredOff);
        EXPECT_EQ(device->status(), Kind::bluetoothOff);
        EXPECT_EQ(device->deviceName(), "Ventaro Air 0042");
        EXPECT_EQ(device->deviceID(), airID);
        EXPECT_EQ(device->gattTable().size(), 5u);
        powerOn();
        EXPECT_EQ(device->status(), Kind::idle);
        EXPECT_EQ(device->deviceID(), airID);
    }
};

TEST_F(VentaroDeviceAdoptionTest, ReconnectAfterBluetoothWasOffGivesACleanConnection) {
    connectAirThenToggleBluetooth();
    device->reconnect(airID);
    settle();
    EXPECT_EQ(device->status(), Kind::streaming);
    // Five rows as after the first connection: discovering the same trainer again adds no
    // duplicates.
    EXPECT_EQ(device->gattTable().size(), 5u);
    EXPECT_EQ(requested("read 2A26"), 2);                      // once per connection
    EXPECT_EQ(requests(Request::cancelConnection, airID), 0);  // the same trainer is not cancelled
}

TEST_F(VentaroDeviceAdoptionTest, AdoptingAnotherTrainerCancelsTheKeptOne) {
    connectAirThenToggleBluetooth();
    // Out of range, the first trainer cannot answer the scan, so the scan has to settle on the
    // other one.
    central->setInRange(airID, false);
    device->scan();
    settle();
    EXPECT_EQ(device->deviceID(), proID);
    EXPECT_EQ(device->deviceName(), "Ventaro Pro 0007");
    // Nine rows belong to this trainer alone. With the five kept ones left in, there would be
    // fourteen.
    EXPECT_EQ(device->gattTable().size(), 9u);
    EXPECT_EQ(requests(Request::cancelConnection, airID), 1);
    EXPECT_EQ(device->status(), Kind::streaming);
}

TEST_F(VentaroDeviceAdoptionTest, CallbacksAboutAnotherPeripheralAreIgnored) {
    // Set before disconnect(), so that its cancel request stays pending and can be answered by
    // hand once the other trainer is connected.
    central->setAutomatic(Request::cancelConnection, false);
    powerOn();
    device->reconnect(airID);  // unknown to the system: found by a scan
    settle();
    ASSERT_EQ(device->status(), Kind::streaming);
    device->disconnect();
    central->setInRange(airID, false);
    device->scan();
    settle();
    ASSERT_EQ(device->deviceID(), proID);

    // The late answer to the cancelled link arrives while the new trainer is kept.
    central->complete(central->pending(Request::cancelConnection).at(0));
    EXPECT_EQ(device->status(), Kind::streaming);
    EXPECT_EQ(device->deviceID(), proID);
    EXPECT_EQ(device->gattTable().size(), 9u);
    EXPECT_EQ(requests(Request::cancelConnection, airID), 1);  // only the one of disconnect
}

}  // namespace
}  // namespace ventaro
