/*
 * Drives a VentaroDevice over a scripted central and a manual clock, checking its status, its
 * adopted trainer, its attribute table and the requests it sends. A test scripts peripherals,
 * powers the central on, calls the device and then runs settle() to deliver the posted answers;
 * before that, only the immediate effect of the call shows. Switching off the automatic answer to
 * a request kind holds the device at that step, so the test can complete, fail or reorder the
 * answers itself. Loops that need a fresh start for each case call recreate(), which replaces the
 * central and the device but keeps the stored defaults.
 */
#include "VentaroBluetooth/VentaroDevice.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroBluetooth/GATT.h"
#include "VentaroBluetooth/ScriptedTrainer.h"
#include "VentaroBluetooth/VentaroDeviceTestSupport.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace fixtures;
using Kind = VentaroDeviceStatus::Kind;
using Request = ScriptedRequest::Kind;
using Status = VentaroDeviceStatus;

class VentaroDeviceTest : public VentaroDeviceFixture {};

TEST_F(VentaroDeviceTest, FormulaIsLegacyOnlyForTheExactStoredText) {
    struct Case {
        // Absent means that the key is not stored at all.
        std::optional<DefaultsValue> stored;
        PressureFormula formula;
    };
    // The near misses change one capital, all capitals or add a trailing space, so the stored text
    // is neither trimmed nor case-folded before the comparison. The last case stores a bool, and a
    // value of another type also gives the datasheet formula.
    const std::vector<Case> cases = {
        {std::nullopt, PressureFormula::datasheet},
        {std::string("ventaroLegacy"), PressureFormula::ventaroLegacy},
        {std::string("VentaroLegacy"), PressureFormula::datasheet},
        {std::string("ventarolegacy"), PressureFormula::datasheet},
        {std::string("ventaroLegacy "), PressureFormula::datasheet},
        {std::string("datasheet"), PressureFormula::datasheet},
        {std::string("anything"), PressureFormula::datasheet},
        {true, PressureFormula::datasheet},
    };
    for (const auto& c : cases) {
        // The defaults outlive recreate(), so the key is cleared first to keep each case
        // independent of the ones before it.
        defaults.remove("pressureFormula");
        if (c.stored) defaults.set("pressureFormula", *c.stored);
        // The device is built after the key is written, because the test is about the formula a
        // new device takes from the store.
        recreate();
        EXPECT_EQ(device->formula(), c.formula) << (c.stored ? "stored" : "absent");
    }
}

TEST_F(VentaroDeviceTest, StatusFollowsTheCentralStateAndNotifiesOnlyOnChange) {
    // A new central has not reported a usable state yet, and that already reads as Bluetooth off.
    EXPECT_EQ(device->status(), Kind::bluetoothOff);
    // Connected after construction, so the counter sees just the changes made by the loop below.
    const auto changes = count(&VentaroDevice::statusChanged);
    struct Case {
        CentralState state;
        Status status;
    };
    const std::vector<Case> cases = {
        {CentralState::poweredOn, Kind::idle},
        {CentralState::poweredOn, Kind::idle},
        {CentralState::unauthorized, Status::failed(VentaroDevice::accessDeniedMessage)},
        {CentralState::poweredOff, Kind::bluetoothOff},
        {CentralState::resetting, Kind::bluetoothOff},
        {CentralState::unsupported, Kind::bluetoothOff},
        {CentralState::unknown, Kind::bluetoothOff},
    };
    // One device goes through all the states in sequence without recreate(), since repeated and
    // equivalent states only mean something relative to the previous one.
    for (const auto& c : cases) {
        central->setState(c.state);
        EXPECT_EQ(device->status(), c.status) << static_cast<int>(c.state);
    }
    // Seven reports give three changes: the first poweredOn leads to idle and its repeat is
    // silent, unauthorized leads to failed, and poweredOff leads to off, where the last three
    // states remain.
    EXPECT_EQ(*changes, 3);  // idle, failed, off
    EXPECT_EQ(Status::failed(VentaroDevice::accessDeniedMessage).message,
              "Bluetooth access denied. Allow it in System Settings, Privacy & Security, Bluetooth.");
}

TEST_F(VentaroDeviceTest, ScanAcceptsATrainerByItsAdvertisedNameElseItsOwnName) {
    struct Case {
        std::optional<std::string> advertised;
        std::optional<std::string> own;
        std::optional<std::string> shown;  // absent: ignored
    };
    // The own name counts only when no name is advertised. "ventaro go" shows that lower case is
    // accepted, and "My SUMMIT trainer" that the matching word may stand inside the name.
    const std::vector<Case> cases = {
        {"Ventaro Air 7", std::nullopt, "Ventaro Air 7"},
        {std::nullopt, "ventaro go", "ventaro go"},
        {"Ventaro Pro 2", "Heart Strap", "Ventaro Pro 2"},
        {"Heart Strap", "Ventaro Air 7", std::nullopt},  // the advertised name decides
        {"My SUMMIT trainer", std::nullopt, "My SUMMIT trainer"},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        recreate();
        ScriptedPeripheral seen = ScriptedTrainer::firmware1(airID);
        seen.advertisement.localName = c.advertised;
        seen.name = c.own;
        central->addPeripheral(seen);
        // With the answer to connect held back, the device rests in connecting and the log ends
        // there instead of running on into discovery.
        central->setAutomatic(Request::connect, false);
        powerOn();
        device->scan();
        settle();
        const std::string label = c.advertised.value_or("-") + " / " + c.own.value_or("-");
        if (c.shown) {
            EXPECT_EQ(device->status(), Kind::connecting) << label;
            EXPECT_EQ(device->deviceName(), c.shown) << label;
            EXPECT_EQ(device->deviceID(), airID) << label;
            // The scan is stopped before the connect goes out. In the rejected cases below the log
            // holds no stopScan, because the scan goes on looking.
            EXPECT_THAT(central->requestLog(), ElementsAre("scan", "stopScan", "connect")) << label;
        } else {
            EXPECT_EQ(device->status(), Kind::scanning) << label;
            EXPECT_EQ(device->deviceName(), std::nullopt) << label;
            EXPECT_THAT(central->requestLog(), ElementsAre("scan")) << label;
        }
    }
}

TEST_F(VentaroDeviceTest, TheFirstAcceptableTrainerWins) {
    // The strap is passed over, the firmware-2 trainer is adopted, and the firmware-1 trainer
    // added after it must not replace it.
    central->addPeripheral(strap());
    central->addPeripheral(ScriptedTrainer::firmware2(proID));
    central->addPeripheral(ScriptedTrainer::firmware1(airID));
    central->setAutomatic(Request::connect, false);
    powerOn();
    device->scan();
    // The reports are only posted at this point; nothing is adopted until settle() delivers them.
    EXPECT_EQ(device->status(), Kind::scanning);
    settle();
    EXPECT_EQ(device->deviceID(), proID);
    EXPECT_FALSE(central->isScanning());
    // The central has no running scan to report to, so the advertisement is not delivered.
    EXPECT_FALSE(central->advertise(airID));
}

TEST_F(VentaroDeviceTest, ReportsQueuedInABurstOrBeforeADisconnectAdoptNothingMore) {
    central->addPeripheral(ScriptedTrainer::firmware2(proID));
    central->addPeripheral(ScriptedTrainer::firmware1(airID));
    // Reports now come only from the bursts below, which fixes exactly what is queued and when.
    central->setAutomatic(Request::scan, false);
    central->setAutomatic(Request::connect, false);
    powerOn();
    device->scan();
    // Both reports are queued before the device handles either, so the stopScan sent on the first
    // cannot hold back the second. The device itself has to ignore it.
    ASSERT_EQ(central->advertiseBurst({proID, airID}), 2);
    settle();
    EXPECT_EQ(device->deviceID(), proID);
    EXPECT_EQ(device->status(), Kind::connecting);
    EXPECT_EQ(requested("connect"), 1);

    device->disconnect();
    device->scan();
    ASSERT_EQ(central->advertiseBurst({airID}), 1);
    device->disconnect();  // before the report arrives
    settle();
    EXPECT_EQ(device->status(), Kind::idle);
    EXPECT_EQ(device->deviceID(), std::nullopt);
    // The one connect in the log is still that of the first half; the late report added none.
    EXPECT_EQ(requested("connect"), 1);
}

TEST_F(VentaroDeviceTest, ConnectingDiscoversEveryCharacteristicInDiscoveryOrder) {
    central->addPeripheral(ScriptedTrainer::firmware2(proID));
    powerOn();
    device->scan();
    settle();
    EXPECT_EQ(device->status(), Kind::streaming);
    EXPECT_EQ(device->deviceName(), "Ventaro Pro 0007");

    // Each entry becomes one line of identifier and properties, so a single matcher checks order,
    // grouping by service and properties together.
    std::vector<std::string> table;
    for (const auto& entry : device->gattTable()) {
        std::string row = entry.id();
        for (const auto& property : entry.properties) row += " " + property;
        table.push_back(row);
    }
    EXPECT_THAT(table, ElementsAre("180A/2A27 read", "180A/2A25 read", "180A/2A26 read",
                                   "180F/2A19 read notify", "2580AF00-5817-11EB-AE93-0242AC130002/AF01 read",
                                   "2580AF00-5817-11EB-AE93-0242AC130002/AF02 read notify",
                                   "2580AF00-5817-11EB-AE93-0242AC130002/AF03 notify",
                                   "2580AF00-5817-11EB-AE93-0242AC130002/AF04 read",
                                   "5190AF10-F018-4A1A-933B-7C4D55ABDA80/AF11 notify"));
    // 2A26 is discovered before 2A19 but read after it, because that read waits until every
    // service has reported its characteristics. AF03, AF04 and AF11 appear in the table although
    // nothing is requested from them here.
    EXPECT_THAT(central->requestLog(),
                ElementsAre("scan", "stopScan", "connect", "discoverServices", "discoverCharacteristics 180A",
                            "discoverCharacteristics 180F",
                            "discoverCharacteristics 2580AF00-5817-11EB-AE93-0242AC130002",
                            "discoverCharacteristics 5190AF10-F018-4A1A-933B-7C4D55ABDA80",
                            // then the device information, the calibration and the stream
                            "read 2A27", "read 2A25", "read 2A19", "notify on 2A19", "read 2A26", "read AF01",
                            "notify on AF02"));
}

TEST_F(VentaroDeviceTest, DiscoveryFinishesOnceAfterTheLastServiceHasReported) {
    central->addPeripheral(ScriptedTrainer::firmware1(airID));
    // Held back so that the test can answer the services in an order of its own.
    central->setAutomatic(Request::discoverCharacteristics, false);
    const auto tableWrites = count(&VentaroDevice::gattTableChanged);
    powerOn();
    device->scan();
    settle();
    const auto services = central->pending(Request::discoverCharacteristics);
    ASSERT_EQ(services.size(), 3u);
    *tableWrites = 0;
    // The answers come in the order third, first, second. The end of discovery therefore cannot be
    // taken from the last listed service answering; the read of 2A26 must wait for the middle one,
    // which is the last outstanding.
    central->complete(services[2]);
    central->complete(services[0]);
    EXPECT_EQ(requested("read 2A26"), 0);
    central->complete(services[1]);
    EXPECT_EQ(requested("read 2A26"), 1);
    // The counter was set to zero after settle(), so earlier table changes, such as clearing, do
    // not count.
    EXPECT_EQ(*tableWrites, 5);  // one per characteristic
    EXPECT_EQ(device->gattTable().front().id(), "180D/2A37");
    // The answers to the reads are still posted, as settle() is not run again, so the device has
    // not moved on to streaming.
    EXPECT_EQ(device->status(), Kind::connected);
}

TEST_F(VentaroDeviceTest, ATrainerWithoutServicesStaysConnected) {
    ScriptedPeripheral empty = ScriptedTrainer::firmware1(airID);
    empty.services.clear();
    central->addPeripheral(empty);
    powerOn();
    device->scan();
    settle();
    EXPECT_EQ(device->status(), Kind::connected);
    // This read follows the last service's answer, and with no services there is no such answer.
    // The device stays connected rather than failing.
    EXPECT_EQ(requested("read 2A26"), 0);
    EXPECT_THAT(device->gattTable(), IsEmpty());
}

TEST_F(VentaroDeviceTest, ScanAndReconnectWaitForBluetoothAndAnIdleLink) {
    ScriptedPeripheral air = ScriptedTrainer::firmware1(airID);
    // A peripheral known to the system lets reconnect() connect directly, without a scan.
    air.knownToSystem = true;
    central->addPeripheral(air);
    central->addPeripheral(ScriptedTrainer::firmware2(proID));

    // With Bluetooth off both calls are dropped rather than remembered: not even the
    // knownPeripheral lookup is sent.
    device->scan();
    device->reconnect(airID);
    EXPECT_EQ(device->status(), Kind::bluetoothOff);
    EXPECT_THAT(central->requestLog(), IsEmpty());

    powerOn();
    central->setAutomatic(Request::connect, false);
    device->reconnect(airID);
    ASSERT_EQ(device->status(), Kind::connecting);
    // From here any request by scan() or reconnect() would raise this count, whatever its kind.
    const auto asked = central->requests().size();
    device->scan();
    device->reconnect(proID);
    EXPECT_EQ(central->requests().size(), asked);

    // Completing the connect makes the device ask for its services at once, which is the one extra
    // request allowed for below.
    central->complete(central->pending(Request::connect).at(0));
    ASSERT_EQ(device->status(), Kind::connected);
    device->scan();
    device->reconnect(proID);
    EXPECT_EQ(central->requests().size(), asked + 1);  // only the discovery of services
    EXPECT_EQ(device->deviceID(), airID);
}

TEST_F(VentaroDeviceTest, ScanWhileStreamingOrMeasuringTheDriftChangesNothing) {
    // The formula decides which running state is reached: streaming with datasheet, measuringDrift
    // with ventaroLegacy. Both must shield the link from a new scan.
    for (const PressureFormula formula : {PressureFormula::datasheet, PressureFormula::ventaroLegacy}) {
        recreate();
        central->addPeripheral(ScriptedTrainer::firmware2(proID));
        // A second trainer gives a scan that should not have started something else to find.
        central->addPeripheral(ScriptedTrainer::firmware1(airID));
        // Set before the scan, so that the formula is in place when the trainer's data arrives.
        device->setFormula(formula);
        powerOn();
        device->scan();
        settle();
        const Status before = device->status();
        ASSERT_EQ(before, formula == PressureFormula::datasheet ? Kind::streaming : Kind::measuringDrift);
        const auto asked = central->requests().size();
        device->scan();
        settle();
        EXPECT_EQ(device->status(), before);
        EXPECT_EQ(device->deviceID(), proID);
        EXPECT_EQ(central->requests().size(), asked);
        EXPECT_FALSE(central->isScanning());
    }
}

TEST_F(VentaroDeviceTest, ScanAfterAnInformationFailureKeepsTheOpenLink) {
    ScriptedPeripheral uncalibrated = ScriptedTrainer::firmware2(proID);
    // Index 2 is the service listed after 180A and 180F for this trainer. Without its calibration
    // characteristic the connection succeeds but the information stays incomplete.
    std::erase_if(uncalibrated.services[2].characteristics,
                  [](const ScriptedCharacteristic& c) { return c.uuid == GATT::calibrationData; });
    central->addPeripheral(uncalibrated);
    powerOn();
    device->scan();
    settle();
    ASSERT_EQ(device->status(), Status::failed(VentaroDevice::noCalibrationMessage));
    central->setAutomatic(Request::scan, false);
    device->scan();
    EXPECT_EQ(device->status(), Kind::scanning);
    // The failure concerned the trainer's information and not its link, so scanning again leaves
    // that link open instead of cancelling it.
    EXPECT_EQ(requested("cancelConnection"), 0);
    EXPECT_EQ(central->linkState(proID), PeripheralState::connected);
}

// A failed status does not block a scan, unlike connecting, connected or streaming.
TEST_F(VentaroDeviceTest, ScanAfterAFailureStartsScanning) {
    ScriptedPeripheral refusing = ScriptedTrainer::firmware1(airID);
    refusing.refusesConnection = true;
    central->addPeripheral(refusing);
    powerOn();
    device->scan();
    settle();
    ASSERT_EQ(device->status(), Status::failed("Connection failed"));
    // Without reports the device cannot leave scanning before the check.
    central->setAutomatic(Request::scan, false);
    device->scan();
    EXPECT_EQ(device->status(), Kind::scanning);
}

TEST_F(VentaroDeviceTest, ReconnectToAKnownTrainerConnectsWithoutScanning) {
    struct Case {
        std::optional<std::string> own;
        std::optional<std::string> given;
        std::optional<std::string> shown;
    };
    // The name given by the caller comes first, then the peripheral's own name, and with neither
    // the device shows none.
    const std::vector<Case> cases = {
        {"Ventaro Air 0042", "Living room trainer", "Living room trainer"},
        {"Ventaro Air 0042", std::nullopt, "Ventaro Air 0042"},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        recreate();
        ScriptedPeripheral air = ScriptedTrainer::firmware1(airID);
        air.name = c.own;
        air.knownToSystem = true;
        central->addPeripheral(air);
        central->setAutomatic(Request::connect, false);
        powerOn();
        device->reconnect(airID, c.given);
        EXPECT_EQ(device->status(), Kind::connecting);
        EXPECT_EQ(device->deviceName(), c.shown);
        EXPECT_EQ(device->deviceID(), airID);
        // The stopScan is sent even though no scan was running, and no "scan" may appear.
        EXPECT_THAT(central->requestLog(), ElementsAre("knownPeripheral", "stopScan", "connect"));
    }
}

TEST_F(VentaroDeviceTest, ReconnectToAnUnknownTrainerScansForThatTrainerOnly) {
    central->addPeripheral(ScriptedTrainer::firmware1(airID));
    central->addPeripheral(ScriptedTrainer::firmware2(proID));
    central->setAutomatic(Request::scan, false);
    central->setAutomatic(Request::connect, false);
    powerOn();

    device->reconnect(airID);
    EXPECT_EQ(device->status(), Kind::scanning);
    device->reconnect(airID);  // already scanning: only the target is set again
    // The second call repeats the lookup but leaves the running scan alone, so there is only one
    // "scan".
    EXPECT_THAT(central->requestLog(), ElementsAre("knownPeripheral", "scan", "knownPeripheral"));

    // True means that the report was delivered; the device ignores this trainer because it is not
    // the target.
    EXPECT_TRUE(central->advertise(proID));
    EXPECT_EQ(device->status(), Kind::scanning);
    EXPECT_TRUE(central->advertise(airID));
    EXPECT_EQ(device->status(), Kind::connecting);
    EXPECT_EQ(device->deviceID(), airID);

    // The target was cleared: after a failure any trainer is accepted again.
    central->fail(central->pending(Request::connect).at(0),
                  BluetoothError{"Peer removed pairing information"});
    device->scan();
    central->advertise(proID);
    EXPECT_EQ(device->deviceID(), proID);
}

TEST_F(VentaroDeviceTest, FailuresClearTheConnectionAndCarryTheirMessages) {
    struct Case {
        // False fails the pending connect; true lets the link come up and then drops it.
        bool dropAfterConnecting;
        std::optional<BluetoothError> error;
        Status status;
    };
    // A failed connect without an error falls back to "Connection failed", while a link that ends
    // without an error is an ordinary end and gives idle. Where there is an error, its text is
    // passed on unchanged.
    const std::vector<Case> cases = {
        {false, BluetoothError{"Peer removed pairing information"},
         Status::failed("Peer removed pairing information")},
        {false, std::nullopt, Status::failed("Connection failed")},
        {true, BluetoothError{"The connection has timed out unexpectedly."},
         Status::failed("The connection has timed out unexpectedly.")},
        {true, std::nullopt, Kind::idle},
    };
    for (const auto& c : cases) {
        recreate();
        central->addPeripheral(ScriptedTrainer::firmware1(airID));
        if (!c.dropAfterConnecting) central->setAutomatic(Request::connect, false);
        powerOn();
        device->scan();
        settle();
        if (c.dropAfterConnecting) {
            // The table must be filled before the drop, or finding it empty afterwards would prove
            // nothing.
            ASSERT_FALSE(device->gattTable().empty());
            central->dropLink(airID, c.error);
        } else {
            central->fail(central->pending(Request::connect).at(0), c.error);
        }
        EXPECT_EQ(device->status(), c.status);
        EXPECT_EQ(device->deviceName(), std::nullopt);
        EXPECT_EQ(device->deviceID(), std::nullopt);
        EXPECT_THAT(device->gattTable(), IsEmpty());
    }
}

TEST_F(VentaroDeviceTest, DisconnectGivesTheTrainerUp) {
    central->addPeripheral(ScriptedTrainer::firmware1(airID));
    powerOn();
    device->scan();
    settle();
    ASSERT_EQ(device->status(), Kind::streaming);
    device->disconnect();
    // The cancel is sent and the device is idle at once, without waiting for the central to
    // confirm that the link has ended.
    EXPECT_EQ(central->requestLog().back(), "cancelConnection");
    EXPECT_EQ(device->status(), Kind::idle);
    EXPECT_EQ(device->deviceID(), std::nullopt);
    settle();  // the cancelled link's own callback changes nothing
    EXPECT_EQ(device->status(), Kind::idle);
    EXPECT_EQ(central->linkState(airID), PeripheralState::disconnected);
}

TEST_F(VentaroDeviceTest, DisconnectStopsAScanForATargetAndForgetsTheTarget) {
    central->addPeripheral(ScriptedTrainer::firmware1(airID));
    central->addPeripheral(ScriptedTrainer::firmware2(proID));
    central->setAutomatic(Request::scan, false);
    powerOn();
    device->reconnect(airID);
    device->disconnect();
    EXPECT_FALSE(central->isScanning());
    EXPECT_EQ(device->status(), Kind::idle);
    // A target left over from reconnect() would make this scan ignore the other trainer, so
    // adopting it proves that the target is gone.
    device->scan();
    central->advertise(proID);
    EXPECT_EQ(device->deviceID(), proID);
}

TEST_F(VentaroDeviceTest, DisconnectWhileBluetoothIsOffShowsBluetoothOff) {
    central->addPeripheral(ScriptedTrainer::firmware1(airID));
    powerOn();
    device->scan();
    settle();
    central->setState(CentralState::poweredOff);
    // Giving the trainer up normally ends in idle, but the status must still reflect the central's
    // state, so it stays at Bluetooth off.
    device->disconnect();
    EXPECT_EQ(device->status(), Kind::bluetoothOff);
    EXPECT_EQ(device->deviceName(), std::nullopt);
}

}  // namespace
}  // namespace ventaro
