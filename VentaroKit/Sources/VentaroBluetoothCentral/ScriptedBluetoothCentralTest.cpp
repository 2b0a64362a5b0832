/*
 * Exercises the scripted central from the outside, through its callbacks, its request log and its
 * queries. The fixture ties a manual clock, a recording delegate and the central together, and the
 * delegate turns callbacks into lines of text that tests compare in order. Answers to requests are
 * posted on the clock, so a test calls settle() to let them arrive, or take() to see what came
 * without the clock running. Both empty the shared event list, so an expectation covers just what
 * happened since the previous one. The central starts in the unknown state and has to be powered
 * on before it acts on a connect or scan.
 */
#include "VentaroBluetoothCentral/ScriptedBluetoothCentral.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroPlatform/ManualClock.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = ScriptedRequest::Kind;
using Outcome = ScriptedRequest::Outcome;

// The text must parse as a UUID, because the optional is dereferenced unchecked.
BluetoothUUID uuid(const char* text) {
    return *BluetoothUUID::fromString(text);
}

// RecordingDelegate::label() maps these identifiers to short names. The fixture adds the first
// three; the refuser is added by the one test that needs it.
const QUuid sensorID = QUuid::fromString(QStringLiteral("11111111-0000-4000-8000-000000000001"));
const QUuid strapID = QUuid::fromString(QStringLiteral("11111111-0000-4000-8000-000000000002"));
const QUuid beaconID = QUuid::fromString(QStringLiteral("11111111-0000-4000-8000-000000000003"));
const QUuid refuserID = QUuid::fromString(QStringLiteral("11111111-0000-4000-8000-000000000004"));

// A sensor with two services, a heart-rate strap that advertises its service, and a beacon
// without any name.
ScriptedPeripheral sensor() {
    ScriptedPeripheral p;
    p.identifier = sensorID;
    p.name = "Sensor";
    // Differs from the peripheral's own name, so a test can tell which of the two it got. No
    // service is advertised, so a scan for 180D passes the sensor over although it has that
    // service.
    p.advertisement.localName = "Sensor AD";
    // 2A37 starts without a value, so that reading it shows how an absent value is delivered.
    p.services = {
        {uuid("180A"), {{uuid("2A26"), CharacteristicProperty::read, CharacteristicValue{'2', '.', '0'}}}},
        {uuid("180D"),
         {{uuid("2A37"), CharacteristicProperty::notify | CharacteristicProperty::read, std::nullopt},
          {uuid("2A38"), CharacteristicProperty::read, CharacteristicValue{1}}}}};
    return p;
}

ScriptedPeripheral strap() {
    ScriptedPeripheral p;
    p.identifier = strapID;
    p.name = "Strap";
    // Advertises a service but no local name: a scan for 180D finds it, and its discovery reads
    // "discovered strap -" although the peripheral has a name.
    p.advertisement.serviceUUIDs = {uuid("180D")};
    p.services = {{uuid("180D"), {{uuid("2A37"), CharacteristicProperty::notify, std::nullopt}}}};
    return p;
}

ScriptedPeripheral beacon() {
    ScriptedPeripheral p;
    // All else keeps its default: in range, unnamed, without services and accepting connections.
    p.identifier = beaconID;
    return p;
}

// Writes the bytes in decimal with a comma after each, so '2', '.', '0' becomes "50,46,48,". An
// absent value gives "none", which keeps it apart from an empty one, which gives no text.
std::string hex(const std::optional<CharacteristicValue>& value) {
    if (!value) return "none";
    std::string text;
    for (auto byte : *value) text += std::to_string(byte) + ",";
    return text;
}

// Writes every callback as a line of text, naming peripherals by their labels.
class RecordingDelegate final : public BluetoothCentralDelegate {
public:
    // Oldest first; the fixture's take() moves the list out and leaves it empty.
    std::vector<std::string> events;

    void centralStateChanged(CentralState state) override {
        // Uses the enumerator's number: the tests expect 5 for poweredOn and 4 for poweredOff, so
        // reordering the enum changes the expected lines.
        events.push_back("state " + std::to_string(static_cast<int>(state)));
    }
    void centralWillRestore(const std::vector<BluetoothPeripheral>& peripherals) override {
        // One line holds the whole restoration, so a test checks the order of the peripherals and
        // that they came in a single callback.
        std::string line = "restore";
        for (const auto& p : peripherals)
            line += " " + label(p.identifier) + ":" + std::to_string(static_cast<int>(p.state));
        events.push_back(line);
    }
    void peripheralDiscovered(const BluetoothPeripheral& peripheral,
                              const Advertisement& advertisement) override {
        // Shows the advertised local name, not the peripheral's own, with "-" when there is none.
        events.push_back("discovered " + label(peripheral.identifier) + " " +
                         advertisement.localName.value_or("-"));
    }
    void scanFailed(const BluetoothError& error) override { events.push_back("scan failed " + error.description); }
    void peripheralConnected(const QUuid& peripheral) override {
        events.push_back("connected " + label(peripheral));
    }
    void peripheralFailedToConnect(const QUuid& peripheral,
                                   const std::optional<BluetoothError>& error) override {
        // A failure without an error ends in "ok", because describe() speaks of the error alone;
        // the word "failed" carries the outcome.
        events.push_back("failed " + label(peripheral) + " " + describe(error));
    }
    void peripheralDisconnected(const QUuid& peripheral,
                                const std::optional<BluetoothError>& error) override {
        events.push_back("disconnected " + label(peripheral) + " " + describe(error));
    }
    void servicesDiscovered(const QUuid& peripheral, const std::vector<BluetoothUUID>& services,
                            const std::optional<BluetoothError>& error) override {
        // Services and error go on the same line, so a failed discovery that still carries
        // services is visible as such.
        std::string line = "services " + label(peripheral);
        for (const auto& s : services) line += " " + s.toString();
        events.push_back(line + " " + describe(error));
    }
    void characteristicsDiscovered(const QUuid& peripheral, const BluetoothUUID& service,
                                   const std::vector<GATTCharacteristic>& characteristics,
                                   const std::optional<BluetoothError>& error) override {
        std::string line = "characteristics " + label(peripheral) + " " + service.toString() + ":";
        for (const auto& c : characteristics) line += " " + c.uuid.toString();
        events.push_back(line + " " + describe(error));
    }
    void valueUpdated(const QUuid& peripheral, const GATTCharacteristic& characteristic,
                      const std::optional<CharacteristicValue>& value,
                      const std::optional<BluetoothError>& error) override {
        // The value is written even when there is an error, since a failed read can deliver both.
        events.push_back("value " + label(peripheral) + " " + characteristic.service.toString() + "/" +
                         characteristic.uuid.toString() + " " + hex(value) + " " + describe(error));
    }

private:
    static std::string label(const QUuid& id) {
        if (id == sensorID) return "sensor";
        if (id == strapID) return "strap";
        if (id == beaconID) return "beacon";
        if (id == refuserID) return "refuser";
        // An unexpected identifier shows up as "?" in a failed comparison instead of passing for a
        // known peripheral.
        return "?";
    }
    static std::string describe(const std::optional<BluetoothError>& error) {
        return error ? error->description : "ok";
    }
};

class ScriptedBluetoothCentralTest : public ::testing::Test {
protected:
    // The order of adding matters: scans report peripherals in it. Power is left to the tests, so
    // that some can start in the unknown state.
    ScriptedBluetoothCentralTest() {
        central.setDelegate(&delegate);
        central.addPeripheral(sensor());
        central.addPeripheral(strap());
        central.addPeripheral(beacon());
    }

    // Lets the answers that the central posted arrive; returns the events since the last call.
    std::vector<std::string> settle() {
        // Events that came before the clock ran are returned too, which is why many expectations
        // begin with "state 5".
        clock.runPosted();
        return take();
    }
    std::vector<std::string> take() { return std::exchange(delegate.events, {}); }

    // Power comes first, since a connect made before it would be dropped. The events are
    // discarded, but the connect stays in the request log as its first entry.
    void connectSensor() {
        central.setState(CentralState::poweredOn);
        central.connect(sensorID);
        settle();
    }

    // The central keeps a reference to the clock and a pointer to the delegate, so both are
    // declared before it: they are built earlier and destroyed later.
    ManualClock clock;
    RecordingDelegate delegate;
    ScriptedBluetoothCentral central{clock};
};

TEST_F(ScriptedBluetoothCentralTest, AnswersArriveOnlyWhenTheClockRunsInRequestOrder) {
    central.setState(CentralState::poweredOn);
    // State reports need no run of the clock, hence take().
    EXPECT_THAT(take(), ElementsAre("state 5"));
    central.connect(sensorID);
    central.connect(strapID);
    // The link is already connecting, yet no callback has come because the clock has not run.
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_EQ(central.linkState(sensorID), PeripheralState::connecting);
    EXPECT_THAT(settle(), ElementsAre("connected sensor", "connected strap"));
    EXPECT_EQ(central.linkState(sensorID), PeripheralState::connected);
}

TEST_F(ScriptedBluetoothCentralTest, IgnoresRequestsUntilPoweredOn) {
    central.scan({});
    central.connect(sensorID);
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_THAT(central.requestLog(), ElementsAre("scan", "connect"));
    // Ignored requests are still logged; their outcome tells them apart from answered ones.
    for (const auto& request : central.requests()) EXPECT_EQ(request.outcome, Outcome::dropped);
    EXPECT_EQ(central.linkState(sensorID), PeripheralState::disconnected);
}

TEST_F(ScriptedBluetoothCentralTest, ScansSeeInRangeUnlinkedPeripheralsInOrderOfAdding) {
    central.setInRange(beaconID, false);
    // The sensor is now linked and the beacon out of range, which leaves the strap as the one
    // peripheral the scan can see.
    connectSensor();
    central.scan({});
    EXPECT_THAT(settle(), ElementsAre("discovered strap -"));

    central.setInRange(beaconID, true);  // coming into range while a scan runs
    EXPECT_THAT(take(), ElementsAre("discovered beacon -"));

    // Two scans in a row would give two strap reports if the first one's were still delivered; one
    // is expected.
    central.scan({uuid("180D")});  // only advertisers of the service; the earlier scan's reports are gone
    central.scan({uuid("180D")});
    EXPECT_THAT(settle(), ElementsAre("discovered strap -"));
    // The beacon is in range, but it does not advertise 180D.
    EXPECT_FALSE(central.advertise(beaconID));
    EXPECT_TRUE(central.advertise(strapID));
    EXPECT_THAT(take(), ElementsAre("discovered strap -"));

    central.scan({});
    // Stops before the clock runs, so the reports already posted for this scan must not arrive.
    central.stopScan();
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_FALSE(central.advertise(strapID));
    EXPECT_FALSE(central.isScanning());
}

TEST_F(ScriptedBluetoothCentralTest, ABurstOfAdvertisementsArrivesEvenAfterTheScanStopped) {
    central.setState(CentralState::poweredOn);
    // With scans held, the strap is not reported by the scan itself, and the events below come
    // from the burst alone.
    central.setAutomatic(Kind::scan, false);
    central.scan({uuid("180D")});
    EXPECT_THAT(settle(), ElementsAre("state 5"));
    // The strap counts twice, as repeated advertisements are not merged; of three entries, two are
    // queued.
    EXPECT_EQ(central.advertiseBurst({sensorID, strapID, strapID}), 2);  // the sensor is not looked for
    // Unlike the posted reports of an ordinary scan, a queued burst survives this.
    central.stopScan();
    EXPECT_THAT(settle(), ElementsAre("discovered strap -", "discovered strap -"));
    EXPECT_EQ(central.advertiseBurst({strapID}), 0);
}

TEST_F(ScriptedBluetoothCentralTest, HeldScansReportOnlyAdvertisements) {
    central.setState(CentralState::poweredOn);
    central.setAutomatic(Kind::scan, false);
    central.scan({});
    // All three peripherals are in range and unlinked, yet a held scan reports none by itself.
    EXPECT_THAT(settle(), ElementsAre("state 5"));
    EXPECT_TRUE(central.advertise(sensorID));
    EXPECT_THAT(take(), ElementsAre("discovered sensor Sensor AD"));
}

TEST_F(ScriptedBluetoothCentralTest, KnowsPeripheralsOnceSeenOrScriptedAsKnown) {
    ScriptedPeripheral known = sensor();
    // A new identifier keeps this peripheral apart from the sensor that the fixture added.
    known.identifier = QUuid::fromString(QStringLiteral("11111111-0000-4000-8000-000000000009"));
    known.knownToSystem = true;
    central.addPeripheral(known);
    central.setState(CentralState::poweredOn);

    // Being added to the script is not enough to be known; the strap has not been seen yet.
    EXPECT_EQ(central.knownPeripheral(strapID), std::nullopt);
    // An identifier that was never added gives no result here, whereas the script's own calls
    // throw for it.
    EXPECT_EQ(central.knownPeripheral(QUuid::createUuid()), std::nullopt);
    EXPECT_EQ(central.knownPeripheral(known.identifier),
              (BluetoothPeripheral{known.identifier, "Sensor", PeripheralState::disconnected}));
    central.scan({});
    // Running the clock delivers the scan's reports, and being seen makes the strap known.
    settle();
    EXPECT_EQ(central.knownPeripheral(strapID),
              (BluetoothPeripheral{strapID, "Strap", PeripheralState::disconnected}));
}

TEST_F(ScriptedBluetoothCentralTest, ConnectWaitsUntilThePeripheralIsInRange) {
    central.setState(CentralState::poweredOn);
    central.setInRange(sensorID, false);
    central.connect(sensorID);
    EXPECT_THAT(settle(), ElementsAre("state 5"));
    // The connect is the first request logged, and its id is 0.
    EXPECT_THAT(central.pending(Kind::connect), ElementsAre(0));
    central.setInRange(sensorID, true);
    // take() suffices: coming into range completes the waiting connect at once.
    EXPECT_THAT(take(), ElementsAre("connected sensor"));
    EXPECT_THAT(central.pending(Kind::connect), IsEmpty());
}

TEST_F(ScriptedBluetoothCentralTest, RefusedAndFailedConnects) {
    ScriptedPeripheral refusing = beacon();
    refusing.identifier = refuserID;
    refusing.refusesConnection = true;
    refusing.connectError = BluetoothError{"Peer removed pairing information"};
    central.addPeripheral(refusing);
    central.setState(CentralState::poweredOn);
    take();

    central.connect(refuserID);
    EXPECT_THAT(settle(), ElementsAre("failed refuser Peer removed pairing information"));
    EXPECT_EQ(central.linkState(refuserID), PeripheralState::disconnected);

    central.setAutomatic(Kind::connect, false);
    central.connect(sensorID);
    central.connect(strapID);
    EXPECT_THAT(settle(), IsEmpty());
    // Copied before answering, because answered requests leave the pending list and the second id
    // would move to the front.
    const auto held = central.pending(Kind::connect);
    // Stops the test here on a wrong count, as the lines below index the list.
    ASSERT_EQ(held.size(), 2u);
    central.fail(held[0], std::nullopt);
    central.complete(held[1]);
    // Answers given by hand arrive without the clock. The "ok" after "failed sensor" means that no
    // error was given.
    EXPECT_THAT(take(), ElementsAre("failed sensor ok", "connected strap"));
    // A request can be answered once; a second answer throws.
    EXPECT_THROW(central.complete(held[1]), std::logic_error);
}

TEST_F(ScriptedBluetoothCentralTest, DiscoversServicesAndCharacteristicsWithFilters) {
    connectSensor();
    // An empty filter asks for everything, as the two services in the first expected line show.
    central.discoverServices(sensorID, {});
    central.discoverServices(sensorID, {uuid("180D")});
    central.discoverCharacteristics(sensorID, uuid("180D"), {});
    central.discoverCharacteristics(sensorID, uuid("180D"), {uuid("2A38")});
    // A service the sensor lacks gives an empty list without an error.
    central.discoverCharacteristics(sensorID, uuid("FFFF"), {});
    EXPECT_THAT(settle(),
                ElementsAre("services sensor 180A 180D ok", "services sensor 180D ok",
                            "characteristics sensor 180D: 2A37 2A38 ok",
                            "characteristics sensor 180D: 2A38 ok", "characteristics sensor FFFF: ok"));

    central.setAutomatic(Kind::discoverServices, false);
    central.discoverServices(sensorID, {});
    // The earlier discoveries are answered, so the held one is the sole pending entry. Failing it
    // still delivers the services beside the error.
    central.fail(central.pending(Kind::discoverServices).at(0), BluetoothError{"Unlikely error"});
    EXPECT_THAT(take(), ElementsAre("services sensor 180A 180D Unlikely error"));
}

TEST_F(ScriptedBluetoothCentralTest, ReadsAndNotifications) {
    connectSensor();
    const GATTCharacteristic firmware{uuid("180A"), uuid("2A26"), CharacteristicProperty::read};
    const GATTCharacteristic pressure{uuid("180D"), uuid("2A37"), CharacteristicProperty::notify};
    central.readValue(sensorID, firmware);
    central.readValue(sensorID, pressure);
    EXPECT_THAT(settle(),
                ElementsAre("value sensor 180A/2A26 50,46,48, ok", "value sensor 180D/2A37 none ok"));

    EXPECT_FALSE(central.notify(sensorID, uuid("2A37"), {7}));  // nobody subscribed
    // Subscribing produces no callback of its own; the events below hold the two notified values
    // alone.
    central.setNotifyValue(sensorID, pressure, true);
    EXPECT_TRUE(central.isNotifying(sensorID, uuid("2A37")));
    EXPECT_TRUE(central.notify(sensorID, uuid("2A37"), {8}));
    EXPECT_TRUE(central.notify(sensorID, uuid("2A37"), {9}));
    EXPECT_THAT(take(), ElementsAre("value sensor 180D/2A37 8, ok", "value sensor 180D/2A37 9, ok"));
    central.setNotifyValue(sensorID, pressure, false);
    EXPECT_FALSE(central.notify(sensorID, uuid("2A37"), {10}));

    // Replaces the three bytes with one: '3' is byte 51, so later reads show "51,".
    central.setValue(sensorID, uuid("2A26"), CharacteristicValue{'3'});
    central.setAutomatic(Kind::read, false);
    central.readValue(sensorID, firmware);
    central.readValue(sensorID, firmware);
    EXPECT_THAT(settle(), IsEmpty());
    const auto held = central.pending(Kind::read);
    // The failed read still carries the current value together with its error.
    central.fail(held.at(0), BluetoothError{"Read failed"});
    central.complete(held.at(1));
    EXPECT_THAT(take(),
                ElementsAre("value sensor 180A/2A26 51, Read failed", "value sensor 180A/2A26 51, ok"));
    EXPECT_THROW(central.setValue(sensorID, uuid("FFFF"), std::nullopt), std::invalid_argument);
}

TEST_F(ScriptedBluetoothCentralTest, CancellingEndsTheLinkAndDropsItsRequests) {
    connectSensor();
    central.setNotifyValue(sensorID, {uuid("180D"), uuid("2A37"), CharacteristicProperty::notify}, true);
    // Left unanswered on purpose, so that the cancel has a request to drop.
    central.discoverServices(sensorID, {});
    central.cancelConnection(sensorID);
    // The state changes without a run of the clock.
    EXPECT_EQ(central.linkState(sensorID), PeripheralState::disconnected);
    EXPECT_THAT(settle(), ElementsAre("disconnected sensor ok"));
    // The cancel is the last entry in the log, so the discovery is the one before it.
    EXPECT_EQ(central.requests().at(central.requests().size() - 2).outcome, Outcome::dropped);
    EXPECT_FALSE(central.isNotifying(sensorID, uuid("2A37")));

    central.cancelConnection(sensorID);  // nothing to end: no callback
    central.setInRange(strapID, false);
    central.connect(strapID);
    central.cancelConnection(strapID);  // a pending connect ends too
    // Would complete the connect if it were still waiting; the cancel has removed it, so no
    // "connected strap" follows.
    central.setInRange(strapID, true);
    EXPECT_THAT(settle(), ElementsAre("disconnected strap ok"));
    EXPECT_EQ(central.linkState(strapID), PeripheralState::disconnected);
}

TEST_F(ScriptedBluetoothCentralTest, DroppedLinkReportsItsError) {
    connectSensor();
    central.readValue(sensorID, {uuid("180A"), uuid("2A26"), CharacteristicProperty::read});
    central.dropLink(sensorID, BluetoothError{"The connection has timed out unexpectedly."});
    // The read made before the drop gets no answer, not even an error.
    EXPECT_THAT(settle(), ElementsAre("disconnected sensor The connection has timed out unexpectedly."));
    EXPECT_THROW(central.dropLink(sensorID, std::nullopt), std::logic_error);
}

TEST_F(ScriptedBluetoothCentralTest, PowerOffEndsEverythingWithoutDisconnectCallbacks) {
    connectSensor();
    // Keeps the strap's connect pending, so power-off meets a connected link, a waiting connect,
    // an unanswered read and a running scan together.
    central.setInRange(strapID, false);
    central.connect(strapID);
    central.setNotifyValue(sensorID, {uuid("180D"), uuid("2A37"), CharacteristicProperty::notify}, true);
    central.readValue(sensorID, {uuid("180A"), uuid("2A26"), CharacteristicProperty::read});
    central.scan({});
    central.setState(CentralState::poweredOff);
    // Just the state report: no disconnect, value or discovery follows.
    EXPECT_THAT(settle(), ElementsAre("state 4"));
    EXPECT_EQ(central.linkState(sensorID), PeripheralState::disconnected);
    EXPECT_EQ(central.linkState(strapID), PeripheralState::disconnected);
    EXPECT_FALSE(central.isScanning());
    EXPECT_FALSE(central.notify(sensorID, uuid("2A37"), {1}));

    central.setState(CentralState::poweredOn);
    // After power returns, links need a new connect; neither the range change nor the power brings
    // one back.
    central.setInRange(strapID, true);  // the dropped connect does not come back
    EXPECT_THAT(settle(), ElementsAre("state 5"));
    EXPECT_EQ(central.linkState(sensorID), PeripheralState::disconnected);
}

TEST_F(ScriptedBluetoothCentralTest, RestorationHandsBackLinksAndCompletesAKeptConnect) {
    // Restoration comes before power on, and the callback keeps this order rather than the order
    // of adding. The numbers 0, 1 and 2 in the expected line are disconnected, connecting and
    // connected.
    central.restore({{beaconID, PeripheralState::disconnected},
                     {strapID, PeripheralState::connecting},
                     {sensorID, PeripheralState::connected}});
    EXPECT_THAT(take(), ElementsAre("restore beacon:0 strap:1 sensor:2"));
    EXPECT_THAT(settle(), IsEmpty());  // the kept connect waits for Bluetooth
    central.setState(CentralState::poweredOn);
    EXPECT_THAT(settle(), ElementsAre("state 5", "connected strap"));
    EXPECT_EQ(central.linkState(sensorID), PeripheralState::connected);
    // The link that was still connecting is logged, under its own kind; the connected and the
    // disconnected ones add no request.
    EXPECT_THAT(central.requestLog(), ElementsAre("restoredConnect"));
    // Restoration alone made the beacon known; no scan has run.
    EXPECT_TRUE(central.knownPeripheral(beaconID));
}

TEST_F(ScriptedBluetoothCentralTest, PostedAnswersDoNotOutliveTheCentral) {
    // A second central on the fixture's clock, so that it can be destroyed while the clock still
    // holds its posted answer.
    auto shortLived = std::make_unique<ScriptedBluetoothCentral>(clock);
    shortLived->setDelegate(&delegate);
    shortLived->addPeripheral(sensor());
    shortLived->setState(CentralState::poweredOn);
    shortLived->connect(sensorID);
    shortLived.reset();
    // The state report came before the central was destroyed. The connect's answer is skipped when
    // the clock runs, as it would otherwise act on a destroyed object.
    EXPECT_THAT(settle(), ElementsAre("state 5"));
}

TEST_F(ScriptedBluetoothCentralTest, NamesItsRequestsInTheLog) {
    connectSensor();
    central.scan({uuid("180D")});
    central.discoverCharacteristics(sensorID, uuid("180D"), {uuid("2A37")});
    // Properties are 0 here because the log text does not use them.
    central.readValue(sensorID, {uuid("180A"), uuid("2A26"), 0});
    central.setNotifyValue(sensorID, {uuid("180D"), uuid("2A37"), 0}, true);
    central.setNotifyValue(sensorID, {uuid("180D"), uuid("2A37"), 0}, false);
    central.stopScan();
    EXPECT_THAT(central.requestLog(),
                ElementsAre("connect", "scan 180D", "discoverCharacteristics 180D 2A37", "read 2A26",
                            "notify on 2A37", "notify off 2A37", "stopScan"));
    // The text does not name the peripheral, so it is checked separately.
    EXPECT_EQ(central.requests().at(0).peripheral, sensorID);
}

}  // namespace
}  // namespace ventaro
