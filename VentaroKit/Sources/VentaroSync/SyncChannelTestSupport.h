/*
 * Declares a recorder for what a channel reports, and conversions between text and bytes.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VentaroPlatform/EventLoopTestSupport.h"
#include "VentaroSync/SyncChannel.h"

namespace ventaro::test {

// Everything one channel reported.
struct ChannelLog {
    std::vector<std::string> messages;
    std::vector<SyncChannel::CloseReason> closes;

    // Replaces the channel's onMessage and onClose; onActivity stays as it was.
    void attach(SyncChannel& channel);
};

std::string textOf(const Bytes& bytes);
Bytes bytesOf(const std::string& text);

} // namespace ventaro::test
