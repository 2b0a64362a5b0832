/*
 * Turns what a channel reports into lists a test can compare, with payloads kept as text.
 */
#include "VentaroSync/SyncChannelTestSupport.h"

namespace ventaro::test {

// The callbacks keep a pointer to this log, so it must outlive their use.
void ChannelLog::attach(SyncChannel& channel) {
    channel.onMessage = [this](const Bytes& payload) { messages.push_back(textOf(payload)); };
    channel.onClose = [this](const SyncChannel::CloseReason& reason) { closes.push_back(reason); };
}

std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

} // namespace ventaro::test
