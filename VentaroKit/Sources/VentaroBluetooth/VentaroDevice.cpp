#include "VentaroBluetooth/VentaroDevice.h"

#include <utility>

#include "VentaroBluetooth/RestoredConnection.h"
#include "VentaroCore/VentaroProtocol.h"

namespace ventaro {
namespace {

constexpr const char* formulaKey = "pressureFormula";

// Only the exact stored text of the legacy formula selects it.
PressureFormula storedFormula(const Defaults& defaults) {
    const auto text = defaults.text(formulaKey);
    return text && *text == rawValue(PressureFormula::ventaroLegacy) ? PressureFormula::ventaroLegacy
                                                                     : PressureFormula::datasheet;
}

}  // namespace

VentaroDevice::VentaroDevice(std::unique_ptr<BluetoothCentral> central, PressureCorrectionStore& corrections,
                             Defaults& defaults, Clock& clock, QObject* parent)
    : QObject(parent),
      central_(std::move(central)),
      corrections_(corrections),
      defaults_(defaults),
      clock_(clock),
      formula_(storedFormula(defaults)) {
    central_->setDelegate(this);
}

VentaroDevice::~VentaroDevice() {
    central_->setDelegate(nullptr);
}

// Operations

void VentaroDevice::scan() {
    if (!isPoweredOn() || status_.isBusy()) return;
    setStatus(Status::Kind::scanning);
    central_->scan({});
}

void VentaroDevice::reconnect(const QUuid& identifier, const std::optional<std::string>& name) {
    if (!isPoweredOn() || status_.isBusy()) return;
    const auto known = central_->knownPeripheral(identifier);
    if (!known) {
        reconnectTarget_ = identifier;
        if (status_.kind != Status::Kind::scanning) scan();
        return;
    }
    central_->stopScan();
    reconnectTarget_.reset();
    connectTo(known->identifier, name ? name : known->name);
}

void VentaroDevice::disconnect() {
    reconnectTarget_.reset();
    central_->stopScan();
    if (peripheral_) central_->cancelConnection(*peripheral_);
    reset();
    setStatus(isPoweredOn() ? Status::Kind::idle : Status::Kind::bluetoothOff);
}

// Central callbacks

void VentaroDevice::centralStateChanged(CentralState state) {
    if (state == CentralState::poweredOn && restoredPeripheral_) {
        const BluetoothPeripheral restored = *std::exchange(restoredPeripheral_, std::nullopt);
        takeBack(restored);
        return;
    }
    // The fields of a connection stay as they are: the trainer stays on show while Bluetooth is off.
    if (state == CentralState::unauthorized) {
        setStatus(Status::failed(accessDeniedMessage));
    } else {
        setStatus(state == CentralState::poweredOn ? Status::Kind::idle : Status::Kind::bluetoothOff);
    }
}

void VentaroDevice::centralWillRestore(const std::vector<BluetoothPeripheral>& peripherals) {
    std::vector<RestoredConnection::Candidate> candidates;
    for (const BluetoothPeripheral& peripheral : peripherals)
        candidates.push_back({peripheral.name, peripheral.state});
    if (const auto chosen = RestoredConnection::pick(candidates)) restoredPeripheral_ = peripherals[*chosen];
}

void VentaroDevice::peripheralDiscovered(const BluetoothPeripheral& peripheral,
                                         const Advertisement& advertisement) {
    // A central may deliver reports it queued before the scan stopped: the first trainer chosen,
    // or the user's disconnect, ends the scan for good.
    if (status_.kind != Status::Kind::scanning) return;
    const std::optional<std::string> name =
        advertisement.localName ? advertisement.localName : peripheral.name;
    if (!VentaroProtocol::isVentaro(name)) return;
    if (reconnectTarget_ && *reconnectTarget_ != peripheral.identifier) return;
    reconnectTarget_.reset();
    central_->stopScan();
    connectTo(peripheral.identifier, name);
}

void VentaroDevice::peripheralConnected(const QUuid& peripheral) {
    if (!isKept(peripheral)) return;
    setStatus(Status::Kind::connected);
    central_->discoverServices(peripheral, {});
}

void VentaroDevice::peripheralFailedToConnect(const QUuid& peripheral,
                                              const std::optional<BluetoothError>& error) {
    if (!isKept(peripheral)) return;
    reset();
    setStatus(Status::failed(error ? error->description : connectionFailedMessage));
}

void VentaroDevice::peripheralDisconnected(const QUuid& peripheral,
                                           const std::optional<BluetoothError>& error) {
    if (!isKept(peripheral)) return;
    reset();
    setStatus(error ? Status::failed(error->description) : Status(Status::Kind::idle));
}

void VentaroDevice::servicesDiscovered(const QUuid& peripheral, const std::vector<BluetoothUUID>& services,
                                       const std::optional<BluetoothError>&) {
    if (!isKept(peripheral)) return;
    pendingServices_ = static_cast<int>(services.size());
    for (const BluetoothUUID& service : services) central_->discoverCharacteristics(peripheral, service, {});
}

void VentaroDevice::characteristicsDiscovered(const QUuid& peripheral, const BluetoothUUID&,
                                              const std::vector<GattCharacteristic>& characteristics,
                                              const std::optional<BluetoothError>&) {
    if (!isKept(peripheral)) return;
    for (const GattCharacteristic& characteristic : characteristics) {
        characteristics_[characteristic.uuid] = characteristic;
        gattTable_.push_back(GATTEntry::from(characteristic));
        emit gattTableChanged();
    }
    if (--pendingServices_ == 0) readInfo();
}

// Connection bookkeeping

void VentaroDevice::adopt(const QUuid& peripheral, const std::optional<std::string>& name) {
    // What an earlier connection left (Bluetooth switched off under it, or a failure with the link
    // still open) would otherwise keep the new one from streaming.
    if (peripheral_ && *peripheral_ != peripheral) central_->cancelConnection(*peripheral_);
    reset();
    peripheral_ = peripheral;
    setDeviceName(name);
    setDeviceID(peripheral);
}

void VentaroDevice::connectTo(const QUuid& peripheral, const std::optional<std::string>& name) {
    adopt(peripheral, name);
    setStatus(Status::Kind::connecting);
    central_->connect(peripheral);
}

void VentaroDevice::takeBack(const BluetoothPeripheral& peripheral) {
    adopt(peripheral.identifier, peripheral.name);
    switch (peripheral.state) {
        case PeripheralState::connecting:
            setStatus(Status::Kind::connecting);
            break;
        case PeripheralState::connected:
            setStatus(Status::Kind::connected);
            central_->discoverServices(peripheral.identifier, {});
            break;
        default:
            setStatus(Status::Kind::connecting);
            central_->connect(peripheral.identifier);
            break;
    }
}

void VentaroDevice::reset() {
    keepAlive_.cancel();
    dropNextReading_ = false;
    peripheral_.reset();
    characteristics_.clear();
    calculator_.reset();
    streamingCharacteristic_.reset();
    setDeviceName(std::nullopt);
    setDeviceID(std::nullopt);
    setFirmware(std::nullopt);
    setHardware(std::nullopt);
    setSerial(std::nullopt);
    setBatteryRaw(std::nullopt);
    setCalibration(std::nullopt);
    gattTable_.clear();
    emit gattTableChanged();
    setProbe(std::nullopt);
    const bool hadRate = measuredRate().has_value();
    timeline_ = ReadingTimeline{};
    if (hadRate) emit measuredRateChanged();
    setPressureCorrection(std::nullopt);
    drift_.reset();
    latest_.reset();
    emit latestChanged();
}

// Single-value observable fields notify only when they change; the table notifies on every write.

void VentaroDevice::setStatus(Status status) {
    if (status_ == status) return;
    status_ = std::move(status);
    emit statusChanged();
}

void VentaroDevice::setDeviceName(std::optional<std::string> name) {
    if (deviceName_ == name) return;
    deviceName_ = std::move(name);
    emit deviceNameChanged();
}

void VentaroDevice::setDeviceID(std::optional<QUuid> identifier) {
    if (deviceID_ == identifier) return;
    deviceID_ = identifier;
    emit deviceIDChanged();
}

}  // namespace ventaro
