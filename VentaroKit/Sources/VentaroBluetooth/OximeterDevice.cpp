/*
 * Runs the connection as a chain in which each callback issues the next request: connectTo, then
 * the service search, the characteristic search and the subscription, after which packets flow
 * through handle into the waveform or the readings. Callbacks about a peripheral first ask link_
 * whether it is the kept one, so releasing the link is enough to silence late callbacks of an old
 * connection. status_ decides whether a scan or an automatic reconnection may start, and
 * pausedByUser_ and rejected_ decide what follows a disconnect.
 */
#include "VentaroBluetooth/OximeterDevice.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "VentaroCore/JumperOximeter.h"
#include "VentaroPlatform/AssignIfChanged.h"

namespace ventaro {
namespace {

constexpr const char* autoConnectKey = "oximeterAutoConnect";
constexpr const char* idKey = "oximeterID";
constexpr const char* nameKey = "oximeterName";

constexpr BluetoothUUID oximeterService = *BluetoothUUID::fromString(JumperOximeter::serviceUUID);
constexpr BluetoothUUID dataCharacteristic = *BluetoothUUID::fromString(JumperOximeter::notifyUUID);

// Absent when nothing is stored or the text does not parse: QUuid turns malformed text into the
// null identifier, which is treated as no oximeter at all.
std::optional<QUuid> storedID(const Defaults& defaults) {
    const auto text = defaults.text(idKey);
    if (!text) return std::nullopt;
    const QUuid identifier = QUuid::fromString(QString::fromStdString(*text));
    if (identifier.isNull()) return std::nullopt;
    return identifier;
}

// Upper case without braces is the stored form. Reading it back with QUuid accepts lower case too.
std::string uuidText(const QUuid& identifier) {
    return identifier.toString(QUuid::WithoutBraces).toUpper().toStdString();
}

}  // namespace

// link_ is the first member, so it receives *this before the other members exist; the central must
// not call back until construction is over. A stored value that is absent or not a boolean counts
// as on.
OximeterDevice::OximeterDevice(std::unique_ptr<BluetoothCentral> central, Defaults& defaults, Clock& clock,
                               QObject* parent)
    : QObject(parent),
      link_(std::move(central), *this),
      defaults_(defaults),
      clock_(clock),
      autoConnect_(defaults.boolean(autoConnectKey).value_or(true)) {}

// Operations

void OximeterDevice::scan() {
    // A failed status is not busy, so the user can scan again after a failure.
    if (!link_.isPoweredOn() || status_.isBusy()) return;
    pausedByUser_ = false;
    setStatus(Status::Kind::scanning);
    link_.central().scan({oximeterService});
}

void OximeterDevice::disconnect() {
    pausedByUser_ = true;
    link_.central().stopScan();
    // Cancelling comes before reset, which releases the kept peripheral. Once it is released, the
    // disconnect callback that follows is ignored and cannot change the status set below.
    link_.cancel();
    reset();
    setStatus(link_.isPoweredOn() ? Status::Kind::idle : Status::Kind::bluetoothOff);
}

void OximeterDevice::forget() {
    // Disconnecting first means that a late connect callback is no longer for the kept peripheral
    // and cannot store the identifier again after its removal.
    disconnect();
    defaults_.tryRemove(idKey);
    defaults_.tryRemove(nameKey);
}

std::optional<std::string> OximeterDevice::lastName() const {
    return defaults_.text(nameKey);
}

std::optional<std::string> OximeterDevice::setAutoConnect(bool on) {
    // A choice that a restart would lose is not taken: what is in use is what the switch shows.
    if (auto failure = defaults_.failureToSet(autoConnectKey, on)) return failure;
    assignIfChanged(autoConnect_, on, this, &OximeterDevice::autoConnectChanged);
    // Runs even when the switch was already on, so setting it again is another attempt to
    // reconnect.
    if (on) connectToLast();
    return std::nullopt;
}

void OximeterDevice::connectToLast() {
    if (!link_.isPoweredOn() || status_.isBusy() || pausedByUser_ || !autoConnect_) return;
    const auto identifier = storedID(defaults_);
    if (!identifier) return;
    // An identifier the central does not know leaves the status as it is.
    if (const auto known = link_.central().knownPeripheral(*identifier)) connectTo(*known);
}

void OximeterDevice::connectTo(const BluetoothPeripheral& peripheral) {
    link_.central().stopScan();
    // The peripheral has to be kept before connect is requested, or its callbacks would be ignored
    // as foreign.
    link_.keep(peripheral.identifier);
    // A rejection left over from an earlier device would otherwise swallow the next disconnect of
    // this one.
    rejected_ = false;
    setDeviceName(peripheral.name.value_or(std::string(JumperOximeter::advertisedName)));
    setDeviceID(peripheral.identifier);
    setStatus(Status::Kind::connecting);
    link_.central().connect(peripheral.identifier);
}

// Central callbacks

void OximeterDevice::centralStateChanged(CentralState state) {
    // Every state but poweredOn, unauthorized included, is shown as Bluetooth off and ends the
    // connection.
    if (state != CentralState::poweredOn) {
        reset();
        setStatus(Status::Kind::bluetoothOff);
        return;
    }
    // A restored peripheral goes first and skips the checks of connectToLast, so neither the
    // auto-connect switch nor a stored identifier matters for it.
    if (const auto restored = link_.takeRestored()) {
        connectTo(*restored);
        return;
    }
    setStatus(Status::Kind::idle);
    connectToLast();
}

void OximeterDevice::centralWillRestore(const std::vector<BluetoothPeripheral>& peripherals) {
    if (!peripherals.empty()) link_.holdRestored(peripherals.front());
}

void OximeterDevice::scanFailed(const BluetoothError& error) {
    if (status_.kind == Status::Kind::scanning) setStatus(Status::failed(error.description));
}

void OximeterDevice::peripheralDiscovered(const BluetoothPeripheral& peripheral, const Advertisement&) {
    // The first one seen wins: connectTo changes the status at once, so later discoveries fail
    // this test.
    if (status_.kind == Status::Kind::scanning) connectTo(peripheral);
}

void OximeterDevice::peripheralConnected(const QUuid& peripheral) {
    if (!link_.isKept(peripheral)) return;
    // Settings that cannot be written only cost the reconnection at the next start.
    defaults_.trySet(idKey, uuidText(peripheral));
    if (deviceName_) {
        defaults_.trySet(nameKey, *deviceName_);
    } else {
        // Keeps a former oximeter's name from standing beside the new identifier.
        defaults_.tryRemove(nameKey);
    }
    link_.central().discoverServices(peripheral, {oximeterService});
}

void OximeterDevice::peripheralFailedToConnect(const QUuid& peripheral,
                                               const std::optional<BluetoothError>& error) {
    if (!link_.isKept(peripheral)) return;
    reset();
    setStatus(Status::failed(error ? error->description : connectFailedMessage));
}

void OximeterDevice::peripheralDisconnected(const QUuid& peripheral, const std::optional<BluetoothError>&) {
    if (!link_.isKept(peripheral)) return;
    reset();
    // The wrong device was let go on purpose: reconnecting to it would fail the same way, forever.
    if (std::exchange(rejected_, false)) return;
    if (!pausedByUser_ && autoConnect_) {
        // reset has just released the peripheral, so it is kept again before the new request. The
        // status stays waiting until the data characteristic is found.
        link_.keep(peripheral);
        setStatus(Status::Kind::waiting);
        link_.central().connect(peripheral);
    } else {
        setStatus(Status::Kind::idle);
    }
}

void OximeterDevice::servicesDiscovered(const QUuid& peripheral, const std::vector<BluetoothUUID>& services,
                                        const std::optional<BluetoothError>&) {
    if (!link_.isKept(peripheral)) return;
    if (std::ranges::find(services, oximeterService) != services.end()) {
        link_.central().discoverCharacteristics(peripheral, oximeterService, {dataCharacteristic});
        return;
    }
    setStatus(Status::failed(notAnOximeterMessage));
    // Set before cancelling, so that the flag is in place however soon the disconnect arrives.
    rejected_ = true;
    link_.central().cancelConnection(peripheral);
}

void OximeterDevice::characteristicsDiscovered(const QUuid& peripheral, const BluetoothUUID&,
                                               const std::vector<GATTCharacteristic>& characteristics,
                                               const std::optional<BluetoothError>&) {
    if (!link_.isKept(peripheral)) return;
    const auto data = std::ranges::find(characteristics, dataCharacteristic, &GATTCharacteristic::uuid);
    if (data == characteristics.end()) {
        // The link stays up and kept here; only the status tells of the failure.
        setStatus(Status::failed(noDataMessage));
        return;
    }
    link_.central().setNotifyValue(peripheral, *data, true);
    setStatus(Status::Kind::connected);
}

void OximeterDevice::valueUpdated(const QUuid& peripheral, const GATTCharacteristic& characteristic,
                                  const std::optional<CharacteristicValue>& value,
                                  const std::optional<BluetoothError>&) {
    if (!link_.isKept(peripheral) || characteristic.uuid != dataCharacteristic || !value) return;
    handle(*value);
}

// Packets

void OximeterDevice::handle(const CharacteristicValue& value) {
    const auto packet = JumperOximeter::parse(value);
    if (!packet) return;
    if (const auto* wave = std::get_if<JumperOximeter::Waveform>(&*packet)) {
        appendWaveform(wave->samples);
    } else {
        // Anything that is not a waveform must be a reading, since std::get throws otherwise; a
        // new packet type needs its own branch.
        appendReading(std::get<OximeterReading>(*packet));
    }
}

void OximeterDevice::appendWaveform(const std::vector<std::uint8_t>& samples) {
    waveform_.insert(waveform_.end(), samples.begin(), samples.end());
    // With 150 samples held and 100 arriving, the 50 oldest are erased. A single packet longer
    // than the limit is cut the same way.
    if (waveform_.size() > waveformLength)
        waveform_.erase(waveform_.begin(), waveform_.end() - static_cast<std::ptrdiff_t>(waveformLength));
    emit waveformChanged();
}

void OximeterDevice::appendReading(const OximeterReading& reading) {
    // Taken once, so that the reading date, the history entry and the subscriber get the same
    // time.
    const Date now = clock_.now();
    assignIfChanged(reading_, reading, this, &OximeterDevice::readingChanged);
    assignIfChanged(readingDate_, now, this, &OximeterDevice::readingDateChanged);
    history_.push_back({now, reading});
    const Date oldest = now - historySeconds;
    // Relies on the entries being in time order. At 120.25 seconds the cut-off is 0.25: an entry
    // from 0 goes and one from 0.5 stays. The search stops at the new entry at the latest, so the
    // history is not left empty.
    history_.erase(history_.begin(), std::ranges::find_if(history_, [oldest](const LiveReading& entry) {
                       return entry.date >= oldest;
                   }));
    emit historyChanged();
    // Readings without a pulse are shown but not handed on: the sessions record pulse traces.
    if (reading.hasPulse() && onReading_) {
        const ReadingCallback subscriber = onReading_;  // the subscriber may replace itself
        subscriber(reading, now);
    }
}

// The name, identifier and reading date are left alone, so the screen can still name an oximeter
// that is being waited for.
void OximeterDevice::reset() {
    link_.release();
    assignIfChanged(reading_, std::nullopt, this, &OximeterDevice::readingChanged);
    waveform_.clear();
    emit waveformChanged();
    history_.clear();
    emit historyChanged();
}

// Single-value observable fields notify only when they change; the lists notify on every write.

void OximeterDevice::setStatus(Status status) {
    assignIfChanged(status_, std::move(status), this, &OximeterDevice::statusChanged);
}

void OximeterDevice::setDeviceName(std::optional<std::string> name) {
    assignIfChanged(deviceName_, std::move(name), this, &OximeterDevice::deviceNameChanged);
}

void OximeterDevice::setDeviceID(std::optional<QUuid> identifier) {
    assignIfChanged(deviceID_, identifier, this, &OximeterDevice::deviceIDChanged);
}

}  // namespace ventaro
