// Feeds arbitrary bytes to the sync message decoder; what it accepts must encode and decode equal.
#include <cstddef>
#include <cstdint>
#include <span>

#include "VentaroSync/SyncMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto message = ventaro::SyncMessage::decode(std::span(data, size));
        if (ventaro::SyncMessage::decode(message.encode()) != message) __builtin_trap();
    } catch (const ventaro::DecodingError&) {
    } catch (const ventaro::EncodingError&) {
        // Text that is not UTF-8 decodes but cannot be sent back: the session reports it.
    }
    return 0;
}
