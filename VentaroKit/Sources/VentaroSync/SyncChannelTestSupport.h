#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VentaroSync/SyncChannel.h"

namespace ventaro::test {

// Turns the event loop until the condition holds or ten seconds pass; false on the time-out.
bool spinUntil(const std::function<bool()>& condition);
// Turns the event loop for a short while, for "nothing more happens" checks.
void spinBriefly();

// Everything one channel reported.
struct ChannelLog {
    std::vector<std::string> messages;
    std::vector<SyncChannel::CloseReason> closes;

    void attach(SyncChannel& channel);
};

std::string textOf(const Bytes& bytes);
Bytes bytesOf(const std::string& text);

} // namespace ventaro::test
