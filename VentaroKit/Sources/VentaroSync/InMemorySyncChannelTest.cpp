/*
 * Checks the connected in-process pair by turning the event loop by hand: calls only queue work,
 * and handlers run while a spin helper turns the loop. The fixture attaches a log to each end and
 * starts both, while the last test builds its own pair to keep one end unstarted.
 */
#include "VentaroSync/InMemorySyncChannel.h"

#include <gtest/gtest.h>

#include "VentaroSync/SyncChannelTestSupport.h"

namespace ventaro {
namespace {

using test::bytesOf;
using test::ChannelLog;

struct InMemorySyncChannelTest : ::testing::Test {
    InMemorySyncChannel::Pair line = InMemorySyncChannel::pair();
    ChannelLog a, b;

    void SetUp() override {
        a.attach(*line.first);
        b.attach(*line.second);
        line.first->start();
        line.second->start();
    }
};

TEST_F(InMemorySyncChannelTest, DeliversInOrderOnALaterTurnNeverInsideSend) {
    line.first->send(bytesOf("one"));
    line.first->send(bytesOf("two"));
    // The loop has not turned since the sends, so both payloads are still queued.
    EXPECT_TRUE(b.messages.empty());
    ASSERT_TRUE(test::spinUntil([&] { return b.messages.size() == 2; }));
    EXPECT_EQ(b.messages, (std::vector<std::string>{"one", "two"}));
}

TEST_F(InMemorySyncChannelTest, CloseDeliversWhatWasSentThenEndsBothSidesOnce) {
    line.first->send(bytesOf("last"));
    line.first->close();
    line.first->close();
    line.first->send(bytesOf("dropped"));
    EXPECT_TRUE(a.closes.empty()) << "close() does not report from inside the call";
    ASSERT_TRUE(test::spinUntil([&] { return a.closes.size() == 1 && b.closes.size() == 1; }));
    // Extra turns, so that a second report from the repeated close() would show.
    test::spinBriefly();
    EXPECT_EQ(b.messages, std::vector<std::string>{"last"});
    EXPECT_EQ(a.closes, std::vector<SyncChannel::CloseReason>{std::nullopt});
    EXPECT_EQ(b.closes, std::vector<SyncChannel::CloseReason>{std::nullopt});
}

TEST_F(InMemorySyncChannelTest, AHandlerMayDropItsChannel) {
    line.second->onMessage = [&](const Bytes&) { line.second.reset(); };
    line.first->send(bytesOf("bye"));
    // Already queued when the first message destroys the receiver; its action then finds a null
    // end.
    line.first->send(bytesOf("unheard"));
    ASSERT_TRUE(test::spinUntil([&] { return line.second == nullptr; }));
    ASSERT_TRUE(test::spinUntil([&] { return a.closes.size() == 1; }))
        << "the other end sees the line go";
}

TEST_F(InMemorySyncChannelTest, APayloadOverTheReceiveLimitEndsTheLine) {
    line.second->setReceiveLimit(4);
    // Four bytes equal the limit and pass; the five of the next payload exceed it.
    line.first->send(bytesOf("four"));
    line.first->send(bytesOf("fives"));
    ASSERT_TRUE(test::spinUntil([&] { return a.closes.size() == 1 && b.closes.size() == 1; }));
    EXPECT_EQ(b.messages, std::vector<std::string>{"four"});
    ASSERT_TRUE(b.closes[0].has_value());
}

TEST(InMemorySyncChannel, NothingIsDeliveredBeforeStart) {
    auto [first, second] = InMemorySyncChannel::pair();
    ChannelLog log;
    log.attach(*second);
    first->start();
    first->send(bytesOf("early"));
    // Runs the queued action while the second end is unstarted, so it is held until start() queues
    // it again.
    test::spinBriefly();
    EXPECT_TRUE(log.messages.empty());
    second->start();
    ASSERT_TRUE(test::spinUntil([&] { return log.messages.size() == 1; }));
}

} // namespace
} // namespace ventaro
