/*
 * Drives a trainer from scan to discovered characteristics as a chain of central callbacks, each
 * starting the next request. A discovered, known or restored peripheral goes through adopt, which
 * clears the earlier connection before keeping the new one. Connection callbacks for a peripheral
 * that is not kept are dropped, so late reports cannot disturb the current trainer. When the last
 * service has answered, the listener takes over, and from then on values flow to it.
 */
#include "VentaroBluetooth/VentaroDeviceLink.h"

#include <utility>

#include "VentaroBluetooth/RestoredConnection.h"
#include "VentaroCore/VentaroProtocol.h"
#include "VentaroPlatform/AssignIfChanged.h"

namespace ventaro {

// The central link receives this object as its delegate, so central events arrive in the private
// overrides below.
VentaroDeviceLink::VentaroDeviceLink(std::unique_ptr<BluetoothCentral> central, QObject* parent)
    : QObject(parent), link_(std::move(central), *this) {}

// Operations

void VentaroDeviceLink::scan() {
    // Without an adapter the central looks for one again: one plugged in after the start is found.
    if (link_.centralState() == CentralState::unsupported) {
        link_.central().scan({});
        return;
    }
    if (!link_.isPoweredOn() || status_.isBusy()) return;
    // The status is set before the scan starts because peripheralDiscovered ignores reports in any
    // other status. Which devices count as trainers is decided there, by name.
    setStatus(Status::Kind::scanning);
    link_.central().scan({});
}

void VentaroDeviceLink::reconnect(const QUuid& identifier, const std::optional<std::string>& name) {
    if (!link_.isPoweredOn() || status_.isBusy()) return;
    const auto known = link_.central().knownPeripheral(identifier);
    if (!known) {
        // The target is stored before scanning, so even the first report is checked against it.
        reconnectTarget_ = identifier;
        if (status_.kind != Status::Kind::scanning) scan();
        return;
    }
    link_.central().stopScan();
    reconnectTarget_.reset();
    // The caller's name wins over the one the system remembers.
    connectTo(known->identifier, name ? name : known->name);
}

void VentaroDeviceLink::disconnect() {
    reconnectTarget_.reset();
    link_.central().stopScan();
    // Cancel has to come before reset, which releases the kept peripheral. The status comes last,
    // since reset leaves it alone.
    link_.cancel();
    reset();
    setStatus(link_.isPoweredOn() ? Status::Kind::idle : Status::Kind::bluetoothOff);
}

// Requests about the kept trainer

const GATTCharacteristic* VentaroDeviceLink::characteristic(const BluetoothUUID& uuid) const {
    // The pointer refers into the map, so it must not be kept past the end of the connection, when
    // reset clears the map.
    const auto found = characteristics_.find(uuid);
    return found == characteristics_.end() ? nullptr : &found->second;
}

void VentaroDeviceLink::read(const GATTCharacteristic& characteristic) {
    if (const auto& peripheral = link_.peripheral()) link_.central().readValue(*peripheral, characteristic);
}

void VentaroDeviceLink::subscribe(const GATTCharacteristic& characteristic, bool enabled) {
    if (const auto& peripheral = link_.peripheral())
        link_.central().setNotifyValue(*peripheral, characteristic, enabled);
}

// Central callbacks

void VentaroDeviceLink::centralStateChanged(CentralState state) {
    // Stored before the status changes, so a statusChanged handler that asks for centralState sees
    // the new value.
    centralState_ = state;
    if (state == CentralState::poweredOn) {
        // A restored peripheral waits here until the radio is on. takeBack sets its own status, so
        // the idle below must be skipped.
        if (const auto restored = link_.takeRestored()) {
            takeBack(*restored);
            return;
        }
    }
    // The fields of a connection stay as they are: the trainer stays on show while Bluetooth is off.
    if (state == CentralState::unauthorized) {
        setStatus(Status::failed(accessDeniedMessage));
    } else {
        setStatus(state == CentralState::poweredOn ? Status::Kind::idle : Status::Kind::bluetoothOff);
    }
}

void VentaroDeviceLink::centralWillRestore(const std::vector<BluetoothPeripheral>& peripherals) {
    std::vector<RestoredConnection::Candidate> candidates;
    for (const BluetoothPeripheral& peripheral : peripherals)
        candidates.push_back({peripheral.name, peripheral.state});
    // The candidates are in the same order as the peripherals, so the chosen index fits both
    // lists. The peripheral is only held for now; centralStateChanged takes it back.
    if (const auto chosen = RestoredConnection::pick(candidates)) link_.holdRestored(peripherals[*chosen]);
}

void VentaroDeviceLink::peripheralDiscovered(const BluetoothPeripheral& peripheral,
                                             const Advertisement& advertisement) {
    // A central may deliver reports it queued before the scan stopped: the first trainer chosen,
    // or the user's disconnect, ends the scan for good.
    if (status_.kind != Status::Kind::scanning) return;
    // The name in the advertisement goes before the one the peripheral carries.
    const std::optional<std::string> name =
        advertisement.localName ? advertisement.localName : peripheral.name;
    if (!VentaroProtocol::isVentaro(name)) return;
    // With a target set, other trainers are passed over and the scan goes on; without one, the
    // first trainer found is taken.
    if (reconnectTarget_ && *reconnectTarget_ != peripheral.identifier) return;
    reconnectTarget_.reset();
    link_.central().stopScan();
    connectTo(peripheral.identifier, name);
}

// The status would otherwise say it looks for the trainer for ever; a failure offers Connect again.
void VentaroDeviceLink::scanFailed(const BluetoothError& error) {
    // A scan error reported in any other status must not replace that status, for instance that of
    // a connection under way.
    if (status_.kind != Status::Kind::scanning) return;
    reconnectTarget_.reset();
    setStatus(Status::failed(error.description));
}

void VentaroDeviceLink::peripheralConnected(const QUuid& peripheral) {
    if (!link_.isKept(peripheral)) return;
    // Connected means only that the link is up; streaming comes later, after discovery.
    setStatus(Status::Kind::connected);
    link_.central().discoverServices(peripheral, {});
}

void VentaroDeviceLink::peripheralFailedToConnect(const QUuid& peripheral,
                                                  const std::optional<BluetoothError>& error) {
    if (!link_.isKept(peripheral)) return;
    // reset clears the name and identifier but not the status, so the failure set afterwards stays
    // on show.
    reset();
    setStatus(Status::failed(error ? error->description : connectionFailedMessage));
}

void VentaroDeviceLink::peripheralDisconnected(const QUuid& peripheral,
                                               const std::optional<BluetoothError>& error) {
    if (!link_.isKept(peripheral)) return;
    reset();
    // An end without an error counts as intended and leads to idle; with one, its description is
    // shown.
    setStatus(error ? Status::failed(error->description) : Status(Status::Kind::idle));
}

void VentaroDeviceLink::servicesDiscovered(const QUuid& peripheral,
                                           const std::vector<BluetoothUUID>& services,
                                           const std::optional<BluetoothError>&) {
    if (!link_.isKept(peripheral)) return;
    // The count is set before the requests go out, so an answer that comes at once already finds
    // it. With three services it runs 3, 2, 1, 0.
    pendingServices_ = static_cast<int>(services.size());
    for (const BluetoothUUID& service : services)
        link_.central().discoverCharacteristics(peripheral, service, {});
}

void VentaroDeviceLink::characteristicsDiscovered(const QUuid& peripheral, const BluetoothUUID&,
                                                  const std::vector<GATTCharacteristic>& characteristics,
                                                  const std::optional<BluetoothError>&) {
    if (!link_.isKept(peripheral)) return;
    for (const GATTCharacteristic& characteristic : characteristics) {
        // The map keeps one entry per identifier: if two services carry the same one, the later
        // replaces the earlier here, while the table lists both.
        characteristics_[characteristic.uuid] = characteristic;
        gattTable_.push_back(GATTEntry::from(characteristic));
        emit gattTableChanged();
    }
    // An answer with an error is counted too, otherwise one failing service would keep the
    // listener from ever being told.
    if (--pendingServices_ == 0 && listener_) listener_->trainerDiscovered();
}

void VentaroDeviceLink::valueUpdated(const QUuid& peripheral, const GATTCharacteristic& characteristic,
                                     const std::optional<CharacteristicValue>& value,
                                     const std::optional<BluetoothError>& error) {
    // A failed or empty update is dropped here, so the listener can rely on having a value.
    if (!link_.isKept(peripheral) || error || !value || !listener_) return;
    listener_->valueArrived(characteristic, *value);
}

// Connection bookkeeping

void VentaroDeviceLink::adopt(const QUuid& peripheral, const std::optional<std::string>& name) {
    // What an earlier connection left (Bluetooth switched off under it, or a failure with the link
    // still open) would otherwise keep the new one from streaming.
    if (!link_.isKept(peripheral)) link_.cancel();
    // reset releases whatever is kept, so it must run before keep. It also clears the old name and
    // identifier before the new ones are set.
    reset();
    link_.keep(peripheral);
    setDeviceName(name);
    setDeviceID(peripheral);
}

void VentaroDeviceLink::connectTo(const QUuid& peripheral, const std::optional<std::string>& name) {
    adopt(peripheral, name);
    // Set before the request, so that a central answering at once is not overwritten with
    // connecting.
    setStatus(Status::Kind::connecting);
    link_.central().connect(peripheral);
}

// Joins the connection at the point the system had reached, and asks only for the steps still
// open.
void VentaroDeviceLink::takeBack(const BluetoothPeripheral& peripheral) {
    adopt(peripheral.identifier, peripheral.name);
    switch (peripheral.state) {
        case PeripheralState::connecting:
            // The system's own attempt is still running, so no second connect is sent;
            // peripheralConnected carries on from here.
            setStatus(Status::Kind::connecting);
            break;
        case PeripheralState::connected:
            setStatus(Status::Kind::connected);
            link_.central().discoverServices(peripheral.identifier, {});
            break;
        default:
            // Any other state means the connection is no longer there, so it is requested anew.
            setStatus(Status::Kind::connecting);
            link_.central().connect(peripheral.identifier);
            break;
    }
}

void VentaroDeviceLink::reset() {
    // The listener hears of the end first, while the characteristics and the trainer's identity
    // are still in place.
    if (listener_) listener_->connectionCleared();
    link_.release();
    characteristics_.clear();
    setDeviceName(std::nullopt);
    setDeviceID(std::nullopt);
    gattTable_.clear();
    emit gattTableChanged();
}

// Single-value observable fields notify only when they change; the table notifies on every write.

void VentaroDeviceLink::setStatus(Status status) {
    // The calibration reports through this setter too, so streaming and measuringDrift share one
    // field with the link's own states.
    assignIfChanged(status_, std::move(status), this, &VentaroDeviceLink::statusChanged);
}

void VentaroDeviceLink::setDeviceName(std::optional<std::string> name) {
    assignIfChanged(deviceName_, std::move(name), this, &VentaroDeviceLink::deviceNameChanged);
}

void VentaroDeviceLink::setDeviceID(std::optional<QUuid> identifier) {
    assignIfChanged(deviceID_, identifier, this, &VentaroDeviceLink::deviceIDChanged);
}

}  // namespace ventaro
