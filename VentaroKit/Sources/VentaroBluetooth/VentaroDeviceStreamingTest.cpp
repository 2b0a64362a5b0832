/*
 * Checks how a trainer's pressure stream is started, decoded, timed and handed on, by driving a
 * real VentaroDevice against a scripted Bluetooth central and a manually advanced clock. A typical
 * test connects a scripted trainer, sets a callback that fills readings, pushes raw packets
 * through the central, then compares readings and device state with values computed separately.
 * Time moves where a test advances the clock, so packets sent without an advance in between share
 * one arrival time. Stored settings must be in place before the device is recreated or connected,
 * because they decide whether readings flow at once or a drift measurement comes first.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroBluetooth/GATT.h"
#include "VentaroBluetooth/ScriptedTrainer.h"
#include "VentaroBluetooth/VentaroDeviceTestSupport.h"
#include "VentaroCore/Ms5607Datasheet.h"
#include "VentaroCore/PressureCalculator.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace fixtures;
using Kind = VentaroDeviceStatus::Kind;
using Request = ScriptedRequest::Kind;
using Status = VentaroDeviceStatus;
using Words = std::vector<std::uint16_t>;

// The coefficients the scripted firmware-2 trainer sends.
const Words scriptedCalibration = {46372, 43981, 29059, 27842, 31553, 28165};
// A raw temperature equal to C5 × 256: no temperature difference, so both formulas reduce to
// C1 and C2 (the legacy one off by a constant C4 term of 0.00013 hPa).
constexpr std::uint32_t neutralTemperature = 31553u * 256u;

// Builds a ten-byte firmware-2 sample: pressure and temperature as 32-bit words, then a 16-bit
// index, all with the lowest byte first. A pressure of 0x01020304 therefore goes out as 04 03 02
// 01.
CharacteristicValue rawPacket(std::uint32_t pressure, std::uint32_t temperature, std::uint16_t index = 0) {
    CharacteristicValue bytes;
    for (std::uint32_t word : {pressure, temperature})
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
    bytes.push_back(static_cast<std::uint8_t>(index));
    bytes.push_back(static_cast<std::uint8_t>(index >> 8));
    return bytes;
}

// Writes each 16-bit word with its low byte first, so 40000 (0x9C40) becomes 40 9C and six words
// give a twelve-byte packet.
CharacteristicValue calibrationPacket(const Words& words) {
    CharacteristicValue bytes;
    for (std::uint16_t word : words) {
        bytes.push_back(static_cast<std::uint8_t>(word));
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return bytes;
}

// The raw pressure that the scripted trainer's sensor reports for hPa at the neutral temperature.
std::uint32_t rawPressureFor(double hPa) {
    // Solves the sensor's first-order pressure equation backwards for the raw value. For 1013 hPa
    // the sum is 9084076032, and dividing by sens / 2097152 = 1449.125 gives 6268663 after
    // rounding. One raw step is about 0.00044 hPa, so rounding shifts a pressure by at most about
    // 0.00022 hPa; tolerances must leave room for that.
    const double sens = scriptedCalibration[0] * 65536.0;
    const double off = scriptedCalibration[1] * 131072.0;
    return static_cast<std::uint32_t>(std::lround((hPa * 100 * 32768 + off) * 2097152 / sens));
}

// Adds the sending and collecting helpers that the tests share. The raw helpers and
// storeCorrection address proID, while sendV1 addresses airID, so a test must connect its trainer
// under the matching identifier.
class VentaroDeviceStreamingTest : public VentaroDeviceFixture {
protected:
    // Takes the trainer from being added to the outcome of its connection: settle lets the
    // outstanding scripted events run, so the status can be checked right after this returns.
    void connect(const ScriptedPeripheral& trainer) {
        central->addPeripheral(trainer);
        powerOn();
        device->scan();
        settle();
    }
    // Collects readings from now on. The settle call matters for a readable stream: it lets the
    // answer to the read sent for a new subscriber arrive and be dropped here, so that the first
    // packet a test sends isn't dropped in its place.
    void subscribe() {
        device->setOnReading([this](const PressureReading& reading) { readings.push_back(reading); });
        settle();
    }
    // Gives each packet the next index, also across reconnections within one test. The default
    // temperature makes the pressure independent of the temperature terms.
    bool sendRaw(std::uint32_t pressure, std::uint32_t temperature = neutralTemperature) {
        return central->notify(proID, GATT::pressureRawData, rawPacket(pressure, temperature, nextIndex++));
    }
    bool sendV1(double hPa) {
        return central->notify(airID, GATT::pressureMeasurementV1, ScriptedTrainer::firmware1Packet(hPa));
    }
    void storeCorrection(double factor) { corrections.save(factor, proID); }
    // Stores the choice first and recreates the device afterwards, so the new device starts with
    // that formula instead of being switched while it runs. Any earlier connection has to be made
    // again.
    void useFormula(PressureFormula formula) {
        defaults.set("pressureFormula", std::string(rawValue(formula)));
        recreate();
    }

    // Belongs to the fixture, not the device, so it outlives recreate and tests that loop over
    // several devices must clear it themselves.
    std::vector<PressureReading> readings;
    std::uint16_t nextIndex = 0;
};

TEST_F(VentaroDeviceStreamingTest, ReadsTheDeviceInformationAndCalibration) {
    connect(ScriptedTrainer::firmware2(proID));
    EXPECT_EQ(device->status(), Kind::streaming);
    EXPECT_EQ(device->firmware(), "2.0.7");
    EXPECT_EQ(device->protocolVersion(), "2");
    EXPECT_EQ(device->hardware(), "B");
    EXPECT_EQ(device->serial(), "VT-000123");
    EXPECT_EQ(device->batteryRaw(), 87);
    EXPECT_EQ(device->calibration(), scriptedCalibration);
    EXPECT_TRUE(central->isNotifying(proID, GATT::pressureRawData));
    EXPECT_TRUE(central->isNotifying(proID, GATT::batteryLevel));
}

TEST_F(VentaroDeviceStreamingTest, BatteryAndTextValuesAsTheyArrive) {
    connect(ScriptedTrainer::firmware1(airID));
    struct Case {
        CharacteristicValue value;
        std::optional<int> level;
    };
    // The level is the first byte as it stands: {87, 1} gives 87 and 255 isn't limited to 100. An
    // empty value clears the level, which is different from a level of 0.
    const std::vector<Case> battery = {{{87, 1}, 87}, {{}, std::nullopt}, {{0}, 0}, {{255}, 255}};
    for (const auto& c : battery) {
        ASSERT_TRUE(central->notify(airID, GATT::batteryLevel, c.value));
        EXPECT_EQ(device->batteryRaw(), c.level) << c.value.size();
    }

    // Texts are decoded as they stand: invalid bytes replaced, nothing trimmed.
    ScriptedPeripheral odd = ScriptedTrainer::firmware1(airID);
    // The scripted service is addressed by position: entry 0 is the hardware text and entry 1 the
    // serial. Reordering the scripted characteristics would break these edits.
    odd.services[0].characteristics[0].value = CharacteristicValue{'B', 0xFF, ' '};
    odd.services[0].characteristics[1].value = CharacteristicValue{' ', 'S', '1', 0x00};
    recreate();
    connect(odd);
    EXPECT_EQ(device->hardware(), "B\xEF\xBF\xBD ");
    // The explicit length of 4 keeps the trailing zero byte in the expected text; without it the
    // string would end after "S1" and the comparison would fail.
    EXPECT_EQ(device->serial(), std::string(" S1\0", 4));
}

// Runs one table of trainers through the connection and checks which pressure characteristic ends
// up notifying, if any. The failing rows each lack one characteristic that their generation needs.
TEST_F(VentaroDeviceStreamingTest, EachFirmwareGenerationStartsItsOwnStream) {
    // Both helpers take the trainer by value and edit that copy, so every row starts from an
    // unchanged script.
    const auto withoutCharacteristic = [](ScriptedPeripheral trainer, const BluetoothUUID& uuid) {
        for (auto& service : trainer.services)
            std::erase_if(service.characteristics, [&](const auto& c) { return c.uuid == uuid; });
        return trainer;
    };
    const auto withFirmware = [](ScriptedPeripheral trainer, std::string text) {
        trainer.services[0].characteristics[2].value = CharacteristicValue(text.begin(), text.end());
        return trainer;
    };
    struct Case {
        std::string label;
        ScriptedPeripheral trainer;
        Status status;
        std::optional<BluetoothUUID> streams;
    };
    const std::vector<Case> cases = {
        {"firmware 1", ScriptedTrainer::firmware1(airID), Kind::streaming, GATT::pressureMeasurementV1},
        {"no firmware characteristic",
         withoutCharacteristic(ScriptedTrainer::firmware1(airID), GATT::firmwareVersion), Kind::streaming,
         GATT::pressureMeasurementV1},
        {"firmware 3 counts as the first generation", withFirmware(ScriptedTrainer::firmware1(airID), "3.0"),
         Kind::streaming, GATT::pressureMeasurementV1},
        {"firmware 1 without 2A37",
         withoutCharacteristic(ScriptedTrainer::firmware1(airID), GATT::pressureMeasurementV1),
         Status::failed("No pressure characteristic found"), std::nullopt},
        {"firmware 2", ScriptedTrainer::firmware2(airID), Kind::streaming, GATT::pressureRawData},
        {"firmware 2 without AF01",
         withoutCharacteristic(ScriptedTrainer::firmware2(airID), GATT::calibrationData),
         Status::failed("Firmware 2 device without calibration data"), std::nullopt},
        {"firmware 2 without AF02",
         withoutCharacteristic(ScriptedTrainer::firmware2(airID), GATT::pressureRawData),
         Status::failed("Calibration data is missing or too short"), std::nullopt},
    };
    for (const auto& c : cases) {
        recreate();
        connect(c.trainer);
        EXPECT_EQ(device->status(), c.status) << c.label;
        // An empty streams equals neither identifier, so the rows that fail expect both
        // characteristics to stay silent.
        for (const auto& uuid : {GATT::pressureMeasurementV1, GATT::pressureRawData})
            EXPECT_EQ(central->isNotifying(airID, uuid), c.streams == uuid) << c.label;
        EXPECT_EQ(central->linkState(airID), PeripheralState::connected)
            << c.label;  // failures keep the link
    }
}

TEST_F(VentaroDeviceStreamingTest, ARejectedCalibrationFailsWithoutCalibration) {
    ScriptedPeripheral trainer = ScriptedTrainer::firmware2(proID);
    central->addPeripheral(trainer);
    // Eleven bytes are one short of the six 16-bit words. The value has to be replaced between
    // adding the trainer and scanning, which is why this test spells out the steps of connect.
    central->setValue(proID, GATT::calibrationData, CharacteristicValue(11, 0x01));
    powerOn();
    device->scan();
    settle();
    EXPECT_EQ(device->status(), Status::failed("Calibration data is missing or too short"));
    EXPECT_EQ(device->calibration(), std::nullopt);
    EXPECT_FALSE(central->isNotifying(proID, GATT::pressureRawData));
}

// Separates the two times of a reading: received is the moment of arrival, while timestamp is the
// first arrival plus one nominal period per reading. With a 0.05 s period the six timestamps run
// from 0 to 0.25 s, although the packets arrive at 0, then four at 0.4, then one at 0.413 s.
TEST_F(VentaroDeviceStreamingTest, SampleTimesAdvanceByOnePeriodPerReadingEvenInBursts) {
    struct Case {
        bool firmware2;
        double period;
    };
    for (const Case c : {Case{false, 0.02}, Case{true, 0.05}}) {
        recreate();
        readings.clear();
        connect(c.firmware2 ? ScriptedTrainer::firmware2(proID) : ScriptedTrainer::firmware1(airID));
        subscribe();
        const auto send = [&] { return c.firmware2 ? sendRaw(rawPressureFor(1013)) : sendV1(1013); };
        // Moves the clock away from the moment of connection, so the check on the first reading
        // shows that the time base is that reading's arrival and not the start of the stream.
        clock.advance(0.7);
        const Date first = clock.now();
        ASSERT_TRUE(send());
        clock.advance(0.4);  // a gap, then a burst of four in one radio event
        for (int i = 0; i < 4; ++i) send();
        clock.advance(0.013);
        send();

        ASSERT_EQ(readings.size(), 6u);
        for (std::size_t i = 0; i < readings.size(); ++i)
            EXPECT_NEAR(readings[i].timestamp - first, c.period * static_cast<double>(i), 1e-12)
                << c.period << " #" << i;
        EXPECT_EQ(readings[0].received, first);
        EXPECT_EQ(readings[4].received, first + 0.4);
        EXPECT_EQ(readings[5].received, clock.now());
        EXPECT_EQ(device->latest(), readings.back());
    }
}

// Twenty readings span 19 intervals of 0.02 s, and 19 / 0.38 s gives the expected 50 per second.
// Up to the nineteenth reading the rate stays empty and its signal silent.
TEST_F(VentaroDeviceStreamingTest, MeasuredRateAppearsWithTheTwentiethReading) {
    connect(ScriptedTrainer::firmware1(airID));
    const auto changes = count(&VentaroDevice::measuredRateChanged);
    const auto latestWrites = count(&VentaroDevice::latestChanged);
    for (int i = 0; i < 19; ++i) {
        sendV1(1013);
        clock.advance(0.02);
    }
    EXPECT_EQ(device->measuredRate(), std::nullopt);
    EXPECT_EQ(*changes, 0);
    sendV1(1013);
    ASSERT_TRUE(device->measuredRate());
    EXPECT_NEAR(*device->measuredRate(), 50.0, 1e-6);
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(*latestWrites, 20);  // the latest reading notifies on every write
}

TEST_F(VentaroDeviceStreamingTest, TheSubscriberReceivesEveryReadingAndMayLeaveDuringOne) {
    connect(ScriptedTrainer::firmware1(airID));
    int calls = 0;
    device->setOnReading([&](const PressureReading&) {
        // Counts before unsubscribing, since the captured references go away with the stored
        // callback and must not be used after the next line.
        ++calls;
        device->setOnReading({});  // destroys this very callback's stored copy
    });
    sendV1(1000);
    sendV1(1001);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(device->latest()->pressure, 1001.0);  // readings go on without a subscriber
}

// The answer to the read arrives on the same characteristic as the notifications and would
// otherwise look like a sample. The last packet shows that exactly one value was dropped and that
// replacing the subscriber armed no second drop.
TEST_F(VentaroDeviceStreamingTest, ANewSubscriberSendsOneKeepAliveReadWhoseAnswerIsDropped) {
    connect(ScriptedTrainer::firmware2(proID));
    subscribe();
    EXPECT_EQ(requested("read AF02"), 1);
    EXPECT_THAT(readings, IsEmpty());
    EXPECT_EQ(device->latest(), std::nullopt);

    device->setOnReading([this](const PressureReading& reading) { readings.push_back(reading); });
    settle();
    EXPECT_EQ(requested("read AF02"), 1);  // replacing a subscriber sends nothing
    sendRaw(rawPressureFor(1013));
    EXPECT_EQ(readings.size(), 1u);
}

TEST_F(VentaroDeviceStreamingTest, KeepAliveReadsEveryThirtySecondsWhileASubscriberListens) {
    connect(ScriptedTrainer::firmware2(proID));
    clock.advance(95);
    EXPECT_EQ(requested("read AF02"), 0);  // no subscriber: the timer fires and sends nothing

    subscribe();
    ASSERT_EQ(requested("read AF02"), 1);
    clock.advance(90);  // fires at 120, 150, 180 s
    EXPECT_EQ(requested("read AF02"), 4);
    EXPECT_THAT(readings, IsEmpty());  // every answer is dropped

    // Removing the subscriber silences the reads but not the connection: the two timer periods
    // that follow add nothing to the count.
    device->setOnReading({});
    clock.advance(60);
    EXPECT_EQ(requested("read AF02"), 4);

    subscribe();
    device->disconnect();
    // Taken after disconnecting, so requests made by the disconnection itself don't count as
    // keep-alive reads.
    const auto before = central->requests().size();
    clock.advance(120);
    EXPECT_EQ(central->requests().size(), before);  // the timer ends with the connection
}

TEST_F(VentaroDeviceStreamingTest, NoKeepAliveReadWhereTheStreamCannotBeRead) {
    connect(ScriptedTrainer::firmware1(airID));  // 2A37 only notifies
    subscribe();
    clock.advance(120);
    EXPECT_EQ(requested("read 2A37"), 0);
    // This packet gets through, which shows that no drop was armed for a read that was never sent.
    sendV1(1013);
    EXPECT_EQ(readings.size(), 1u);
}

// The drop is armed when the read is sent, and a failure doesn't take it back. The next genuine
// notification is therefore lost, and the one after it comes through.
TEST_F(VentaroDeviceStreamingTest, AFailedKeepAliveReadStillDropsTheNextValue) {
    connect(ScriptedTrainer::firmware2(proID));
    // Holds the read back unanswered, so that the test can fail it by hand.
    central->setAutomatic(Request::read, false);
    subscribe();
    const auto pending = central->pending(Request::read);
    ASSERT_EQ(pending.size(), 1u);
    central->fail(pending[0], BluetoothError{"Read failed"});
    sendRaw(rawPressureFor(1013));
    EXPECT_THAT(readings, IsEmpty());
    sendRaw(rawPressureFor(1013));
    EXPECT_EQ(readings.size(), 1u);
}

TEST_F(VentaroDeviceStreamingTest, LegacyFormulaWithAStoredFactorStreamsAtOnce) {
    useFormula(PressureFormula::ventaroLegacy);
    storeCorrection(0.5);
    connect(ScriptedTrainer::firmware2(proID));
    EXPECT_EQ(device->status(), Kind::streaming);
    EXPECT_EQ(device->pressureCorrection(), 0.5);
    subscribe();
    sendRaw(6000000, 8000000);
    sendRaw(6000000, 8000100);
    // The legacy calculator takes its temperature base from the first sample it sees, so this
    // reference copy must be fed the same samples in the same order as the device.
    auto expected = *PressureCalculator::make(scriptedCalibration, 0.5);
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_DOUBLE_EQ(readings[0].pressure, expected.pressure(6000000, 8000000));
    EXPECT_DOUBLE_EQ(readings[1].pressure, expected.pressure(6000000, 8000100));
}

// The legacy formula without a stored factor, and a trainer lying still while its temperature
// swings slowly; the scripted trainer's calibration is replaced by one whose steadiest drift
// factor is 0.75.
class DriftTest : public VentaroDeviceStreamingTest {
protected:
    static constexpr double trueFactor = 0.75;
    const Words driftCalibration = {40000, 40000, 0, 20000, 30000, 1000};

    DriftTest() { useFormula(PressureFormula::ventaroLegacy); }

    // Replaces the calibration before the scan, because the device reads it while connecting and a
    // later change would not reach this connection.
    void connectLegacyTrainer() {
        central->addPeripheral(ScriptedTrainer::firmware2(proID));
        central->setValue(proID, GATT::calibrationData, calibrationPacket(driftCalibration));
        powerOn();
        device->scan();
        settle();
    }
    // One sample of the swinging temperature, 50 ms after the last.
    void sendDrifting() {
        // Steps through all 500 multiples of 4 from 0 to 1996 before repeating, since 37 and 500
        // share no factor. Multiples of 4 keep 0.75 × dT whole, so the cast loses nothing. With
        // sent = 1, dT is 148 and noise 0, giving pressure 5999889 and temperature 7680148.
        const int dT = 4 * ((sent * 37) % 500);
        // Cycles through -1, 0 and 1, so the estimate has to cope with one raw step of noise
        // either way.
        const int noise = (sent * 7) % 3 - 1;
        ++sent;
        clock.advance(0.05);
        // 7680000 is 30000 × 256, the neutral temperature for driftCalibration. Pressure falls by
        // trueFactor for each step of temperature, which is the relation the measurement has to
        // recover.
        sendRaw(static_cast<std::uint32_t>(6000000 - trueFactor * dT + noise),
                static_cast<std::uint32_t>(7680000 + dT));
    }
    // Feeds samples until the measurement ends; false when it did not within limit samples.
    bool measure(int limit = 19 * 50) {
        for (int i = 0; i < limit; ++i) {
            sendDrifting();
            if (device->status() != Kind::measuringDrift) return true;
        }
        return false;
    }

    // Runs on between measurements, so a repeated one continues the pattern instead of starting it
    // over.
    int sent = 0;
};

TEST_F(DriftTest, WithoutAStoredFactorTheDriftIsMeasuredAndSavedBeforeReadingsFlow) {
    std::vector<Status> statuses;
    // Attached before connecting so that every transition is recorded, including the brief
    // streaming status that precedes the measurement.
    QObject::connect(device.get(), &VentaroDevice::statusChanged, device.get(),
                     [&] { statuses.push_back(device->status()); });
    connectLegacyTrainer();
    EXPECT_THAT(statuses, ElementsAre(Kind::idle, Kind::scanning, Kind::connecting, Kind::connected,
                                      Kind::streaming, Kind::measuringDrift));
    EXPECT_EQ(device->pressureCorrection(), std::nullopt);

    subscribe();
    ASSERT_TRUE(measure());
    EXPECT_EQ(device->status(), Kind::streaming);
    EXPECT_THAT(readings, IsEmpty());
    EXPECT_EQ(device->latest(), std::nullopt);
    ASSERT_TRUE(device->pressureCorrection());
    EXPECT_NEAR(*device->pressureCorrection(), trueFactor, 0.001);
    EXPECT_EQ(corrections.correction(proID), device->pressureCorrection());

    sendDrifting();
    ASSERT_EQ(readings.size(), 1u);
    // Samples used up by the measurement don't advance the reading count: the time base starts at
    // this reading's own arrival.
    EXPECT_EQ(readings[0].timestamp, readings[0].received);  // the first reading handed out
}

TEST_F(DriftTest, TheMeasurementTimesOutOnTheFirstSampleAfterTheLimit) {
    connectLegacyTrainer();
    subscribe();
    // Without a temperature change the estimate never settles.
    clock.advance(120);
    // A sample exactly at the limit still counts as measuring; only one later than 120 s ends it.
    // The two sends, 1 ms apart, pin down that boundary.
    sendRaw(6000000, 7680000);
    EXPECT_EQ(device->status(), Kind::measuringDrift);
    clock.advance(0.001);
    sendRaw(6000000, 7680000);
    EXPECT_EQ(device->status(), Status::failed(VentaroDevice::driftFailedMessage));
    EXPECT_EQ(VentaroDevice::driftFailedMessage,
              std::string("Could not measure the sensor drift. Keep the trainer still and try again."));

    // Nothing to compute with until the drift is measured again.
    sendRaw(6000000, 7680000);
    EXPECT_THAT(readings, IsEmpty());
    EXPECT_EQ(central->linkState(proID), PeripheralState::connected);

    // Recovers on the same link, without reconnecting, and with a new time allowance: the failed
    // attempt had already used up its own.
    device->remeasureDrift();
    EXPECT_EQ(device->status(), Kind::measuringDrift);
    ASSERT_TRUE(measure());
    EXPECT_EQ(device->status(), Kind::streaming);
}

// The time limit is checked when a sample arrives, not by a timer, so even ten silent minutes
// don't end the measurement.
TEST_F(DriftTest, WithoutSamplesTheMeasurementWaits) {
    connectLegacyTrainer();
    clock.advance(600);
    EXPECT_EQ(device->status(), Kind::measuringDrift);
}

TEST_F(DriftTest, RemeasuringUnderTheDatasheetFormulaStoresAFactorButReadingsStayDatasheet) {
    connectLegacyTrainer();
    // Switching to the datasheet formula abandons the measurement in progress, since that formula
    // needs no drift factor.
    device->setFormula(PressureFormula::datasheet);
    EXPECT_EQ(device->status(), Kind::streaming);
    storeCorrection(0.1);
    subscribe();

    // Removes the stored 0.1 before measuring, so an abandoned measurement leaves no factor behind
    // and the old one can't pass for a new result.
    device->remeasureDrift();
    EXPECT_EQ(corrections.correction(proID), std::nullopt);
    EXPECT_EQ(device->status(), Kind::measuringDrift);
    ASSERT_TRUE(measure());
    EXPECT_NEAR(*corrections.correction(proID), trueFactor, 0.001);
    EXPECT_EQ(device->pressureCorrection(), corrections.correction(proID));

    // Leaves only the next sample to check, at a temperature away from the neutral one so that the
    // temperature terms affect the result.
    readings.clear();
    sendRaw(6000000, 7700000);
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].pressure, ms5607Datasheet(6000000, 7700000, driftCalibration)->pressure);
}

TEST_F(VentaroDeviceStreamingTest, ChoosingAFormulaSwitchesAFirmware2TrainerAtOnce) {
    connect(ScriptedTrainer::firmware2(proID));
    ASSERT_EQ(device->formula(), PressureFormula::datasheet);
    const auto formulaChanges = count(&VentaroDevice::formulaChanged);

    device->setFormula(PressureFormula::ventaroLegacy);
    EXPECT_EQ(device->status(), Kind::measuringDrift);
    EXPECT_EQ(defaults.text("pressureFormula"), "ventaroLegacy");

    // Written behind the device's back: the running measurement doesn't notice it, and only the
    // next setFormula looks in the store.
    storeCorrection(0.4);
    device->setFormula(PressureFormula::ventaroLegacy);  // again: now the stored factor is found
    EXPECT_EQ(device->status(), Kind::streaming);
    EXPECT_EQ(device->pressureCorrection(), 0.4);
    // Choosing the formula already in force repeats the lookup but doesn't signal a change, so two
    // calls give one signal.
    EXPECT_EQ(*formulaChanges, 1);

    device->setFormula(PressureFormula::datasheet);
    EXPECT_EQ(device->status(), Kind::streaming);
    EXPECT_EQ(device->pressureCorrection(), std::nullopt);
    EXPECT_EQ(defaults.text("pressureFormula"), "datasheet");
    recreate();
    EXPECT_EQ(device->formula(), PressureFormula::datasheet);
}

TEST_F(VentaroDeviceStreamingTest, FormulaAndDriftOperationsOnAFirmware1TrainerOnlyStoreTheChoice) {
    connect(ScriptedTrainer::firmware1(airID));
    // Saved directly because storeCorrection writes for proID. On a firmware-2 trainer
    // remeasureDrift would delete this factor; here it must survive.
    corrections.save(0.2, airID);
    const auto before = central->requests().size();
    device->setFormula(PressureFormula::ventaroLegacy);
    device->remeasureDrift();
    device->resetBaseline();
    EXPECT_EQ(device->status(), Kind::streaming);
    EXPECT_EQ(device->formula(), PressureFormula::ventaroLegacy);
    EXPECT_EQ(defaults.text("pressureFormula"), "ventaroLegacy");
    EXPECT_EQ(central->requests().size(), before);
    EXPECT_EQ(corrections.correction(airID), 0.2);  // the stored factor is kept
    EXPECT_EQ(device->pressureCorrection(), std::nullopt);
    subscribe();
    sendV1(1013.25);
    EXPECT_DOUBLE_EQ(readings.at(0).pressure, 1013.25);
}

// Compares the samples after the reset with a fresh calculator that never saw the first one. Had
// the base stayed at 8000000 instead of moving to 8000400, the last two pressures would differ
// from it.
TEST_F(VentaroDeviceStreamingTest, ResetBaselineRelatchesTheLegacyTemperatureBase) {
    useFormula(PressureFormula::ventaroLegacy);
    storeCorrection(0.5);
    connect(ScriptedTrainer::firmware2(proID));
    subscribe();
    sendRaw(6000000, 8000000);
    device->resetBaseline();
    sendRaw(6000000, 8000400);
    sendRaw(6000000, 8000800);

    auto fresh = *PressureCalculator::make(scriptedCalibration, 0.5);
    ASSERT_EQ(readings.size(), 3u);
    EXPECT_DOUBLE_EQ(readings[1].pressure, fresh.pressure(6000000, 8000400));
    EXPECT_DOUBLE_EQ(readings[2].pressure, fresh.pressure(6000000, 8000800));
    // No time passes between the packets, so a restarted time base would give a difference of 0
    // rather than one period.
    EXPECT_DOUBLE_EQ(readings[1].timestamp - readings[0].timestamp, 0.05);  // the count goes on
}

TEST_F(VentaroDeviceStreamingTest, ResetBaselineWithoutADriftFactorChangesNothing) {
    connect(ScriptedTrainer::firmware2(proID));  // the datasheet formula
    subscribe();
    sendRaw(6000000, 8000000);
    device->resetBaseline();
    sendRaw(6000000, 8000400);
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[1].pressure, ms5607Datasheet(6000000, 8000400, scriptedCalibration)->pressure);
}

TEST_F(VentaroDeviceStreamingTest, TheProbeKeepsDiagnosticValuesOnlyWhileItRuns) {
    device->startProbe();  // no trainer
    EXPECT_EQ(device->probe(), std::nullopt);

    connect(ScriptedTrainer::firmware2(proID));
    // Marks the end of the log, so that only the requests made by startProbe are compared, in
    // their order.
    const auto before = central->requests().size();
    const auto probeWrites = count(&VentaroDevice::probeChanged);
    device->startProbe();
    EXPECT_EQ(device->probe(), VentaroDevice::Probe{});
    const std::vector<std::string> log = central->requestLog();
    const std::vector<std::string> asked(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
    EXPECT_THAT(asked, ElementsAre("read AF04", "notify on AF03", "notify on AF11"));
    settle();
    ASSERT_TRUE(central->notify(proID, GATT::pressureCalculatedData, {1, 2, 3}));
    ASSERT_TRUE(central->notify(proID, GATT::pressureCalculatedData, {4, 5, 6}));
    ASSERT_TRUE(central->notify(proID, GATT::gyroOrientation, {7, 8, 9, 10, 11, 12}));
    sendRaw(6000000, 8000000);

    VentaroDevice::Probe expected;
    // The answer to the AF04 read, delivered by settle. For the notified values the probe keeps
    // the latest bytes and a count, so the second packet replaces 1, 2, 3 and raises the count to
    // 2.
    expected.af04 = CharacteristicValue{0};
    expected.calculatedPressure = CharacteristicValue{4, 5, 6};
    expected.calculatedPressureCount = 2;
    expected.gyro = CharacteristicValue{7, 8, 9, 10, 11, 12};
    expected.gyroCount = 1;
    expected.raw = VentaroProtocol::RawSample{6000000, 8000000, 0};
    EXPECT_EQ(device->probe(), expected);
    // One write for the empty probe, one for the AF04 answer, two for the calculated pressure, one
    // for the gyro and one for the raw sample.
    EXPECT_EQ(*probeWrites, 6);  // the probe notifies on every write

    // A new probe starts from nothing; an answer that arrives after it stopped is ignored.
    device->startProbe();
    EXPECT_EQ(device->probe(), VentaroDevice::Probe{});
    device->stopProbe();
    EXPECT_EQ(central->requestLog().back(), "notify off AF11");
    EXPECT_FALSE(central->isNotifying(proID, GATT::pressureCalculatedData));
    settle();  // the second AF04 answer
    EXPECT_EQ(device->probe(), std::nullopt);

    device->disconnect();
    *probeWrites = 0;
    device->stopProbe();
    // Stopping writes the empty probe even when none is running and no trainer is connected, so
    // listeners are still notified.
    EXPECT_EQ(*probeWrites, 1);
}

TEST_F(VentaroDeviceStreamingTest, AnEndedConnectionClearsItsStateAndTheNextOneCountsAfresh) {
    connect(ScriptedTrainer::firmware2(proID));
    subscribe();
    // Goes past the twenty readings that the rate needs, so that there is a rate for the lost link
    // to clear.
    for (int i = 0; i < 25; ++i) {
        sendRaw(rawPressureFor(1013));
        clock.advance(0.05);
    }
    device->startProbe();
    ASSERT_TRUE(device->measuredRate());
    central->dropLink(proID, BluetoothError{"The connection has timed out unexpectedly."});
    EXPECT_EQ(device->firmware(), std::nullopt);
    EXPECT_EQ(device->hardware(), std::nullopt);
    EXPECT_EQ(device->serial(), std::nullopt);
    EXPECT_EQ(device->batteryRaw(), std::nullopt);
    EXPECT_EQ(device->calibration(), std::nullopt);
    EXPECT_EQ(device->latest(), std::nullopt);
    EXPECT_EQ(device->measuredRate(), std::nullopt);
    EXPECT_EQ(device->probe(), std::nullopt);
    // Unlike the optional values, the protocol version falls back to "1" when no firmware text is
    // known.
    EXPECT_EQ(device->protocolVersion(), "1");

    readings.clear();
    clock.advance(3);
    device->reconnect(proID);
    settle();
    ASSERT_EQ(device->status(), Kind::streaming);
    const Date start = clock.now();
    // The packet index goes on from 25 here, so the new time base can't depend on the index
    // starting at 0.
    sendRaw(rawPressureFor(1013));
    sendRaw(rawPressureFor(1013));
    ASSERT_EQ(readings.size(), 2u);  // the subscriber stayed
    EXPECT_EQ(readings[0].timestamp, start);
    EXPECT_NEAR(readings[1].timestamp - start, 0.05, 1e-12);
}

// A scripted trainer breathing through a sine wave of ±6 hPa around 1013.25 hPa, four seconds a
// breath, from the scan to the readings, under either formula.
TEST_F(VentaroDeviceStreamingTest, ABreathingWaveComesThroughTheChosenFormula) {
    const auto wave = [](double seconds) {
        return 1013.25 + 6.0 * std::sin(2 * std::numbers::pi * seconds / 4.0);
    };
    for (PressureFormula formula : {PressureFormula::datasheet, PressureFormula::ventaroLegacy}) {
        useFormula(formula);
        // Lets the legacy pass stream at once instead of measuring drift first. Its size doesn't
        // affect the result, because all samples are at the neutral temperature.
        storeCorrection(0.6);
        readings.clear();
        connect(ScriptedTrainer::firmware2(proID));
        ASSERT_EQ(device->status(), Kind::streaming) << rawValue(formula);
        subscribe();
        // Eight seconds of samples, delivered by the radio in pairs every 100 ms.
        for (int i = 0; i < 160; ++i) {
            // Advances before each even sample only, so both samples of a pair share one arrival
            // time while their timestamps still lie 0.05 s apart.
            if (i % 2 == 0) clock.advance(0.1);
            sendRaw(rawPressureFor(wave(0.05 * i)));
        }
        ASSERT_EQ(readings.size(), 160u) << rawValue(formula);
        const Date start = readings.front().received;
        for (std::size_t i = 0; i < readings.size(); ++i) {
            const double t = readings[i].timestamp - start;
            EXPECT_NEAR(t, 0.05 * static_cast<double>(i), 1e-9) << i;
            // The tolerance covers the rounding of the raw value, about 0.00022 hPa, plus the
            // legacy formula's constant 0.00013 hPa.
            EXPECT_NEAR(readings[i].pressure, wave(t), 0.001) << rawValue(formula) << " #" << i;
        }
        // Arrival in pairs makes the rate come out slightly high, 99 / 4.9 = 20.2, hence the wide
        // tolerance around 20.
        EXPECT_NEAR(*device->measuredRate(), 20.0, 0.3);  // pairs: 99 readings over 4.9 s
    }
}

}  // namespace
}  // namespace ventaro
