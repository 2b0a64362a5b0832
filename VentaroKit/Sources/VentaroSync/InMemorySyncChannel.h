#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "VentaroSync/SyncChannel.h"

namespace ventaro {

// Two connected channels in one process, for tests. Whatever one end sends or does reaches the
// other on a later turn of the event loop, never inside the call, so a session may end and drop
// its channel from any handler.
class InMemorySyncChannel final : public SyncChannel {
public:
    using Pair = std::pair<std::unique_ptr<InMemorySyncChannel>, std::unique_ptr<InMemorySyncChannel>>;
    static Pair pair();

    ~InMemorySyncChannel() override;

    void start() override;
    void send(Bytes payload) override;
    void close() override;
    void setReceiveLimit(std::uint32_t limit) override;

    // The line breaks: both ends hear of it with this reason.
    void breakLine(const std::string& reason);
    // Payloads sent so far, in order (dropped ones not counted).
    const std::vector<Bytes>& sent() const { return sent_; }

private:
    struct Line;
    InMemorySyncChannel(std::shared_ptr<Line> line, int side);
    void post(int side, std::function<void(InMemorySyncChannel&)> action);
    void receive(const Bytes& payload);
    void finish(const CloseReason& reason);

    std::shared_ptr<Line> line_;
    int side_;
    bool started_ = false;
    bool isClosed_ = false;
    bool finished_ = false;
    std::uint32_t limit_ = SyncFrames::maximumLength;
    std::vector<std::function<void(InMemorySyncChannel&)>> beforeStart_;
    std::vector<Bytes> sent_;
};

} // namespace ventaro
