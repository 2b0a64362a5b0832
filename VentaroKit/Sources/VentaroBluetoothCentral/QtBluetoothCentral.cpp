/*
 * Drives Qt's adapter, discovery agent and per-peripheral links, and turns their signals into
 * queued calls on one delegate. Sightings go through deviceSeen, which filters them, stores them
 * in known_ and reports them. A connect needs that known_ entry to build a link, and the later
 * GATT requests go to the link or are dropped when there is none. lookForAdapter creates adapter
 * and agent together; setState makes every later change of state and ends the scan and the links
 * when Bluetooth stops being usable.
 */
#include "VentaroBluetoothCentral/QtBluetoothCentral.h"

#include <algorithm>
#include <utility>

#include "VentaroBluetoothCentral/PeripheralAddress.h"
#include "VentaroBluetoothCentral/QtBluetoothConversion.h"

namespace ventaro {

QtBluetoothCentral::QtBluetoothCentral() { lookForAdapter(); }

// An adapter plugged in after the start is found here too: the scan of an app without one calls
// again. The search works through the adapter that exists when it is made.
void QtBluetoothCentral::lookForAdapter() {
    // Both pointers are null on the first call, from the constructor. On later calls this cuts off
    // the old objects before the assignments below destroy them.
    if (adapter_) QObject::disconnect(adapter_.get(), nullptr, &context_, nullptr);
    if (agent_) QObject::disconnect(agent_.get(), nullptr, &context_, nullptr);
    adapter_ = std::make_unique<QBluetoothLocalDevice>();
    agent_ = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
    const bool present = adapter_->isValid();
    QObject::connect(adapter_.get(), &QBluetoothLocalDevice::hostModeStateChanged, &context_,
                     [this](QBluetoothLocalDevice::HostMode mode) { setState(centralState(true, mode)); });
    QObject::connect(agent_.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, &context_,
                     [this](const QBluetoothDeviceInfo& device) { deviceSeen(device); });
    // Advertised services may come with a later update of a device already seen.
    QObject::connect(agent_.get(), &QBluetoothDeviceDiscoveryAgent::deviceUpdated, &context_,
                     [this](const QBluetoothDeviceInfo& device) { deviceSeen(device); });
    QObject::connect(agent_.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, &context_,
                     [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                         // Permission and power errors become a change of state, which also ends
                         // the links. Other errors leave the state alone and are reported as a
                         // failed scan.
                         if (error == QBluetoothDeviceDiscoveryAgent::MissingPermissionsError) {
                             setState(CentralState::unauthorized);
                         } else if (error == QBluetoothDeviceDiscoveryAgent::PoweredOffError) {
                             setState(CentralState::poweredOff);
                         } else {
                             agent_->stop();
                             // The text is copied now because the report runs later, when the
                             // agent may have been replaced.
                             report([message = agent_->errorString().toStdString()](BluetoothCentralDelegate& d) {
                                 d.scanFailed(BluetoothError{message});
                             });
                         }
                     });
    // This comes last because setState may stop the agent, which has to exist by then. Without an
    // adapter the mode passed here has no effect, since centralState tests presence first.
    setState(centralState(present, present ? adapter_->hostMode() : QBluetoothLocalDevice::HostPoweredOff));
}

QtBluetoothCentral::~QtBluetoothCentral() {
    // Signals are cut first, so that stopping the agent below cannot call back into an object
    // being torn down.
    QObject::disconnect(adapter_.get(), nullptr, &context_, nullptr);
    QObject::disconnect(agent_.get(), nullptr, &context_, nullptr);
    // The links hold callbacks that use this object, so they go while its members are still
    // intact.
    links_.clear();
    agent_->stop();
}

void QtBluetoothCentral::setDelegate(BluetoothCentralDelegate* delegate) {
    delegate_ = delegate;
}

void QtBluetoothCentral::report(Delivery delivery) {
    QMetaObject::invokeMethod(
        &context_,
        [this, delivery = std::move(delivery)] {
            // The delegate is looked up at delivery: the state report queued by the constructor
            // reaches a delegate set just afterwards. With no delegate the report is lost, not
            // kept.
            if (delegate_) delivery(*delegate_);
        },
        Qt::QueuedConnection);
}

void QtBluetoothCentral::setState(CentralState state) {
    // Repeats stop here, so another search that still finds no adapter reports nothing new.
    if (state == state_) return;
    // The state changes at once but its report is queued, so state() can be ahead of what the
    // delegate has heard.
    state_ = state;
    if (state != CentralState::poweredOn) {
        agent_->stop();
        // known_ is left alone, so a peripheral can be connected again once power returns, without
        // a new scan.
        links_.clear();
    }
    report([state](BluetoothCentralDelegate& d) { d.centralStateChanged(state); });
}

// Scanning

void QtBluetoothCentral::scan(const std::vector<BluetoothUUID>& services) {
    if (state_ == CentralState::unsupported) {
        lookForAdapter();  // one found reports its state; the app scans once it is on
        return;
    }
    if (state_ != CentralState::poweredOn) return;
    // Ends a running scan, so the new one starts with its own filter.
    agent_->stop();
    scanFilter_ = services;
    // Peripherals reported by an earlier scan may be reported again in this one.
    reportedThisScan_.clear();
    agent_->setLowEnergyDiscoveryTimeout(0);  // until stopped
    agent_->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtBluetoothCentral::stopScan() {
    agent_->stop();
}

bool QtBluetoothCentral::isWanted(const QBluetoothDeviceInfo& device) const {
    // Devices without low energy are turned away even when the filter is empty.
    if (!(device.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration)) return false;
    if (scanFilter_.empty()) return true;
    const QList<QBluetoothUuid> advertised = device.serviceUuids();
    return std::any_of(advertised.begin(), advertised.end(), [&](const QBluetoothUuid& uuid) {
        // One match is enough: a filter of 180D accepts a device advertising 180A and 180D. A
        // device that lists no services fails any non-empty filter until an update brings them.
        return std::find(scanFilter_.begin(), scanFilter_.end(), toBluetoothUUID(uuid)) != scanFilter_.end();
    });
}

void QtBluetoothCentral::deviceSeen(const QBluetoothDeviceInfo& device) {
    // A sighting delivered after the scan has stopped is ignored.
    if (!agent_->isActive() || !isWanted(device)) return;
    const QUuid identifier = peripheralIdentifier(device);
    // Stored before the duplicate check, so connect uses the latest info even when no report
    // follows.
    known_[identifier] = device;
    // One report per peripheral and scan, as a central does without duplicates; and one more when
    // its name first shows, since a first advertisement often comes without it and the app picks
    // its trainer by name.
    const bool named = !device.name().isEmpty();
    const auto [seen, isNew] = reportedThisScan_.try_emplace(identifier, named);
    if (!isNew) {
        // Say a device is seen unnamed twice, then named twice. The first sighting inserts false
        // and is reported, the second returns here, the third sets true and is reported again, and
        // the fourth returns here.
        if (seen->second || !named) return;
        seen->second = true;
    }
    Advertisement advertisement;
    if (!device.name().isEmpty()) advertisement.localName = device.name().toStdString();
    for (const QBluetoothUuid& uuid : device.serviceUuids())
        advertisement.serviceUUIDs.push_back(toBluetoothUUID(uuid));
    // The snapshot is taken now, so it carries the link state at the sighting, not at delivery.
    report([peripheral = snapshot(identifier, device), advertisement](BluetoothCentralDelegate& d) {
        d.peripheralDiscovered(peripheral, advertisement);
    });
}

BluetoothPeripheral QtBluetoothCentral::snapshot(const QUuid& identifier,
                                                 const QBluetoothDeviceInfo& device) const {
    BluetoothPeripheral peripheral{identifier, std::nullopt, PeripheralState::disconnected};
    if (!device.name().isEmpty()) peripheral.name = device.name().toStdString();
    if (const auto found = links_.find(identifier); found != links_.end())
        peripheral.state = found->second->state();
    return peripheral;
}

std::optional<BluetoothPeripheral> QtBluetoothCentral::knownPeripheral(const QUuid& identifier) {
    if (const auto found = known_.find(identifier); found != known_.end())
        return snapshot(identifier, found->second);
    // After a restart the adapter may still know the device: paired, or linked by another app.
    const auto address = peripheralAddress(identifier);
    // A UUID supplied by the stack itself carries no address, so such a device can only be found
    // through known_.
    if (!address || !adapter_->isValid()) return std::nullopt;
    const bool paired = adapter_->pairingStatus(*address) != QBluetoothLocalDevice::Unpaired;
    if (!paired && !adapter_->connectedDevices().contains(*address)) return std::nullopt;
    // Only the address is known here, so the snapshot has no name, and the low-energy flag has to
    // be set by hand.
    QBluetoothDeviceInfo device(*address, QString(), 0);
    device.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    // Without this entry a following connect would fail as unknown.
    known_[identifier] = device;
    return snapshot(identifier, device);
}

// Links

void QtBluetoothCentral::connect(const QUuid& peripheral) {
    if (state_ != CentralState::poweredOn) return;
    // A link that has ended but is still waiting to be dropped does not block a new connect.
    if (QtPeripheralLink* existing = link(peripheral);
        existing && existing->state() != PeripheralState::disconnected)
        return;
    const auto device = known_.find(peripheral);
    if (device == known_.end()) {
        report([peripheral](BluetoothCentralDelegate& d) {
            d.peripheralFailedToConnect(peripheral, BluetoothError{unknownPeripheralMessage});
        });
        return;
    }
    auto created = std::make_unique<QtPeripheralLink>(
        device->second, peripheral, [this](Delivery delivery) { report(std::move(delivery)); },
        [this, peripheral] {
            // Erasing at once could destroy the link while its own code is still running, so the
            // drop goes through the event queue.
            QMetaObject::invokeMethod(
                &context_, [this, peripheral] { dropIfEnded(peripheral); }, Qt::QueuedConnection);
        });
    // The link is stored before it starts, so that anything its connect triggers already finds it
    // in links_. The assignment also destroys an ended link left under the same key.
    QtPeripheralLink& started = *(links_[peripheral] = std::move(created));
    started.connect();
}

void QtBluetoothCentral::dropIfEnded(const QUuid& peripheral) {
    const auto found = links_.find(peripheral);
    // The queued call carries only the identifier, so the state is what tells an ended link from
    // its replacement.
    if (found != links_.end() && found->second->state() == PeripheralState::disconnected) links_.erase(found);
}

QtPeripheralLink* QtBluetoothCentral::link(const QUuid& peripheral) {
    const auto found = links_.find(peripheral);
    return found == links_.end() ? nullptr : found->second.get();
}

void QtBluetoothCentral::cancelConnection(const QUuid& peripheral) {
    // The entry is not erased here; that is left to dropIfEnded.
    if (QtPeripheralLink* target = link(peripheral)) target->cancel();
}

void QtBluetoothCentral::discoverServices(const QUuid& peripheral,
                                          const std::vector<BluetoothUUID>& services) {
    if (QtPeripheralLink* target = link(peripheral)) target->discoverServices(services);
}

void QtBluetoothCentral::discoverCharacteristics(const QUuid& peripheral, const BluetoothUUID& service,
                                                 const std::vector<BluetoothUUID>& characteristics) {
    if (QtPeripheralLink* target = link(peripheral))
        target->discoverCharacteristics(service, characteristics);
}

void QtBluetoothCentral::readValue(const QUuid& peripheral, const GATTCharacteristic& characteristic) {
    if (QtPeripheralLink* target = link(peripheral)) target->read(characteristic);
}

void QtBluetoothCentral::setNotifyValue(const QUuid& peripheral, const GATTCharacteristic& characteristic,
                                        bool enabled) {
    if (QtPeripheralLink* target = link(peripheral)) target->setNotify(characteristic, enabled);
}

}  // namespace ventaro
