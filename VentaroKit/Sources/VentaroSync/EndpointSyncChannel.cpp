/*
 * Puts a name lookup in front of a TCP channel. Until the lookup answers, payloads and the receive
 * limit are kept here; resolved() then creates the connection, applies both and forwards its
 * events. Both ways to end, a failed lookup and a closed connection, meet in finish(), which
 * reports once.
 */
#include "VentaroSync/EndpointSyncChannel.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace ventaro {

EndpointSyncChannel::EndpointSyncChannel(ServiceDiscovery& discovery, ServiceDiscovery::Endpoint endpoint)
    : discovery_(discovery), endpoint_(std::move(endpoint)) {}

EndpointSyncChannel::~EndpointSyncChannel() = default;

void EndpointSyncChannel::start() {
    if (started_) return;
    started_ = true;
    resolution_ = discovery_.resolve(endpoint_, [this](const ServiceDiscovery::Address* address,
                                                       const std::string& error) { resolved(address, error); });
}

void EndpointSyncChannel::send(Bytes payload) {
    if (isClosed_) return;
    if (connection_) {
        connection_->send(std::move(payload));
        return;
    }
    // Called for its check alone; the header it returns is dropped.
    SyncFrames::header(payload.size());  // refuses what the connection could not frame either
    waiting_.push_back(std::move(payload));
}

void EndpointSyncChannel::close() {
    if (isClosed_) return;
    isClosed_ = true;
    if (connection_) {
        connection_->close();
        return;
    }
    resolution_.reset();
    // Reported on a later turn, never from inside close().
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive = std::weak_ptr(alive_)] {
            // The weak pointer expires with the channel, so a channel destroyed before this turn
            // is not touched.
            if (!alive.expired()) finish(std::nullopt);
        },
        Qt::QueuedConnection);
}

void EndpointSyncChannel::setReceiveLimit(std::uint32_t limit) {
    limit_ = limit;
    if (connection_) connection_->setReceiveLimit(limit);
}

void EndpointSyncChannel::resolved(const ServiceDiscovery::Address* address, const std::string& error) {
    QHostAddress host;
    if (address == nullptr || !host.setAddress(QString::fromStdString(address->host))) {
        finish(address == nullptr ? error : "The address " + address->host + " is not valid.");
        return;
    }
    connection_ = NetworkSyncChannel::connecting(host, address->port);
    // Set before start(), so the limit already holds for the first incoming frame.
    if (limit_) connection_->setReceiveLimit(*limit_);
    connection_->onMessage = [this](Bytes&& payload) {
        // A copy of the handler is called, so it survives if the call replaces onMessage or
        // destroys this channel.
        if (auto handler = onMessage) handler(std::move(payload));
    };
    connection_->onClose = [this](const CloseReason& reason) { finish(reason); };
    connection_->onActivity = [this] {
        if (auto handler = onActivity) handler();
    };
    connection_->start();
    // Sent in the order in which send() received them; the list is emptied first.
    for (Bytes& payload : std::exchange(waiting_, {})) connection_->send(std::move(payload));
}

void EndpointSyncChannel::finish(const CloseReason& reason) {
    if (finished_) return;
    finished_ = true;
    isClosed_ = true;
    // The handler may destroy this channel: nothing is touched after it.
    if (auto handler = onClose) handler(reason);
}

}  // namespace ventaro
