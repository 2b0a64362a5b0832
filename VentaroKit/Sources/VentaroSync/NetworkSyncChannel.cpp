#include "VentaroSync/NetworkSyncChannel.h"

#include <algorithm>
#include <limits>
#include <new>

#include <QTcpSocket>

namespace ventaro {

std::unique_ptr<NetworkSyncChannel> NetworkSyncChannel::connecting(const QHostAddress& address,
                                                                   quint16 port) {
    return std::unique_ptr<NetworkSyncChannel>(
        new NetworkSyncChannel(new QTcpSocket, Target{address, port}));
}

std::unique_ptr<NetworkSyncChannel> NetworkSyncChannel::accepted(QTcpSocket* socket) {
    std::unique_ptr<NetworkSyncChannel> channel(new NetworkSyncChannel(socket, std::nullopt));
    channel->setReceiveLimit(unacceptedLimit);
    return channel;
}

NetworkSyncChannel::NetworkSyncChannel(QTcpSocket* socket, std::optional<Target> target)
    : socket_(socket), target_(std::move(target)) {
    socket_->setParent(nullptr);
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { readAvailable(); });
    QObject::connect(socket_, &QTcpSocket::bytesWritten, socket_, [this] {
        if (auto handler = onActivity) handler();
        writeSome();
    });
    // The peer's end arrives after its last bytes: read them first, report the end later.
    QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] {
        readAvailable();
        lineEnded(std::nullopt);
    });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_,
                     [this](QAbstractSocket::SocketError error) {
                         if (error == QAbstractSocket::RemoteHostClosedError) {
                             readAvailable();
                             lineEnded(std::nullopt);
                         } else {
                             lineEnded(socket_->errorString().toStdString());
                         }
                     });
}

NetworkSyncChannel::~NetworkSyncChannel() {
    socket_->disconnect();
    socket_->abort();
    socket_->deleteLater();
}

void NetworkSyncChannel::start() {
    if (target_) {
        socket_->connectToHost(target_->address, target_->port);
    } else if (socket_->state() != QAbstractSocket::ConnectedState) {
        lineEnded(std::nullopt);
    } else {
        // Bytes that came with the connection are delivered after start() returns.
        QMetaObject::invokeMethod(
            socket_, [this, alive = std::weak_ptr(alive_)] { if (!alive.expired()) readAvailable(); },
            Qt::QueuedConnection);
    }
}

void NetworkSyncChannel::send(Bytes payload) {
    if (isClosed_) return;
    const auto header = SyncFrames::header(payload.size());
    outgoing_.emplace_back(header.begin(), header.end());
    outgoing_.push_back(std::move(payload));
    writeSome();
}

void NetworkSyncChannel::writeSome() {
    // Once closed, everything left goes at once (see close()).
    const qint64 ahead = isClosed_ ? std::numeric_limits<qint64>::max() : maximumPerTurn;
    while (!outgoing_.empty() && socket_->bytesToWrite() < ahead) {
        const Bytes& first = outgoing_.front();
        const auto piece = std::min<std::size_t>(first.size() - handedOver_, std::size_t(maximumPerTurn));
        socket_->write(reinterpret_cast<const char*>(first.data() + handedOver_), qint64(piece));
        handedOver_ += piece;
        if (handedOver_ == first.size()) {
            outgoing_.pop_front();
            handedOver_ = 0;
        }
    }
}

void NetworkSyncChannel::close() {
    if (isClosed_) return;
    isClosed_ = true;
    writeSome();
    // Hands what is queued to the system now, so that it leaves even when the channel is dropped
    // right after (as the sync screen does when it goes); then closes once all of it is written.
    // A connection not yet made is dropped at once.
    socket_->flush();
    socket_->disconnectFromHost();
    if (socket_->state() == QAbstractSocket::UnconnectedState) lineEnded(std::nullopt);
}

void NetworkSyncChannel::setReceiveLimit(std::uint32_t limit) {
    frames_.setLimit(limit);
}

void NetworkSyncChannel::readAvailable() {
    const std::weak_ptr<char> alive = alive_;
    // Runs in Qt's slots, which no exception may leave: a frame too large to hold in memory, or a
    // handler that fails, ends the line with its reason instead.
    try {
        readFrames();
    } catch (const std::bad_alloc&) {
        if (!alive.expired()) finish(std::string(outOfMemoryMessage));
    } catch (const std::exception& error) {
        if (!alive.expired()) finish(std::string(error.what()));
    }
}

void NetworkSyncChannel::readFrames() {
    const std::weak_ptr<char> alive = alive_;
    qint64 taken = 0;
    while (!finished_ && socket_->bytesAvailable() > 0) {
        if (taken >= maximumPerTurn) {
            // The rest on a later turn, so that other work runs in between.
            QMetaObject::invokeMethod(
                socket_, [this, alive] { if (!alive.expired()) readAvailable(); }, Qt::QueuedConnection);
            return;
        }
        const QByteArray chunk = socket_->read(maximumRead);
        taken += chunk.size();
        if (auto handler = onActivity) handler();
        if (alive.expired() || finished_) return;
        std::vector<Bytes> payloads =
            frames_.append(std::span(reinterpret_cast<const std::uint8_t*>(chunk.constData()), chunk.size()));
        for (Bytes& payload : payloads) {
            if (auto handler = onMessage) handler(std::move(payload));
            if (alive.expired() || finished_) return;
        }
    }
}

void NetworkSyncChannel::lineEnded(CloseReason reason) {
    // Reported on a later turn, so close() and send() never report the end from inside the call.
    QMetaObject::invokeMethod(
        socket_,
        [this, alive = std::weak_ptr(alive_), reason = std::move(reason)] {
            if (!alive.expired()) finish(reason);
        },
        Qt::QueuedConnection);
}

void NetworkSyncChannel::finish(CloseReason reason) {
    if (finished_) return;
    finished_ = true;
    isClosed_ = true;
    socket_->abort();
    // The handler may destroy this channel: nothing is touched after it.
    if (auto handler = onClose) handler(reason);
}

} // namespace ventaro
