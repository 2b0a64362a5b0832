/*
 * Runs the TCP channel over real loopback connections, turning the event loop until the expected
 * messages or closes have been logged. Some tests put a channel at both ends; others keep a raw
 * socket as the peer, to write exact bytes or to see what the channel sent and when it hung up.
 * Each test starts its client before taking the server's end, since only start() opens the
 * connection.
 */
#include "VentaroSync/NetworkSyncChannel.h"

#include <new>

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "VentaroSync/SyncChannelTestSupport.h"

namespace ventaro {
namespace {

using test::bytesOf;
using test::ChannelLog;

// A loopback listener; each test connects a channel to it and takes the other end as it needs.
struct NetworkSyncChannelTest : ::testing::Test {
    QTcpServer server;

    // Port 0 lets the system pick a free port, which serverPort() then reports.
    void SetUp() override { ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0)); }

    std::unique_ptr<NetworkSyncChannel> connectChannel() {
        return NetworkSyncChannel::connecting(QHostAddress::LocalHost, server.serverPort());
    }

    // The returned socket belongs to the server unless it is passed to accepted(), whose channel
    // clears the parent and takes ownership.
    QTcpSocket* acceptRaw() {
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value;
        // hence the null check below.
        EXPECT_TRUE(test::spinUntil([&] { return server.hasPendingConnections(); }));
        QTcpSocket* socket = server.nextPendingConnection();
        if (socket != nullptr) {
            EXPECT_TRUE(test::spinUntil(
                [&] { return socket->state() == QAbstractSocket::ConnectedState; }));
        }
        return socket;
    }

    static void writeRaw(QTcpSocket* socket, const Bytes& bytes) {
        socket->write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        // Hands the bytes to the system now, without waiting for a turn of the loop.
        socket->flush();
    }
};

TEST_F(NetworkSyncChannelTest, PayloadsArriveInOrderAcrossManyReads) {
    auto client = connectChannel();
    client->start();
    auto server_end = NetworkSyncChannel::accepted(acceptRaw());
    // An accepted channel starts with a limit of 65,536 bytes, far below the 3,145,745 of the
    // large payload, so the limit is raised before any frame is read.
    server_end->setReceiveLimit(SyncFrames::maximumLength);
    ChannelLog log;
    log.attach(*server_end);
    server_end->start();

    const std::string large(3 * 1'048'576 + 17, 'x');  // spans several reads of at most 1 MiB
    client->send(bytesOf("first"));
    client->send(bytesOf(large));
    // An empty payload is still a frame, a header with nothing after it, and must arrive as a
    // message of its own.
    client->send(bytesOf(""));
    client->send(bytesOf("last"));
    ASSERT_TRUE(test::spinUntil([&] { return log.messages.size() == 4; }));
    EXPECT_EQ(log.messages[0], "first");
    EXPECT_EQ(log.messages[1], large);
    EXPECT_EQ(log.messages[2], "");
    EXPECT_EQ(log.messages[3], "last");
    EXPECT_TRUE(log.closes.empty());
}

TEST_F(NetworkSyncChannelTest, ThePeersEndComesAfterItsLastFramesAndOnlyOnce) {
    auto client = connectChannel();
    ChannelLog log;
    log.attach(*client);
    client->start();
    QTcpSocket* peer = acceptRaw();
    Bytes both = SyncFrames::frame(bytesOf("a"));
    const Bytes second = SyncFrames::frame(bytesOf("b"));
    both.insert(both.end(), second.begin(), second.end());
    writeRaw(peer, both);
    // Qt signals a remote close through both errorOccurred and disconnected, so the channel queues
    // its end twice; finished_ lets one report through.
    peer->disconnectFromHost();

    ASSERT_TRUE(test::spinUntil([&] { return !log.closes.empty(); }));
    // Waiting stopped at the first close; these turns give a second one the chance to appear.
    test::spinBriefly();
    EXPECT_EQ(log.messages, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log.closes, std::vector<SyncChannel::CloseReason>{std::nullopt});
}

TEST_F(NetworkSyncChannelTest, CloseReportsTheEndLaterOnceAndDropsLaterSends) {
    auto client = connectChannel();
    ChannelLog log;
    log.attach(*client);
    client->start();
    QTcpSocket* peer = acceptRaw();
    client->send(bytesOf("before"));
    client->close();
    client->close();
    EXPECT_TRUE(log.closes.empty()) << "never from inside close()";
    // Ignored, because close() sets isClosed_ at once, although the end has not been reported yet.
    client->send(bytesOf("after"));

    ASSERT_TRUE(test::spinUntil([&] { return !log.closes.empty(); }));
    // Once the peer is disconnected no more bytes can come, so readAll() below returns everything
    // the client sent.
    ASSERT_TRUE(test::spinUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    test::spinBriefly();
    EXPECT_EQ(log.closes, std::vector<SyncChannel::CloseReason>{std::nullopt});
    const Bytes expected = SyncFrames::frame(bytesOf("before"));
    const QByteArray received = peer->readAll();
    EXPECT_EQ(Bytes(received.begin(), received.end()), expected) << "the close came after the send";
}

TEST_F(NetworkSyncChannelTest, ARefusedConnectionEndsWithItsError) {
    // Read before close(), since a server that is not listening reports port 0.
    const quint16 port = server.serverPort();
    server.close();
    auto client = NetworkSyncChannel::connecting(QHostAddress::LocalHost, port);
    ChannelLog log;
    log.attach(*client);
    client->start();
    ASSERT_TRUE(test::spinUntil([&] { return !log.closes.empty(); }));
    test::spinBriefly();
    ASSERT_EQ(log.closes.size(), 1u);
    // A refusal takes the error branch, which passes on the socket's error text; a plain close by
    // the peer would carry no reason.
    EXPECT_TRUE(log.closes[0].has_value());
}

TEST_F(NetworkSyncChannelTest, AnOversizedHeaderEndsTheLineWithoutDeliveringItsRead) {
    auto client = connectChannel();
    ChannelLog log;
    log.attach(*client);
    client->start();
    QTcpSocket* peer = acceptRaw();
    Bytes stream = SyncFrames::frame(bytesOf("same read"));
    // A header announcing 4,294,967,295 bytes, written together with the complete frame so that
    // one read can hold both.
    stream.insert(stream.end(), {0xFF, 0xFF, 0xFF, 0xFF});
    writeRaw(peer, stream);

    ASSERT_TRUE(test::spinUntil([&] { return !log.closes.empty(); }));
    test::spinBriefly();
    // Payloads are handed out only after append() returns. It throws on the bad header, so the
    // complete frame before it is lost as well.
    EXPECT_TRUE(log.messages.empty());
    ASSERT_EQ(log.closes.size(), 1u);
    ASSERT_TRUE(log.closes[0].has_value());
    EXPECT_NE(log.closes[0]->find("4294967295"), std::string::npos) << *log.closes[0];
    // finish() aborts the socket, which the peer sees as a disconnect.
    ASSERT_TRUE(test::spinUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
}

// A frame within the limit that cannot be held (or handled) in memory ends the line: no exception
// leaves the socket's slot.
TEST_F(NetworkSyncChannelTest, AMessageTooLargeForMemoryEndsTheLineWithItsReason) {
    auto client = connectChannel();
    ChannelLog log;
    log.attach(*client);
    // Replaces the message handler after attach(), leaving the log to record the close.
    client->onMessage = [&](const Bytes& payload) {
        log.messages.push_back(test::textOf(payload));
        // Stands in for a real allocation failure: the throw passes through readFrames() and is
        // caught in readAvailable(), which finishes the channel with the fixed message.
        throw std::bad_alloc();
    };
    client->start();
    QTcpSocket* peer = acceptRaw();
    Bytes stream = SyncFrames::frame(bytesOf("first"));
    const Bytes second = SyncFrames::frame(bytesOf("second"));
    stream.insert(stream.end(), second.begin(), second.end());
    writeRaw(peer, stream);

    ASSERT_TRUE(test::spinUntil([&] { return !log.closes.empty(); }));
    test::spinBriefly();
    // The throw abandons the loop over the payloads, so the second is not delivered even if the
    // same read brought it.
    EXPECT_EQ(log.messages.size(), 1u);
    ASSERT_EQ(log.closes.size(), 1u);
    EXPECT_EQ(log.closes[0], std::string(NetworkSyncChannel::outOfMemoryMessage));
    ASSERT_TRUE(test::spinUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(NetworkSyncChannelTest, AnUnacceptedIncomingConnectionIsHeldToSmallFrames) {
    struct Case {
        std::size_t size;
        bool lifted;
        bool delivered;
    };
    // The limit is inclusive: 65,536 bytes pass and 65,537 end the line, unless the limit was
    // raised first, when 65,537 pass too.
    for (Case c : {Case{NetworkSyncChannel::unacceptedLimit, false, true},
                   Case{NetworkSyncChannel::unacceptedLimit + 1, false, false},
                   Case{NetworkSyncChannel::unacceptedLimit + 1, true, true}}) {
        auto client = connectChannel();
        client->start();
        auto incoming = NetworkSyncChannel::accepted(acceptRaw());
        if (c.lifted) incoming->setReceiveLimit(SyncFrames::maximumLength);
        ChannelLog log;
        log.attach(*incoming);
        incoming->start();
        client->send(Bytes(c.size, 'h'));
        ASSERT_TRUE(test::spinUntil([&] { return !log.messages.empty() || !log.closes.empty(); }));
        EXPECT_EQ(log.messages.size(), c.delivered ? 1u : 0u) << c.size;
        EXPECT_EQ(log.closes.size(), c.delivered ? 0u : 1u) << c.size;
    }
}

TEST_F(NetworkSyncChannelTest, AHandlerMayDestroyItsChannel) {
    auto client = connectChannel();
    client->start();
    auto incoming = NetworkSyncChannel::accepted(acceptRaw());
    int calls = 0;
    // The channel calls a copy of this handler, so the captures stay valid after reset() destroys
    // the original.
    incoming->onMessage = [&](const Bytes&) {
        ++calls;
        incoming.reset();
    };
    incoming->start();
    client->send(bytesOf("one"));
    client->send(bytesOf("two"));
    ASSERT_TRUE(test::spinUntil([&] { return incoming == nullptr; }));
    test::spinBriefly();
    // After the handler returns, the channel's code finds its alive_ token expired and stops, so
    // the second payload is dropped whether or not it came in the same read.
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace ventaro
