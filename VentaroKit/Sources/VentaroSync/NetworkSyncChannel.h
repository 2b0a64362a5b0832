#pragma once

#include <deque>
#include <memory>
#include <optional>

#include <QHostAddress>

#include "VentaroSync/SyncChannel.h"

class QTcpSocket;

namespace ventaro {

// A sync channel over one TCP connection. Every end of the line (the peer's end, an error, a
// refused connection, close(), a frame over the limit or too large for memory, a message handler
// that throws) is reported once through onClose, on a later turn of the event loop.
class NetworkSyncChannel final : public SyncChannel {
public:
    // What an incoming connection may send before its user accepted: a hello is far smaller.
    static constexpr std::uint32_t unacceptedLimit = 65'536;
    static constexpr qint64 maximumRead = 1'048'576;
    // At most this much is taken from the socket in one turn of the event loop, and handed to it
    // ahead of what has left, so that a large message never stalls the loop.
    static constexpr qint64 maximumPerTurn = 4 * maximumRead;
    static constexpr const char* outOfMemoryMessage = "A message is too large for this device's memory.";

    // An outgoing connection, opened by start().
    static std::unique_ptr<NetworkSyncChannel> connecting(const QHostAddress& address, quint16 port);
    // A connection that a listener accepted; held to unacceptedLimit until its user accepts.
    static std::unique_ptr<NetworkSyncChannel> accepted(QTcpSocket* socket);

    ~NetworkSyncChannel() override;

    void start() override;
    void send(Bytes payload) override;
    void close() override;
    void setReceiveLimit(std::uint32_t limit) override;

private:
    struct Target {
        QHostAddress address;
        quint16 port;
    };

    NetworkSyncChannel(QTcpSocket* socket, std::optional<Target> target);
    void readAvailable();
    void readFrames();
    void writeSome();
    void lineEnded(CloseReason reason);
    void finish(CloseReason reason);

    QTcpSocket* socket_;  // owned; deleted later, since its own signals may be running
    std::optional<Target> target_;
    SyncFrames frames_;
    std::deque<Bytes> outgoing_;  // frame headers and payloads not yet handed to the socket
    std::size_t handedOver_ = 0;   // of the first of them
    bool isClosed_ = false;
    bool finished_ = false;
    // Lets handlers notice that a callback destroyed this channel.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace ventaro
