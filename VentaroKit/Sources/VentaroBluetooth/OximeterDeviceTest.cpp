/*
 * Drives the oximeter object with a scripted central and a manual clock, so connections, drops and
 * packets happen when a test asks for them. The usual path is connectByScan to reach connected,
 * send to deliver packets and settle to run the callbacks that were posted to the clock. statuses
 * collects the status after each change, which lets a test check the whole path and not just its
 * end. recreate plays a restart of the app: central and object are new while the defaults stay.
 * The last test works without the fixture, because it needs settings that fail to save.
 */
#include "VentaroBluetooth/OximeterDevice.h"

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "VentaroBluetooth/ScriptedOximeter.h"
#include "VentaroBluetoothCentral/ScriptedBluetoothCentral.h"
#include "VentaroCore/JumperOximeter.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/JsonFileDefaults.h"
#include "VentaroPlatform/ManualClock.h"

namespace ventaro {

// Stands in the namespace of the status type because GoogleTest finds PrintTo through
// argument-dependent lookup; in the test namespace it would not be found.
void PrintTo(const OximeterDeviceStatus& status, std::ostream* out) {
    // The names follow the order of Kind, from failed at 0 to waiting at 6. A new kind needs its
    // name at the same position, and at() throws for a kind beyond the table.
    static constexpr std::array<std::string_view, 7> names = {
        "failed", "bluetoothOff", "idle", "scanning", "connecting", "connected", "waiting"};
    *out << names.at(static_cast<std::size_t>(status.kind));
    if (status.kind == OximeterDeviceStatus::Kind::failed) *out << " \"" << status.message << "\"";
}

namespace oximeter_device_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = OximeterDeviceStatus::Kind;
using Request = ScriptedRequest::Kind;
using Status = OximeterDeviceStatus;

namespace P = CharacteristicProperty;

const QUuid oximeterID = QUuid::fromString(QStringLiteral("0A1B2C3D-0001-4E5F-8A9B-0C1D2E3F4A5B"));
const QUuid secondID = QUuid::fromString(QStringLiteral("0A1B2C3D-0002-4E5F-8A9B-0C1D2E3F4A5B"));
const QUuid impostorID = QUuid::fromString(QStringLiteral("0A1B2C3D-0003-4E5F-8A9B-0C1D2E3F4A5B"));
const BluetoothUUID data = ScriptedOximeter::dataCharacteristic();
const BluetoothUUID write = *BluetoothUUID::fromString(JumperOximeter::writeUUID);

// Builds a pulse-wave packet: the lead byte 0x80, then samples counting up from `first`, wrapping
// after 255. For example, wavePacket(100, 150) carries 150 to 249, so the samples that survive
// trimming can be told by their values.
CharacteristicValue wavePacket(std::size_t count, std::uint8_t first) {
    CharacteristicValue packet{0x80};
    for (std::size_t i = 0; i < count; ++i) packet.push_back(static_cast<std::uint8_t>(first + i));
    return packet;
}

class OximeterDeviceTest : public ::testing::Test {
protected:
    OximeterDeviceTest() { recreate(); }

    // A new central (nothing scripted, state unknown) and a new oximeter object on the same defaults.
    void recreate() {
        // The old object goes first and takes its central with it, so `central` points at nothing
        // valid until it is set again below.
        device.reset();
        auto scripted = std::make_unique<ScriptedBluetoothCentral>(clock);
        // The plain pointer is taken before ownership moves into the device, which is the last
        // moment the central can be reached.
        central = scripted.get();
        device = std::make_unique<OximeterDevice>(std::move(scripted), defaults, clock);
        // Connected after construction, so the initial bluetoothOff is not recorded. The list is
        // not cleared here and keeps growing across calls of recreate.
        QObject::connect(device.get(), &OximeterDevice::statusChanged, device.get(),
                         [this] { statuses.push_back(device->status()); });
    }
    void settle() { clock.runPosted(); }
    void powerOn() { central->setState(CentralState::poweredOn); }
    // The peripheral is added before the scan starts. One that a test added earlier is discovered
    // before it and wins the connection.
    void connectByScan(ScriptedPeripheral peripheral = ScriptedOximeter::peripheral(oximeterID)) {
        central->addPeripheral(std::move(peripheral));
        powerOn();
        device->scan();
        settle();
    }
    // Addresses oximeterID whatever is connected, so it is of use only in tests that connect that
    // one.
    bool send(const CharacteristicValue& packet) { return central->notify(oximeterID, data, packet); }
    int requestCount(Request kind) const {
        int n = 0;
        for (const auto& request : central->requests()) n += request.kind == kind;
        return n;
    }
    template <class Signal>
    std::shared_ptr<int> count(Signal signal) {
        // The counter is shared between the test and the connection, so it stays valid whichever
        // of the two ends first. It counts for the present device only: after recreate a new one
        // is needed.
        auto emitted = std::make_shared<int>(0);
        QObject::connect(device.get(), signal, device.get(), [emitted] { ++*emitted; });
        return emitted;
    }

    // The clock and the defaults are declared before the device, which holds references to them,
    // and so are destroyed after it.
    ManualClock clock{Date{700000000}};
    InMemoryDefaults defaults;
    ScriptedBluetoothCentral* central = nullptr;  // owned by device
    std::unique_ptr<OximeterDevice> device;
    std::vector<Status> statuses;
};

TEST_F(OximeterDeviceTest, AutoConnectIsOnUnlessAFalseIsStored) {
    struct Case {
        std::optional<DefaultsValue> stored;
        bool autoConnect;
    };
    // The text "false" and the integer 0 are not booleans, so they count as nothing stored and
    // leave the switch on.
    const std::vector<Case> cases = {
        {std::nullopt, true},         {false, false},          {true, true},
        {std::string("false"), true}, {std::int64_t{0}, true},
    };
    for (const auto& c : cases) {
        // Clears the value of the case before, which the shared defaults would otherwise carry
        // over.
        defaults.remove("oximeterAutoConnect");
        if (c.stored) defaults.set("oximeterAutoConnect", *c.stored);
        recreate();
        EXPECT_EQ(device->autoConnect(), c.autoConnect);
        // A Kind converts to a status with an empty message, so this comparison also checks that
        // no failure text is left.
        EXPECT_EQ(device->status(), Kind::bluetoothOff);
    }
}

TEST_F(OximeterDeviceTest, ScanConnectsTheFirstOximeterSeenAndRemembersIt) {
    // Added before the peripheral of connectByScan, so this one is discovered first.
    central->addPeripheral(ScriptedOximeter::peripheral(secondID, "Second"));
    connectByScan();
    EXPECT_EQ(device->status(), Kind::connected);
    EXPECT_TRUE(device->isConnected());
    EXPECT_EQ(device->deviceName(), "Second");
    EXPECT_EQ(device->deviceID(), secondID);
    // The service and characteristic searches have no status of their own, which is why connecting
    // is followed directly by connected.
    EXPECT_THAT(statuses, ElementsAre(Kind::idle, Kind::scanning, Kind::connecting, Kind::connected));
    // Pins the order of the requests: the scan stops before connecting, and each search names just
    // the identifiers it needs.
    EXPECT_THAT(central->requestLog(),
                ElementsAre("scan CDEACB80-5235-4C07-8846-93A37EE6B86D", "stopScan", "connect",
                            "discoverServices CDEACB80-5235-4C07-8846-93A37EE6B86D",
                            "discoverCharacteristics CDEACB80-5235-4C07-8846-93A37EE6B86D "
                            "CDEACB81-5235-4C07-8846-93A37EE6B86D",
                            "notify on CDEACB81-5235-4C07-8846-93A37EE6B86D"));
    EXPECT_EQ(defaults.text("oximeterID"), "0A1B2C3D-0002-4E5F-8A9B-0C1D2E3F4A5B");
    EXPECT_EQ(device->lastName(), "Second");

    // Busy: a second scan does nothing.
    device->scan();
    EXPECT_EQ(requestCount(Request::scan), 1);
}

TEST_F(OximeterDeviceTest, AnOximeterWithoutANameIsShownAndStoredUnderTheMakersName) {
    connectByScan(ScriptedOximeter::peripheral(oximeterID, std::nullopt));
    // connectTo puts the maker's name in place of an absent one, and from there it is stored like
    // a real name.
    EXPECT_EQ(device->deviceName(), "My Oximeter");
    EXPECT_EQ(defaults.text("oximeterName"), "My Oximeter");
    EXPECT_EQ(device->lastName(), "My Oximeter");
}

TEST_F(OximeterDeviceTest, ThePulseWaveKeepsItsLatest200Samples) {
    connectByScan();
    const auto writes = count(&OximeterDevice::waveformChanged);
    ASSERT_TRUE(send(wavePacket(150, 0)));
    ASSERT_TRUE(send(wavePacket(100, 150)));
    // 250 samples arrived and 200 stay: the first 50, with the values 0 to 49, are gone.
    ASSERT_EQ(device->waveform().size(), 200u);
    EXPECT_EQ(device->waveform().front(), 50);
    EXPECT_EQ(device->waveform().back(), 249);
    EXPECT_EQ(*writes, 2);

    // Packets the parser rejects change nothing.
    send({0x80});
    send({0x82, 1, 2, 3});
    send({0x81, 72, 98});
    // handle returns before it touches the waveform or the reading, so the count is still that of
    // the two good packets.
    EXPECT_EQ(*writes, 2);
    EXPECT_EQ(device->reading(), std::nullopt);
}

TEST_F(OximeterDeviceTest, HistoryKeepsAnEntryExactly120SecondsOldAndDropsOlderOnes) {
    connectByScan();
    const Date start = clock.now();
    send(ScriptedOximeter::readingPacket(60));
    clock.advance(0.5);
    send(ScriptedOximeter::readingPacket(61));
    clock.advance(119.5);
    send(ScriptedOximeter::readingPacket(62));  // the first entry is exactly 120 s old
    ASSERT_EQ(device->history().size(), 3u);
    EXPECT_EQ(device->history().front().date, start);

    clock.advance(0.25);
    send(ScriptedOximeter::readingPacket(63));
    ASSERT_EQ(device->history().size(), 3u);
    // The cut-off is now 0.25 seconds after the start, so the entry from 0 is dropped and those
    // from 0.5, 120 and 120.25 remain.
    EXPECT_EQ(device->history().front().date, start + 0.5);
    EXPECT_EQ(device->history().back().reading.pulse, 63);
    // The reading date is the arrival time of the newest packet, not that of the oldest entry
    // kept.
    EXPECT_EQ(device->readingDate(), start + 120.25);
}

TEST_F(OximeterDeviceTest, EqualReadingsChangeTheReadingOnceButEachIsRecordedAndHandedOn) {
    connectByScan();
    std::vector<std::pair<OximeterReading, Date>> handed;
    device->setOnReading(
        [&handed](const OximeterReading& reading, Date date) { handed.emplace_back(reading, date); });
    const auto changes = count(&OximeterDevice::readingChanged);
    const auto historyWrites = count(&OximeterDevice::historyChanged);

    send(ScriptedOximeter::readingPacket(72));
    clock.advance(1);
    // Spells out the values that the call above leaves to the helper's defaults, so both packets
    // parse to an equal reading.
    send(ScriptedOximeter::readingPacket(72, 98, 45));
    // An equal reading is not a change, so readingChanged stays at one while the history signal
    // fires for each packet.
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(*historyWrites, 2);
    EXPECT_EQ(device->history().size(), 2u);
    // The third value of the packet is in tenths: 45 becomes 4.5.
    const OximeterReading expected{72.0, 98.0, 4.5};
    EXPECT_EQ(device->reading(), expected);
    ASSERT_EQ(handed.size(), 2u);
    // The second call carries the second arrival time, although the reading itself did not change.
    EXPECT_EQ(handed[1], std::make_pair(expected, clock.now()));
    EXPECT_TRUE(device->hasPulse());
}

TEST_F(OximeterDeviceTest, AReadingWithoutAPulseIsShownButNotHandedOn) {
    connectByScan();
    int handed = 0;
    device->setOnReading([&handed](const OximeterReading&, Date) { ++handed; });
    send(ScriptedOximeter::readingPacket(255, 97, 30));  // 255 is out of range: no pulse
    // An absent pulse does not discard the packet: 97 and 3.0 are still taken over.
    EXPECT_EQ(device->reading(), (OximeterReading{std::nullopt, 97.0, 3.0}));
    EXPECT_EQ(device->history().size(), 1u);
    EXPECT_EQ(device->readingDate(), clock.now());
    EXPECT_EQ(handed, 0);
    EXPECT_FALSE(device->hasPulse());

    // A cleared subscriber gets nothing more.
    device->setOnReading({});
    // This reading does have a pulse, so the empty callback is the only thing that holds the call
    // back; calling an empty std::function would throw.
    send(ScriptedOximeter::readingPacket(70));
    EXPECT_EQ(handed, 0);
}

TEST_F(OximeterDeviceTest, ADropWaitsForTheSameOximeterAndGoesStraightBackToConnected) {
    connectByScan();
    send(ScriptedOximeter::readingPacket(70));
    send(wavePacket(10, 0));
    statuses.clear();
    // Out of range before the drop, so that the new connect request stays pending instead of
    // completing at once.
    central->setInRange(oximeterID, false);
    central->dropLink(oximeterID, BluetoothError{"The connection has timed out unexpectedly."});
    EXPECT_EQ(device->status(), Kind::waiting);
    EXPECT_EQ(device->reading(), std::nullopt);
    EXPECT_THAT(device->waveform(), IsEmpty());
    EXPECT_THAT(device->history(), IsEmpty());
    EXPECT_EQ(device->deviceName(), "BerryMed");  // still shown while waited for
    // The object sets no time limit on this wait: ten minutes later it is still waiting.
    clock.advance(600);
    EXPECT_EQ(device->status(), Kind::waiting);

    central->setInRange(oximeterID, true);
    settle();
    EXPECT_EQ(device->status(), Kind::connected);
    // No connecting in between: after a drop the object requests the connection itself and does
    // not go through connectTo.
    EXPECT_THAT(statuses, ElementsAre(Kind::waiting, Kind::connected));
    EXPECT_TRUE(send(ScriptedOximeter::readingPacket(71)));
}

TEST_F(OximeterDeviceTest, ADropWithAutoConnectOffLeavesItIdle) {
    connectByScan();
    // Turning the switch off leaves the present link alone; it takes effect when the link drops.
    device->setAutoConnect(false);
    central->dropLink(oximeterID, std::nullopt);
    settle();
    EXPECT_EQ(device->status(), Kind::idle);
    // The one request is that of the scan, so the drop added none.
    EXPECT_EQ(requestCount(Request::connect), 1);
}

TEST_F(OximeterDeviceTest, DisconnectPausesReconnectionUntilTheNextScan) {
    ScriptedPeripheral known = ScriptedOximeter::peripheral(oximeterID);
    // Lets the central find the stored identifier, so that the pause is the one thing left that
    // can stop the reconnection.
    known.knownToSystem = true;
    connectByScan(known);
    device->disconnect();
    EXPECT_EQ(device->status(), Kind::idle);
    // cancelConnection is the last request, so disconnecting does not ask for a new link
    // afterwards.
    EXPECT_EQ(central->requestLog().back(), "cancelConnection");
    settle();  // the cancelled link's disconnect
    EXPECT_EQ(device->status(), Kind::idle);

    central->setState(CentralState::poweredOff);
    EXPECT_EQ(device->status(), Kind::bluetoothOff);
    // Power-on and the switch below both lead to connectToLast, and the user's pause has to stop
    // it each time.
    powerOn();
    device->setAutoConnect(true);  // stored, but the pause holds
    settle();
    EXPECT_EQ(device->status(), Kind::idle);
    // Still the connect request of the first scan.
    EXPECT_EQ(requestCount(Request::connect), 1);
    EXPECT_EQ(defaults.boolean("oximeterAutoConnect"), true);

    device->scan();
    settle();
    EXPECT_EQ(device->status(), Kind::connected);
    central->dropLink(oximeterID, std::nullopt);
    EXPECT_EQ(device->status(), Kind::waiting);  // the pause was lifted
}

TEST_F(OximeterDeviceTest, TurningAutoConnectOnReconnectsToTheLastOximeter) {
    defaults.set("oximeterAutoConnect", false);
    // Lower case on purpose: the object writes upper case but has to accept either when reading.
    defaults.set("oximeterID", std::string("0a1b2c3d-0001-4e5f-8a9b-0c1d2e3f4a5b"));
    recreate();
    ScriptedPeripheral known = ScriptedOximeter::peripheral(oximeterID);
    known.knownToSystem = true;
    central->addPeripheral(known);
    const auto changes = count(&OximeterDevice::autoConnectChanged);
    powerOn();
    // The oximeter is stored and known, yet the switch is off, so power-on stops at idle.
    EXPECT_EQ(device->status(), Kind::idle);

    device->setAutoConnect(false);
    EXPECT_EQ(*changes, 0);
    device->setAutoConnect(true);
    EXPECT_EQ(*changes, 1);
    // Already connecting before settle, since the request is made within setAutoConnect itself.
    EXPECT_EQ(device->status(), Kind::connecting);
    settle();
    EXPECT_EQ(device->status(), Kind::connected);
    EXPECT_EQ(device->deviceID(), oximeterID);
    EXPECT_THAT(central->requestLog(), ::testing::Contains("connect"));
    EXPECT_EQ(requestCount(Request::scan), 0);  // it never scans on its own
}

TEST_F(OximeterDeviceTest, TheLastOximeterIsReconnectedOnlyWhenStoredAndKnown) {
    struct Case {
        std::optional<std::string> storedID;
        bool knownToSystem;
        bool reconnects;
    };
    // The first case meets every condition; each of the others breaks one: not known to the
    // system, text that does not parse, nothing stored.
    const std::vector<Case> cases = {
        {"0A1B2C3D-0001-4E5F-8A9B-0C1D2E3F4A5B", true, true},
        {"0A1B2C3D-0001-4E5F-8A9B-0C1D2E3F4A5B", false, false},
        {"not a uuid", true, false},
        {std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        defaults.remove("oximeterID");
        if (c.storedID) defaults.set("oximeterID", *c.storedID);
        // A fresh object for each case, because a connection or status from the case before would
        // hide the result.
        recreate();
        ScriptedPeripheral last = ScriptedOximeter::peripheral(oximeterID);
        last.knownToSystem = c.knownToSystem;
        central->addPeripheral(last);
        powerOn();
        settle();
        EXPECT_EQ(device->status(), c.reconnects ? Kind::connected : Kind::idle) << c.storedID.value_or("-");
    }
}

TEST_F(OximeterDeviceTest, BluetoothOffClearsTheConnectionAndPowerOnReconnects) {
    ScriptedPeripheral known = ScriptedOximeter::peripheral(oximeterID);
    known.knownToSystem = true;
    connectByScan(known);
    send(ScriptedOximeter::readingPacket(70));
    statuses.clear();
    central->setState(CentralState::poweredOff);
    EXPECT_EQ(device->status(), Kind::bluetoothOff);
    // Power-off clears the reading at once; no disconnect callback is needed for that.
    EXPECT_EQ(device->reading(), std::nullopt);
    powerOn();
    settle();
    // Idle appears between off and connecting because power-on sets it before it tries the last
    // oximeter.
    EXPECT_THAT(statuses, ElementsAre(Kind::bluetoothOff, Kind::idle, Kind::connecting, Kind::connected));

    // Not authorised counts as off.
    central->setState(CentralState::unauthorized);
    EXPECT_EQ(device->status(), Kind::bluetoothOff);
}

TEST_F(OximeterDeviceTest, TheWrongDeviceFailsOnceAndIsNotReconnected) {
    // It advertises the service but does not carry it.
    ScriptedPeripheral impostor = ScriptedOximeter::peripheral(impostorID, "Fake");
    // Replaces the services with a single different one, so the scan finds the device but the
    // service search does not find what it needs.
    impostor.services = {{*BluetoothUUID::fromString("180D"), {}}};
    connectByScan(impostor);
    const Status failure = Status::failed("This device is not a Jumper oximeter.");
    EXPECT_EQ(device->status(), failure);
    EXPECT_EQ(device->deviceName(), "Fake");
    // The object itself lets the wrong device go, right after the service search.
    EXPECT_EQ(requestCount(Request::cancelConnection), 1);

    // Gives the cancelled link time to report its disconnect, which must neither replace the
    // failure message nor start a new connection.
    clock.advance(60);
    EXPECT_EQ(device->status(), failure);
    EXPECT_EQ(requestCount(Request::connect), 1);
    EXPECT_EQ(central->linkState(impostorID), PeripheralState::disconnected);
    EXPECT_THAT(statuses, ElementsAre(Kind::idle, Kind::scanning, Kind::connecting, failure));

    // The user may scan again; the next drop of a real oximeter reconnects as usual.
    central->addPeripheral(ScriptedOximeter::peripheral(oximeterID));
    // The impostor was added first and would be discovered first again, so it has to leave before
    // the second scan.
    central->setInRange(impostorID, false);
    device->scan();
    settle();
    EXPECT_EQ(device->status(), Kind::connected);
    central->dropLink(oximeterID, std::nullopt);
    // The rejection was used up by the impostor's disconnect, so this drop is handled like any
    // other.
    EXPECT_EQ(device->status(), Kind::waiting);
}

TEST_F(OximeterDeviceTest, AnOximeterWithoutItsDataCharacteristicFailsAndStaysLinked) {
    ScriptedPeripheral broken = ScriptedOximeter::peripheral(oximeterID);
    // The service is there but offers just the write characteristic, so the check of the service
    // passes and the search for the data characteristic fails.
    broken.services[0].characteristics = {{write, P::write, std::nullopt}};
    connectByScan(broken);
    EXPECT_EQ(device->status(), Status::failed("The oximeter has no data characteristic."));
    // Unlike the wrong device, this one is not cancelled: the failure shows in the status alone.
    EXPECT_EQ(central->linkState(oximeterID), PeripheralState::connected);
    EXPECT_EQ(requestCount(Request::cancelConnection), 0);
}

TEST_F(OximeterDeviceTest, AFailedConnectShowsThePlatformsDescriptionElseItsOwn) {
    struct Case {
        std::optional<BluetoothError> error;
        std::string message;
    };
    const std::vector<Case> cases = {
        {BluetoothError{"Peer removed pairing information."}, "Peer removed pairing information."},
        {std::nullopt, "The oximeter did not connect."},
    };
    for (const auto& c : cases) {
        recreate();
        // Connect requests now stay open until the test answers them, which lets it choose the
        // error.
        central->setAutomatic(Request::connect, false);
        connectByScan();
        central->fail(central->pending(Request::connect).at(0), c.error);
        EXPECT_EQ(device->status(), Status::failed(c.message));
        // The name is shown although no link came up, because connectTo sets it before the
        // request.
        EXPECT_EQ(device->deviceName(), "BerryMed");
    }
}

TEST_F(OximeterDeviceTest, ARestoredOximeterIsConnectedAtTheFirstPowerOn) {
    central->addPeripheral(ScriptedOximeter::peripheral(oximeterID, "Restored"));
    central->addPeripheral(ScriptedOximeter::peripheral(secondID));
    // Two peripherals are handed back but the object keeps the first, as the identifier checked
    // below shows.
    central->restore({{oximeterID, PeripheralState::connected}, {secondID, PeripheralState::connected}});
    // Restoring only sets the peripheral aside; connecting has to wait for power-on.
    EXPECT_EQ(device->status(), Kind::bluetoothOff);
    powerOn();
    // Nothing was stored beforehand, so this connection can only come from the restored
    // peripheral.
    EXPECT_EQ(device->status(), Kind::connecting);
    EXPECT_EQ(device->deviceName(), "Restored");
    settle();
    EXPECT_EQ(device->status(), Kind::connected);
    EXPECT_EQ(device->deviceID(), oximeterID);
    EXPECT_TRUE(central->isNotifying(oximeterID, data));

    // Handed back once only.
    central->setState(CentralState::poweredOff);
    // With the stored identifier gone, a second use of the restored peripheral would be the one
    // way to connect again, so idle proves it was used up.
    defaults.remove("oximeterID");
    powerOn();
    EXPECT_EQ(device->status(), Kind::idle);
}

TEST_F(OximeterDeviceTest, ForgetDisconnectsAndDropsTheLastOximeter) {
    ScriptedPeripheral known = ScriptedOximeter::peripheral(oximeterID);
    known.knownToSystem = true;
    connectByScan(known);
    device->forget();
    EXPECT_EQ(device->status(), Kind::idle);
    // Asks for the raw value, so that a leftover of any type would be noticed.
    EXPECT_EQ(defaults.value("oximeterID"), std::nullopt);
    EXPECT_EQ(device->lastName(), std::nullopt);

    recreate();  // a new start of the app: no pause, but nothing to reconnect to
    // The system still knows the oximeter, so it is the removed identifier that keeps the object
    // idle.
    central->addPeripheral(known);
    powerOn();
    settle();
    EXPECT_EQ(device->status(), Kind::idle);
}

TEST(OximeterDeviceSettings, ASettingsFileThatCannotBeWrittenThrowsNothingAndKeepsTheSwitch) {
    QTemporaryDir folder;
    const QString path = folder.filePath("defaults.json");
    // Created while nothing exists at the path; the folder that blocks saving comes after.
    JsonFileDefaults defaults(filesystemPath(path));
    ASSERT_TRUE(QDir().mkpath(path));  // a folder in the file's place: every write fails
    ManualClock clock{Date{700000000}};
    auto scripted = std::make_unique<ScriptedBluetoothCentral>(clock);
    ScriptedBluetoothCentral& central = *scripted;
    OximeterDevice device(std::move(scripted), defaults, clock);
    central.addPeripheral(ScriptedOximeter::peripheral(oximeterID));
    central.setState(CentralState::poweredOn);

    device.scan();
    EXPECT_NO_THROW(clock.runPosted());  // the connect callback remembers the oximeter
    EXPECT_EQ(device.status(), Kind::connected);
    // The link works, but the name could not be stored, and lastName reads the defaults and not
    // the name on show.
    EXPECT_EQ(device.lastName(), std::nullopt);
    // A switch a restart would lose is not taken; the reason comes back for the screen to say.
    std::optional<std::string> failure;
    EXPECT_NO_THROW(failure = device.setAutoConnect(false));
    EXPECT_TRUE(failure && failure->starts_with("Could not save the settings file: ")) << failure.value_or("");
    // setAutoConnect returns the failure before it assigns, so the switch still shows the value in
    // use.
    EXPECT_TRUE(device.autoConnect());
    // The removals may fail as well; forgetting still ends the connection and leaves the object
    // idle.
    EXPECT_NO_THROW(device.forget());
    EXPECT_EQ(device.status(), Kind::idle);
}

}  // namespace
}  // namespace ventaro
