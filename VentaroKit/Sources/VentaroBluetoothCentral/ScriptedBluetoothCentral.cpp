/*
 * Plays a Bluetooth central from a script, without a radio. Each request is written to log_ and
 * either dropped at once, when the radio or link does not allow it, settled on the spot, or left
 * pending. Pending requests of automatic kinds are answered through the clock; held kinds wait for
 * complete() or fail(). Both ways lead to answer(), which takes its data from the scripted
 * peripheral. Events such as advertise(), notify() and dropLink() call the delegate directly,
 * before they return. Ending a link or switching the radio off drops what is pending, which turns
 * answers already posted into no-ops.
 */
#include "VentaroBluetoothCentral/ScriptedBluetoothCentral.h"

#include <algorithm>
#include <stdexcept>

namespace ventaro {
namespace {

using Outcome = ScriptedRequest::Outcome;

// An empty filter accepts everything, which is how requests without named UUIDs get the full list.
bool passes(const std::vector<BluetoothUUID>& filter, const BluetoothUUID& uuid) {
    return filter.empty() || std::find(filter.begin(), filter.end(), uuid) != filter.end();
}

// A template so that it gives a const pointer for const links and a plain one otherwise. It
// returns null for an unknown peripheral, where link() throws.
template <class Links>
auto* findIn(Links& links, const QUuid& peripheral) {
    const auto found = std::find_if(links.begin(), links.end(),
                                    [&](const auto& each) { return each.script.identifier == peripheral; });
    return found == links.end() ? nullptr : &*found;
}

bool isLinked(PeripheralState state) {
    return state == PeripheralState::connecting || state == PeripheralState::connected;
}

}  // namespace

ScriptedBluetoothCentral::ScriptedBluetoothCentral(Clock& clock) : clock_(clock) {}

void ScriptedBluetoothCentral::setDelegate(BluetoothCentralDelegate* delegate) {
    delegate_ = delegate;
}

CentralState ScriptedBluetoothCentral::state() const {
    return state_;
}

// Requests

void ScriptedBluetoothCentral::scan(const std::vector<BluetoothUUID>& services) {
    ScriptedRequest& request = record(Kind::scan);
    request.filter = services;
    if (state_ != CentralState::poweredOn) {
        request.outcome = Outcome::dropped;
        return;
    }
    // A scan is settled when it starts; its discoveries are separate posted work and do not depend
    // on the request's outcome.
    request.outcome = Outcome::done;
    scanning_ = true;
    scanFilter_ = services;
    // Marks the reports of this scan. If it is number 1, a stop makes the count 2 and a new scan
    // makes it 3: scanning_ is true again, but reports still queued for number 1 no longer match
    // and are skipped.
    const int generation = ++scanGeneration_;
    if (!isAutomatic(Kind::scan)) return;
    for (const Link& candidate : links_) {
        if (!isVisible(candidate)) continue;
        // Carries the identifier and looks the link up on delivery. Visibility is checked again
        // then, since the peripheral may have gone out of range or begun connecting in the
        // meantime.
        post([this, generation, id = candidate.script.identifier] {
            if (!scanning_ || generation != scanGeneration_) return;
            Link& seen = link(id);
            if (isVisible(seen)) report(seen);
        });
    }
}

void ScriptedBluetoothCentral::failScan(BluetoothError error) {
    if (!scanning_) return;
    // The scan is over at once, while the delegate hears of the failure later through the clock.
    // Reports still queued from the scan are cancelled by the new generation.
    scanning_ = false;
    ++scanGeneration_;
    post([this, error = std::move(error)] {
        if (delegate_) delegate_->scanFailed(error);
    });
}

void ScriptedBluetoothCentral::stopScan() {
    record(Kind::stopScan).outcome = Outcome::done;
    scanning_ = false;
    ++scanGeneration_;
}

std::optional<BluetoothPeripheral> ScriptedBluetoothCentral::knownPeripheral(const QUuid& identifier) {
    record(Kind::knownPeripheral, identifier).outcome = Outcome::done;
    const Link* found = findIn(links_, identifier);
    // A peripheral is known once it has been reported, connected or restored, or if its script
    // says the system knows it. The request is logged as done even when the answer is empty.
    if (!found || !(found->known || found->script.knownToSystem)) return std::nullopt;
    return snapshot(*found);
}

void ScriptedBluetoothCentral::connect(const QUuid& peripheral) {
    ScriptedRequest& request = record(Kind::connect, peripheral);
    Link* target = findIn(links_, peripheral);
    // An unknown peripheral drops the request instead of throwing, as do the other requests; the
    // script's own methods throw.
    if (state_ != CentralState::poweredOn || !target) {
        request.outcome = Outcome::dropped;
        return;
    }
    // An established link keeps its state, so asking again does not set it back to connecting.
    if (target->state != PeripheralState::connected) target->state = PeripheralState::connecting;
    // Out of range, the request simply stays pending, with no time-out, until setInRange() or
    // complete() answers it.
    if (target->script.inRange) answerLater(request);
}

void ScriptedBluetoothCentral::cancelConnection(const QUuid& peripheral) {
    Link* target = findIn(links_, peripheral);
    const bool linked = state_ == CentralState::poweredOn && target && isLinked(target->state);
    // Must come before record(): endLink() drops every pending request of this peripheral and
    // would drop the cancel too if it were already in the log. A connect still waiting is dropped
    // here, so its answer never arrives after the cancel.
    if (linked) endLink(*target);
    ScriptedRequest& request = record(Kind::cancelConnection, peripheral);
    if (!linked) {
        request.outcome = Outcome::dropped;
        return;
    }
    // The link is already disconnected at this point; only the delegate's notice is still to come.
    answerLater(request);
}

void ScriptedBluetoothCentral::discoverServices(const QUuid& peripheral,
                                                const std::vector<BluetoothUUID>& services) {
    ScriptedRequest& request = record(Kind::discoverServices, peripheral);
    request.filter = services;
    if (isOnConnectedLink(request)) answerLater(request);
}

void ScriptedBluetoothCentral::discoverCharacteristics(const QUuid& peripheral, const BluetoothUUID& service,
                                                       const std::vector<BluetoothUUID>& characteristics) {
    ScriptedRequest& request = record(Kind::discoverCharacteristics, peripheral);
    request.filter = characteristics;
    request.service = service;
    if (isOnConnectedLink(request)) answerLater(request);
}

void ScriptedBluetoothCentral::readValue(const QUuid& peripheral, const GATTCharacteristic& characteristic) {
    ScriptedRequest& request = record(Kind::read, peripheral);
    request.service = characteristic.service;
    request.characteristic = characteristic.uuid;
    if (isOnConnectedLink(request)) answerLater(request);
}

void ScriptedBluetoothCentral::setNotifyValue(const QUuid& peripheral,
                                              const GATTCharacteristic& characteristic, bool enabled) {
    ScriptedRequest& request = record(Kind::setNotify, peripheral);
    request.service = characteristic.service;
    request.characteristic = characteristic.uuid;
    request.enable = enabled;
    if (!isOnConnectedLink(request)) return;
    // Settled on the spot without a call to the delegate; the effect shows in what notify()
    // delivers.
    request.outcome = Outcome::done;
    auto& notifying = link(peripheral).notifying;
    // The service is part of the key, because the same characteristic UUID may appear in more than
    // one service.
    const std::pair key{characteristic.service, characteristic.uuid};
    if (enabled) {
        notifying.insert(key);
    } else {
        notifying.erase(key);
    }
}

// The script

void ScriptedBluetoothCentral::addPeripheral(ScriptedPeripheral peripheral) {
    // Lookups return the first match, so a second peripheral with the same identifier could never
    // be reached.
    if (findIn(links_, peripheral.identifier))
        throw std::invalid_argument("A scripted peripheral is added twice");
    links_.emplace_back().script = std::move(peripheral);
}

// Leaving poweredOn ends the scan and all links without a peripheralDisconnected call; the state
// change is the only notice. The delegate is called last, so it sees the links and the log already
// updated.
void ScriptedBluetoothCentral::setState(CentralState state) {
    state_ = state;
    if (state != CentralState::poweredOn) {
        scanning_ = false;
        ++scanGeneration_;
        for (Link& each : links_) endLink(each);
        for (ScriptedRequest& request : log_)
            if (request.outcome == Outcome::pending) request.outcome = Outcome::dropped;
    } else {
        // Restored connects wait for the radio. Those in range are answered now, unless connects
        // are held, and the others stay pending until setInRange().
        for (const int id : pending(Kind::restoredConnect))
            if (link(log_[id].peripheral).script.inRange) answerLater(log_[id]);
    }
    if (delegate_) delegate_->centralStateChanged(state);
}

// Puts links into the given states without any connect having been made, then hands the delegate
// their snapshots. An identifier that was not scripted throws.
void ScriptedBluetoothCentral::restore(const std::vector<std::pair<QUuid, PeripheralState>>& links) {
    std::vector<BluetoothPeripheral> restored;
    for (const auto& [id, state] : links) {
        Link& kept = link(id);
        kept.state = state;
        kept.known = true;
        // A link restored in mid-connect gets a request of its own in the log, so that there is
        // something to answer, hold or fail later.
        if (state == PeripheralState::connecting) record(Kind::restoredConnect, id);
        restored.push_back(snapshot(kept));
    }
    if (delegate_) delegate_->centralWillRestore(restored);
}

// Reports at once, even if the peripheral is out of range or already linked: only a running scan
// and its filter count. The result tells whether a report was made.
bool ScriptedBluetoothCentral::advertise(const QUuid& peripheral) {
    Link& seen = link(peripheral);
    if (!scanning_ || !isWanted(seen)) return false;
    report(seen);
    return true;
}

int ScriptedBluetoothCentral::advertiseBurst(const std::vector<QUuid>& peripherals) {
    int queued = 0;
    for (const QUuid& peripheral : peripherals) {
        if (!scanning_ || !isWanted(link(peripheral))) continue;
        // Unlike the reports queued by scan(), these do not check the generation, so they are
        // delivered even if the scan stops first. The returned count is what was queued: three
        // peripherals of which one fails the filter give 2.
        post([this, peripheral] { report(link(peripheral)); });
        ++queued;
    }
    return queued;
}

void ScriptedBluetoothCentral::setInRange(const QUuid& peripheral, bool inRange) {
    link(peripheral).script.inRange = inRange;
    if (!inRange) return;
    if (isAutomatic(Kind::connect)) {
        // Goes by index because answer() calls the delegate, which may make new requests and move
        // the log's entries. Requests added during the loop are visited as well.
        for (std::size_t i = 0; i < log_.size(); ++i)
            if (isConnect(log_[i]) && log_[i].peripheral == peripheral && log_[i].outcome == Outcome::pending)
                answer(log_[i].id, false);
    }
    // Checked after the connects were answered, so a peripheral that has just connected is not
    // reported as discovered.
    if (scanning_ && isAutomatic(Kind::scan) && isVisible(link(peripheral))) report(link(peripheral));
}

void ScriptedBluetoothCentral::setValue(const QUuid& peripheral, const BluetoothUUID& characteristic,
                                        std::optional<CharacteristicValue> value) {
    // Changes what the next read returns and tells the delegate nothing. The class name is spelled
    // out because the parameter hides the method of the same name.
    ScriptedBluetoothCentral::characteristic(link(peripheral), characteristic).value = std::move(value);
}

bool ScriptedBluetoothCentral::notify(const QUuid& peripheral, const BluetoothUUID& uuid,
                                      CharacteristicValue value) {
    Link& source = link(peripheral);
    BluetoothUUID service;
    ScriptedCharacteristic& changed = characteristic(source, uuid, &service);
    // Stored before the subscription is checked, so a later read sees the new value even when no
    // notification goes out and the result is false.
    changed.value = std::move(value);
    if (source.state != PeripheralState::connected || !source.notifying.contains({service, uuid}))
        return false;
    if (delegate_)
        delegate_->valueUpdated(peripheral, GATTCharacteristic{service, uuid, changed.properties},
                                changed.value, std::nullopt);
    return true;
}

void ScriptedBluetoothCentral::dropLink(const QUuid& peripheral, std::optional<BluetoothError> error) {
    Link& dropped = link(peripheral);
    // A link that is still connecting counts as well, not only an established one.
    if (!isLinked(dropped.state)) throw std::logic_error("Only a link that exists can drop");
    // Done before the delegate is told, so a reconnect made from inside the callback starts from a
    // disconnected link and its request is not dropped.
    endLink(dropped);
    if (delegate_) delegate_->peripheralDisconnected(peripheral, error);
}

// Answers

void ScriptedBluetoothCentral::setAutomatic(Kind kind, bool automatic) {
    // Takes effect for requests made afterwards. Answers already posted still run when a kind
    // becomes held, and making a kind automatic again does not by itself answer the requests left
    // pending.
    if (automatic) {
        held_.erase(kind);
    } else {
        held_.insert(kind);
    }
}

void ScriptedBluetoothCentral::complete(int request) {
    // A request's id is its index in the log, hence the range check. A request that was answered
    // or dropped cannot be completed again.
    if (request < 0 || static_cast<std::size_t>(request) >= log_.size() ||
        log_[request].outcome != Outcome::pending)
        throw std::logic_error("Only a pending request can be completed");
    // Forced, so a connect succeeds even out of range, though a peripheral scripted to refuse
    // still refuses.
    answer(request, true);
}

void ScriptedBluetoothCentral::fail(int request, std::optional<BluetoothError> error) {
    if (request < 0 || static_cast<std::size_t>(request) >= log_.size() ||
        log_[request].outcome != Outcome::pending)
        throw std::logic_error("Only a pending request can fail");
    const Kind kind = log_[request].kind;
    // A cancel is answered by a disconnect without an error, so it has no failing form.
    if (kind == Kind::cancelConnection)
        throw std::logic_error("Only a connect, a discovery or a read can fail");
    answer(request, true, std::move(error), true);
}

// The one place where pending requests are answered, whether from the clock, setInRange(),
// complete() or fail(). The failed flag matters for connects alone; discoveries and reads pass the
// error on to the delegate.
void ScriptedBluetoothCentral::answer(int id, bool forced, std::optional<BluetoothError> error, bool failed) {
    // The same request can be due more than once, for instance when it was completed by hand after
    // its answer was posted. The first answer wins.
    if (log_[id].outcome != Outcome::pending) return;
    // A copy: the delegate may make new requests, which move the log.
    const ScriptedRequest request = log_[id];
    Link& target = link(request.peripheral);
    if (isConnect(request) && !forced && !target.script.inRange) return;  // waits until it is in range
    // Marked done before the delegate is called, so a callback that comes back here cannot answer
    // it a second time.
    log_[id].outcome = Outcome::done;
    const QUuid& peripheral = target.script.identifier;

    switch (request.kind) {
        case Kind::connect:
        case Kind::restoredConnect:
            // The link's state is set before either callback, so the delegate can ask for
            // linkState() or connect again from within it.
            if (failed || target.script.refusesConnection) {
                target.state = PeripheralState::disconnected;
                if (delegate_)
                    delegate_->peripheralFailedToConnect(peripheral,
                                                         failed ? error : target.script.connectError);
            } else {
                target.state = PeripheralState::connected;
                target.known = true;
                if (delegate_) delegate_->peripheralConnected(peripheral);
            }
            break;
        case Kind::cancelConnection:
            // The state needs no change here, since cancelConnection() has already ended the link.
            if (delegate_) delegate_->peripheralDisconnected(peripheral, std::nullopt);
            break;
        case Kind::discoverServices: {
            std::vector<BluetoothUUID> services;
            for (const ScriptedService& service : target.script.services)
                if (passes(request.filter, service.uuid)) services.push_back(service.uuid);
            if (delegate_) delegate_->servicesDiscovered(peripheral, services, error);
            break;
        }
        case Kind::discoverCharacteristics: {
            std::vector<GATTCharacteristic> found;
            const auto service =
                std::find_if(target.script.services.begin(), target.script.services.end(),
                             [&](const ScriptedService& each) { return each.uuid == *request.service; });
            // A service that is not in the script gives an empty list, with no error unless fail()
            // supplied one.
            if (service != target.script.services.end()) {
                for (const ScriptedCharacteristic& c : service->characteristics)
                    if (passes(request.filter, c.uuid))
                        found.push_back({service->uuid, c.uuid, c.properties});
            }
            if (delegate_) delegate_->characteristicsDiscovered(peripheral, *request.service, found, error);
            break;
        }
        case Kind::read: {
            // Throws if the script has no such characteristic, so such a read raises an exception
            // instead of reaching the delegate.
            const ScriptedCharacteristic& read = characteristic(target, *request.characteristic);
            if (delegate_)
                delegate_->valueUpdated(peripheral,
                                        {*request.service, *request.characteristic, read.properties},
                                        read.value, error);
            break;
        }
        // The remaining kinds are settled as soon as they are made and are not pending, so there
        // is nothing to answer.
        default:
            break;
    }
}

// Queries

std::vector<std::string> ScriptedBluetoothCentral::requestLog() const {
    std::vector<std::string> texts;
    for (const ScriptedRequest& request : log_) texts.push_back(request.text());
    return texts;
}

// The ids come in the order the requests were made and are the ones complete() and fail() accept.
// The list is a copy and does not follow later changes.
std::vector<int> ScriptedBluetoothCentral::pending(Kind kind) const {
    std::vector<int> ids;
    for (const ScriptedRequest& request : log_)
        if (request.kind == kind && request.outcome == Outcome::pending) ids.push_back(request.id);
    return ids;
}

PeripheralState ScriptedBluetoothCentral::linkState(const QUuid& peripheral) const {
    return link(peripheral).state;
}

bool ScriptedBluetoothCentral::isNotifying(const QUuid& peripheral, const BluetoothUUID& uuid) const {
    // Only the characteristic is compared, so a subscription in any of the peripheral's services
    // counts.
    for (const auto& [service, characteristic] : link(peripheral).notifying)
        if (characteristic == uuid) return true;
    return false;
}

// Helpers

ScriptedBluetoothCentral::Link& ScriptedBluetoothCentral::link(const QUuid& peripheral) {
    // For the script's methods an unknown identifier is a mistake in the script, so it throws.
    // Requests look up with findIn() instead and are dropped.
    if (Link* found = findIn(links_, peripheral)) return *found;
    throw std::invalid_argument("No scripted peripheral has this identifier");
}

const ScriptedBluetoothCentral::Link& ScriptedBluetoothCentral::link(const QUuid& peripheral) const {
    if (const Link* found = findIn(links_, peripheral)) return *found;
    throw std::invalid_argument("No scripted peripheral has this identifier");
}

ScriptedCharacteristic& ScriptedBluetoothCentral::characteristic(Link& link, const BluetoothUUID& uuid,
                                                                 BluetoothUUID* service) {
    // Services are searched in script order and the first match wins. The caller can pass a
    // service pointer to learn where it was found.
    for (ScriptedService& each : link.script.services) {
        for (ScriptedCharacteristic& c : each.characteristics) {
            if (c.uuid != uuid) continue;
            if (service) *service = each.uuid;
            return c;
        }
    }
    throw std::invalid_argument("The scripted peripheral has no such characteristic");
}

ScriptedRequest& ScriptedBluetoothCentral::record(Kind kind, const QUuid& peripheral) {
    ScriptedRequest& request = log_.emplace_back();
    // The id equals the entry's index, so log_ may only grow: removing or reordering entries would
    // break the lookups by id. The returned reference holds only until the next record(), as a
    // growing log may move its entries.
    request.id = static_cast<int>(log_.size()) - 1;
    request.kind = kind;
    request.peripheral = peripheral;
    return request;
}

bool ScriptedBluetoothCentral::isAutomatic(Kind kind) const {
    // Restored connects follow the setting for ordinary connects; holding restoredConnect itself
    // has no effect.
    return !held_.contains(kind == Kind::restoredConnect ? Kind::connect : kind);
}

bool ScriptedBluetoothCentral::isConnect(const ScriptedRequest& request) {
    return request.kind == Kind::connect || request.kind == Kind::restoredConnect;
}

bool ScriptedBluetoothCentral::isWanted(const Link& link) const {
    const auto& advertised = link.script.advertisement.serviceUUIDs;
    // One shared UUID is enough: an advertisement of two services matches a filter that names
    // either. A peripheral that advertises no services is found only by a scan without a filter.
    return scanFilter_.empty() ||
           std::any_of(advertised.begin(), advertised.end(),
                       [&](const BluetoothUUID& uuid) { return passes(scanFilter_, uuid); });
}

bool ScriptedBluetoothCentral::isVisible(const Link& link) const {
    // A connecting or connected peripheral is not reported by scan() or setInRange(); advertise()
    // skips this check.
    return link.script.inRange && link.state == PeripheralState::disconnected && isWanted(link);
}

// Besides answering the question, it marks the request as dropped when the answer is no, so
// callers only have to return.
bool ScriptedBluetoothCentral::isOnConnectedLink(ScriptedRequest& request) {
    const Link* target = findIn(links_, request.peripheral);
    if (state_ == CentralState::poweredOn && target && target->state == PeripheralState::connected)
        return true;
    request.outcome = Outcome::dropped;
    return false;
}

void ScriptedBluetoothCentral::answerLater(const ScriptedRequest& request) {
    // Only the id is captured, because the request may have moved, been answered or been dropped
    // by the time the work runs.
    if (isAutomatic(request.kind)) post([this, id = request.id] { answer(id, false); });
}

void ScriptedBluetoothCentral::post(std::function<void()> work) {
    // The clock may outlive this object. The weak pointer expires together with alive_, so work
    // left in the queue does nothing instead of using a destroyed central.
    clock_.post([alive = std::weak_ptr<bool>(alive_), work = std::move(work)] {
        if (alive.lock()) work();
    });
}

// Calls no one: each caller decides whether and when the delegate hears of it. The known flag
// stays set, so knownPeripheral() still finds the peripheral afterwards.
void ScriptedBluetoothCentral::endLink(Link& link) {
    link.state = PeripheralState::disconnected;
    link.notifying.clear();
    for (ScriptedRequest& request : log_)
        if (request.peripheral == link.script.identifier && request.outcome == Outcome::pending)
            request.outcome = Outcome::dropped;
}

void ScriptedBluetoothCentral::report(Link& link) {
    // Set even without a delegate, and before the call, so a delegate that asks for
    // knownPeripheral() inside the callback gets an answer.
    link.known = true;
    if (delegate_) delegate_->peripheralDiscovered(snapshot(link), link.script.advertisement);
}

BluetoothPeripheral ScriptedBluetoothCentral::snapshot(const Link& link) const {
    // A copy of the state at this moment; it does not change when the link does.
    return {link.script.identifier, link.script.name, link.state};
}

}  // namespace ventaro
