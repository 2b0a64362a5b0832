/*
 * Drives one Qt low-energy controller and turns its signals into delegate calls, each wrapped in a
 * closure handed to report_. Discoveries and reads are queued first, then answered at once if Qt
 * already holds the result, or else when the matching signal arrives. state_ gates both
 * directions: requests need a connected link, and the connection handlers ignore signals that do
 * not fit the state. A link that finishes goes through end(), which cuts the signals, empties the
 * queues, sends the last report and then calls ended_. The controller's signals are hooked up in
 * the constructor alone, so one object serves one connection.
 */
#include "VentaroBluetoothCentral/QtPeripheralLink.h"

#include <algorithm>
#include <utility>

#include <QTimer>

#include "VentaroBluetoothCentral/QtBluetoothConversion.h"

namespace ventaro {
namespace {

// Pause before a timed-out connect is tried again, so a stack that fails at once is not hammered.
constexpr int retryDelayMs = 1000;

// An empty filter lets everything through, so a caller that names no UUIDs gets the full list and
// not an empty one.
bool passes(const std::vector<BluetoothUUID>& filter, const BluetoothUUID& uuid) {
    return filter.empty() || std::find(filter.begin(), filter.end(), uuid) != filter.end();
}

GATTCharacteristic describe(const BluetoothUUID& service, const QLowEnergyCharacteristic& characteristic) {
    return {service, toBluetoothUUID(characteristic.uuid()), propertyBits(characteristic.properties())};
}

}  // namespace

QtPeripheralLink::QtPeripheralLink(const QBluetoothDeviceInfo& device, const QUuid& identifier, Report report,
                                   std::function<void()> ended)
    : identifier_(identifier),
      report_(std::move(report)),
      ended_(std::move(ended)),
      controller_(QLowEnergyController::createCentral(device)) {
    // guard_ is the context object of the connections, so silence() can cut them all by naming it
    // as the receiver.
    QObject::connect(controller_.get(), &QLowEnergyController::connected, &guard_, [this] {
        // Only a pending connect may become connected; a signal that comes in any other state is
        // ignored.
        if (state_ != PeripheralState::connecting) return;
        state_ = PeripheralState::connected;
        // An error kept from earlier must not be given later as the reason this connection was
        // lost.
        lastError_.reset();
        report_([id = identifier_](BluetoothCentralDelegate& d) { d.peripheralConnected(id); });
    });
    QObject::connect(controller_.get(), &QLowEnergyController::errorOccurred, &guard_,
                     [this](QLowEnergyController::Error error) { controllerFailed(error); });
    // Stacks differ in which of the two they signal when a link or an attempt ends: take either.
    QObject::connect(controller_.get(), &QLowEnergyController::disconnected, &guard_,
                     [this] { controllerDisconnected(); });
    // When both signals come for the same end, the second changes nothing: a connected link has
    // been silenced by end() by then, and a pending connect already has its retry scheduled.
    QObject::connect(controller_.get(), &QLowEnergyController::stateChanged, &guard_,
                     [this](QLowEnergyController::ControllerState state) {
                         if (state == QLowEnergyController::UnconnectedState) controllerDisconnected();
                     });
    // Answers every queued service discovery together, including those that joined while this one
    // was running.
    QObject::connect(controller_.get(), &QLowEnergyController::discoveryFinished, &guard_,
                     [this] { answerServices(std::nullopt); });
}

QtPeripheralLink::~QtPeripheralLink() {
    // Comes before the disconnect, so that signals raised by closing the controller cannot reach
    // handlers that would report or call ended_.
    silence();
    controller_->disconnectFromDevice();
}

void QtPeripheralLink::silence() {
    // Naming guard_ as the receiver removes this link's handlers and leaves alone any connections
    // that Qt objects have among themselves.
    QObject::disconnect(controller_.get(), nullptr, &guard_, nullptr);
    for (const auto& [uuid, service] : services_) QObject::disconnect(service.qt, nullptr, &guard_, nullptr);
}

// Connection

void QtPeripheralLink::connect() {
    // A second connect while one is pending or established does nothing, so there is one attempt
    // at a time and no repeated report.
    if (state_ != PeripheralState::disconnected) return;
    state_ = PeripheralState::connecting;
    controller_->connectToDevice();
}

void QtPeripheralLink::cancel() {
    // Without a link or a pending connect there is nothing to end, and the delegate hears nothing.
    if (state_ == PeripheralState::disconnected) return;
    controller_->disconnectFromDevice();
    end([id = identifier_](BluetoothCentralDelegate& d) { d.peripheralDisconnected(id, std::nullopt); });
}

// The state decides what an error means. While connecting, a time-out leads to another attempt and
// any other error ends the link as a failed connect. While connected, the error does not end the
// link by itself: it is kept as the reason for a disconnect that may follow.
void QtPeripheralLink::controllerFailed(QLowEnergyController::Error error) {
    const BluetoothError described = bluetoothError(controller_->errorString(), connectFailedMessage);
    if (state_ == PeripheralState::connecting) {
        // A pending connect waits for the peripheral: only errors of the local side end it.
        if (isConnectTimeout(error)) {
            // The state stays connecting, so the delegate does not learn of the time-out and
            // cancel() still works during the pause.
            scheduleRetry();
            return;
        }
        end([id = identifier_, described](BluetoothCentralDelegate& d) {
            d.peripheralFailedToConnect(id, described);
        });
        return;
    }
    if (state_ != PeripheralState::connected) return;
    lastError_ = described;
    // Without this, discoveries cut short by the error would wait for a discoveryFinished signal
    // that may not come.
    if (!pendingServiceDiscoveries_.empty()) answerServices(described);
}

// Losing the controller's connection while connecting is just a failed attempt and is tried again.
// On a connected link it is final and reported with an error, unlike cancel(), which reports none.
void QtPeripheralLink::controllerDisconnected() {
    if (state_ == PeripheralState::connecting) {
        scheduleRetry();
        return;
    }
    if (state_ != PeripheralState::connected) return;
    // If controllerFailed() stored an error during this connection, that text is reported; a plain
    // loss without one gets lostMessage.
    const BluetoothError error = lastError_.value_or(BluetoothError{lostMessage});
    end([id = identifier_, error](BluetoothCentralDelegate& d) { d.peripheralDisconnected(id, error); });
}

void QtPeripheralLink::scheduleRetry() {
    // One failed attempt can arrive here up to three times, through the error, the disconnect and
    // the state change. The flag folds them into a single timer and so into a single new attempt.
    if (retryPending_) return;
    retryPending_ = true;
    // A controller still busy with the attempt reports its end later, which schedules again.
    QTimer::singleShot(retryDelayMs, &guard_, [this] {
        // Cleared before the checks, so a later signal can schedule the next retry even if this
        // one does not connect.
        retryPending_ = false;
        // The timer is not stopped by silence(), so a connect cancelled or failed during the pause
        // is caught here by its state.
        if (state_ == PeripheralState::connecting &&
            controller_->state() == QLowEnergyController::UnconnectedState)
            controller_->connectToDevice();
    });
}

void QtPeripheralLink::end(std::function<void(BluetoothCentralDelegate&)> last) {
    // Unanswered requests die with the link, as on a central; the link's end is the last report.
    silence();
    // silence() has to run before this cleanup: it walks services_ to find the objects to
    // disconnect, and the service handlers look up their entry with at(), which throws once the
    // map is empty.
    state_ = PeripheralState::disconnected;
    pendingServiceDiscoveries_.clear();
    services_.clear();
    report_(std::move(last));
    // Stays last: the owner is told here that the link may be dropped, so no member is used after
    // it.
    ended_();
}

// Discovery

void QtPeripheralLink::discoverServices(const std::vector<BluetoothUUID>& filter) {
    if (state_ != PeripheralState::connected) return;
    // Queued before the state is looked at, because answerServices() answers only what is in the
    // queue.
    pendingServiceDiscoveries_.push_back(filter);
    switch (controller_->state()) {
        case QLowEnergyController::DiscoveredState:
            // The controller already holds the service list, so no new discovery runs and this
            // filter is applied to the known services.
            answerServices(std::nullopt);
            break;
        case QLowEnergyController::DiscoveringState:
            // The running discovery will answer this request too when it finishes.
            break;
        default:
            controller_->discoverServices();
            break;
    }
}

// Reads the controller's services once and filters them for each waiting request. With three
// services found, a filter naming one of them gets a list of one and an empty filter gets all
// three. With an error, each request gets an empty list and that error.
void QtPeripheralLink::answerServices(const std::optional<BluetoothError>& error) {
    std::vector<BluetoothUUID> all;
    if (!error)
        for (const QBluetoothUuid& uuid : controller_->services()) all.push_back(toBluetoothUUID(uuid));
    // The queue is emptied before the loop, so each request is answered once and the loop runs
    // over a list that nothing else can change.
    for (const auto& filter : std::exchange(pendingServiceDiscoveries_, {})) {
        std::vector<BluetoothUUID> services;
        std::copy_if(all.begin(), all.end(), std::back_inserter(services),
                     [&](const BluetoothUUID& uuid) { return passes(filter, uuid); });
        report_([id = identifier_, services, error](BluetoothCentralDelegate& d) {
            d.servicesDiscovered(id, services, error);
        });
    }
}

// Works like discoverServices(), but with a queue for each service. The service is opened on first
// use, and one that cannot be opened is answered at once with an error.
void QtPeripheralLink::discoverCharacteristics(const BluetoothUUID& service,
                                               const std::vector<BluetoothUUID>& filter) {
    if (state_ != PeripheralState::connected) return;
    Service* opened = openService(service);
    if (!opened) {
        report_([id = identifier_, service](BluetoothCentralDelegate& d) {
            d.characteristicsDiscovered(id, service, {}, BluetoothError{unknownServiceMessage});
        });
        return;
    }
    opened->pendingDiscoveries.push_back(filter);
    switch (opened->qt->state()) {
        case QLowEnergyService::RemoteServiceDiscovered:
            answerCharacteristics(service, std::nullopt);
            break;
        case QLowEnergyService::RemoteServiceDiscovering:
            break;
        default:
            // Values are read on request only; the client configuration descriptors are still found.
            opened->qt->discoverDetails(QLowEnergyService::SkipValueDiscovery);
            break;
    }
}

// Creates the Qt object on the first request and reuses it afterwards, so its signals are
// connected once and its discovered details are kept. The returned pointer stays valid while other
// services are added, since map entries do not move, but not beyond end(), which clears the map.
QtPeripheralLink::Service* QtPeripheralLink::openService(const BluetoothUUID& uuid) {
    if (const auto found = services_.find(uuid); found != services_.end()) return &found->second;
    QLowEnergyService* qt = controller_->createServiceObject(toQBluetoothUuid(uuid), controller_.get());
    // Qt gives null for a service it did not find on the peripheral; nothing is stored, so a later
    // request tries again.
    if (!qt) return nullptr;
    connectService(uuid, qt);
    return &(services_[uuid] = Service{qt, {}, {}});
}

// The handlers capture the UUID and look the entry up when a signal comes. They rely on
// openService() storing the entry before control returns to the event loop.
void QtPeripheralLink::connectService(const BluetoothUUID& uuid, QLowEnergyService* service) {
    QObject::connect(service, &QLowEnergyService::stateChanged, &guard_,
                     [this, uuid](QLowEnergyService::ServiceState state) {
                         if (state == QLowEnergyService::RemoteServiceDiscovered)
                             answerCharacteristics(uuid, std::nullopt);
                     });
    QObject::connect(service, &QLowEnergyService::errorOccurred, &guard_,
                     [this, uuid](QLowEnergyService::ServiceError error) { serviceFailed(uuid, error); });
    QObject::connect(service, &QLowEnergyService::characteristicRead, &guard_,
                     [this, uuid](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
                         // The value is matched by UUID and the earliest matching entry is
                         // removed. With two reads of one characteristic waiting, the first answer
                         // leaves one. A value with no matching entry is still reported.
                         auto& reads = services_.at(uuid).pendingReads;
                         const auto read =
                             std::find(reads.begin(), reads.end(), toBluetoothUUID(characteristic.uuid()));
                         if (read != reads.end()) reads.erase(read);
                         reportValue(uuid, characteristic, value);
                     });
    QObject::connect(service, &QLowEnergyService::characteristicChanged, &guard_,
                     [this, uuid](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
                         reportValue(uuid, characteristic, value);
                     });
}

void QtPeripheralLink::serviceFailed(const BluetoothUUID& uuid, QLowEnergyService::ServiceError error) {
    Service& service = services_.at(uuid);
    // The error signal does not say which characteristic failed. As answers come in request order,
    // the failure belongs to the oldest waiting read.
    if (error == QLowEnergyService::CharacteristicReadError && !service.pendingReads.empty()) {
        // The properties are given as 0 because only the UUID was queued.
        const GATTCharacteristic failed{uuid, service.pendingReads.front(), 0};
        service.pendingReads.pop_front();
        report_([id = identifier_, failed](BluetoothCentralDelegate& d) {
            d.valueUpdated(id, failed, std::nullopt, BluetoothError{readFailedMessage});
        });
        return;
    }
    // An error on a service whose details are already known, such as a failed descriptor write,
    // does not touch the discovery queue.
    if (service.qt->state() != QLowEnergyService::RemoteServiceDiscovered &&
        !service.pendingDiscoveries.empty())
        answerCharacteristics(uuid, BluetoothError{discoveryFailedMessage});
}

// The counterpart of answerServices() for one service: one pass over its characteristics, then a
// filtered list for each waiting request, or an empty list with the error.
void QtPeripheralLink::answerCharacteristics(const BluetoothUUID& uuid,
                                             const std::optional<BluetoothError>& error) {
    Service& service = services_.at(uuid);
    std::vector<GATTCharacteristic> all;
    if (!error)
        for (const QLowEnergyCharacteristic& characteristic : service.qt->characteristics())
            all.push_back(describe(uuid, characteristic));
    for (const auto& filter : std::exchange(service.pendingDiscoveries, {})) {
        std::vector<GATTCharacteristic> characteristics;
        std::copy_if(all.begin(), all.end(), std::back_inserter(characteristics),
                     [&](const GATTCharacteristic& c) { return passes(filter, c.uuid); });
        report_([id = identifier_, uuid, characteristics, error](BluetoothCentralDelegate& d) {
            d.characteristicsDiscovered(id, uuid, characteristics, error);
        });
    }
}

// Values

QtPeripheralLink::Service* QtPeripheralLink::carrier(const GATTCharacteristic& characteristic) {
    // The service must have been opened and its details discovered. Until
    // discoverCharacteristics() has finished for it, a read is answered as an unknown
    // characteristic and a subscription is ignored.
    const auto found = services_.find(characteristic.service);
    if (found == services_.end() || found->second.qt->state() != QLowEnergyService::RemoteServiceDiscovered)
        return nullptr;
    if (!found->second.qt->characteristic(toQBluetoothUuid(characteristic.uuid)).isValid()) return nullptr;
    return &found->second;
}

void QtPeripheralLink::read(const GATTCharacteristic& characteristic) {
    if (state_ != PeripheralState::connected) return;
    Service* service = carrier(characteristic);
    if (!service) {
        report_([id = identifier_, characteristic](BluetoothCentralDelegate& d) {
            d.valueUpdated(id, characteristic, std::nullopt, BluetoothError{unknownCharacteristicMessage});
        });
        return;
    }
    // Queued before Qt is asked, so that an answer or error finds its entry however soon it comes.
    service->pendingReads.push_back(characteristic.uuid);
    service->qt->readCharacteristic(service->qt->characteristic(toQBluetoothUuid(characteristic.uuid)));
}

void QtPeripheralLink::setNotify(const GATTCharacteristic& characteristic, bool enabled) {
    if (state_ != PeripheralState::connected) return;
    Service* service = carrier(characteristic);
    if (!service) return;
    const QLowEnergyCharacteristic qt = service->qt->characteristic(toQBluetoothUuid(characteristic.uuid));
    // Subscribing means writing this descriptor on the peripheral. If the characteristic lacks it,
    // or its properties give no value to write, nothing is sent and nothing is reported.
    const QLowEnergyDescriptor configuration = qt.clientCharacteristicConfiguration();
    const QByteArray value = clientConfiguration(propertyBits(qt.properties()), enabled);
    if (configuration.isValid() && !value.isEmpty()) service->qt->writeDescriptor(configuration, value);
}

void QtPeripheralLink::reportValue(const BluetoothUUID& service,
                                   const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
    // The bytes are copied because the closure runs later, after the signal's arguments are gone.
    // Reads and notifications both end here and look the same to the delegate.
    const CharacteristicValue bytes(value.begin(), value.end());
    report_([id = identifier_, gatt = describe(service, characteristic), bytes](BluetoothCentralDelegate& d) {
        d.valueUpdated(id, gatt, bytes, std::nullopt);
    });
}

}  // namespace ventaro
