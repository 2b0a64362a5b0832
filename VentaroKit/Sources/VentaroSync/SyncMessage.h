#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "VentaroStorage/HistoryManifest.h"
#include "VentaroSync/SyncFrames.h"

namespace ventaro {

// One message of the sync protocol: a JSON object with exactly one key, the case name.
struct SyncMessage {
    static constexpr std::int64_t protocolVersion = 1;

    // The first message of the device that starts a sync.
    struct Hello {
        std::int64_t protocolVersion = SyncMessage::protocolVersion;
        std::string deviceName;
        std::int64_t code = 0;  // the pairing code both screens show, 1000 to 9999
        friend bool operator==(const Hello&, const Hello&) = default;
    };
    struct Accept {
        friend bool operator==(const Accept&, const Accept&) = default;
    };
    struct Decline {
        friend bool operator==(const Decline&, const Decline&) = default;
    };
    // The bytes of a history file holding what the other device lacks.
    struct Records {
        Bytes historyFile;
        friend bool operator==(const Records&, const Records&) = default;
    };
    struct Done {
        std::int64_t added = 0;
        friend bool operator==(const Done&, const Done&) = default;
    };
    // The sender stopped; the text is what its own user sees.
    struct Failed {
        std::string reason;
        friend bool operator==(const Failed&, const Failed&) = default;
    };

    std::variant<Hello, Accept, Decline, HistoryManifest, Records, Done, Failed> value;

    friend bool operator==(const SyncMessage&, const SyncMessage&) = default;

    // Compact JSON. Throws EncodingError (text that is not UTF-8).
    Bytes encode() const;
    // Throws DecodingError; a message without exactly one case key says
    // "Invalid number of keys found, expected one.".
    static SyncMessage decode(std::span<const std::uint8_t> payload);
};

} // namespace ventaro
