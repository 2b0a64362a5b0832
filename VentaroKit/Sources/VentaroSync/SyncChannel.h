#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "VentaroSync/SyncFrames.h"

namespace ventaro {

// The seam between a sync session and the line it talks over: whole messages both ways, and one
// report that the line is gone.
class SyncChannel {
public:
    // The description of what ended the line; absent for an orderly end or a cancel.
    using CloseReason = std::optional<std::string>;

    virtual ~SyncChannel() = default;

    // Each received payload, without its frame header, in stream order; handed over for good.
    std::function<void(Bytes&&)> onMessage;
    // Called exactly once when the line is gone, never from inside close() or send().
    std::function<void(const CloseReason&)> onClose;
    // Called when bytes of the peer arrive or bytes of ours leave, also within a frame: the line
    // moves, however long a message takes.
    std::function<void()> onActivity;

    virtual void start() = 0;
    // Sends one payload as one frame; dropped once the channel is closed. A payload too large to
    // frame throws SyncFramingError before anything is sent.
    virtual void send(Bytes payload) = 0;
    // Ends the conversation after what was sent so far; the end is reported later, once.
    virtual void close() = 0;
    // The largest frame accepted from the peer from now on (an unaccepted incoming connection is
    // held to a small limit, lifted when its user accepts).
    virtual void setReceiveLimit(std::uint32_t limit) = 0;
};

} // namespace ventaro
