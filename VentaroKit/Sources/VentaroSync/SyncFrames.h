#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace ventaro {

using Bytes = std::vector<std::uint8_t>;

// A frame header announced more payload than the receiver takes.
class SyncFrameTooLarge : public std::runtime_error {
public:
    explicit SyncFrameTooLarge(std::uint64_t announcedLength);
    std::uint64_t announcedLength() const { return announcedLength_; }

private:
    std::uint64_t announcedLength_;
};

// A payload too large for the 32-bit length: framing it would desynchronise the stream.
class SyncFramingError : public std::runtime_error {
public:
    explicit SyncFramingError(std::size_t payloadSize);
};

// The receiving side's reassembly of the byte stream into frames: a 4-byte big-endian length,
// then that many payload bytes.
class SyncFrames {
public:
    static constexpr std::uint32_t maximumLength = 536'870'912;

    // Payloads that the new bytes complete, in stream order. Throws SyncFrameTooLarge when a header
    // announces more than the limit; payloads cut in the same call are then not returned.
    std::vector<Bytes> append(std::span<const std::uint8_t> bytes);

    // The limit applied to headers read from now on (at most maximumLength).
    void setLimit(std::uint32_t limit);
    std::uint32_t limit() const { return limit_; }

    // Bytes received but not yet cut into whole frames.
    std::size_t bufferedBytes() const { return header_.size() + (expected_ ? headerSize : 0) + payload_.size(); }

    // The bytes to send for one payload. Throws SyncFramingError for 4 GiB or more.
    static Bytes frame(std::span<const std::uint8_t> payload);
    // The 4-byte header alone, for senders that write the payload from where it lies.
    static std::array<std::uint8_t, 4> header(std::size_t payloadSize);

private:
    static constexpr std::size_t headerSize = 4;

    Bytes header_;                           // of the next frame, until whole
    std::optional<std::uint32_t> expected_;  // the length of the payload being received
    // Taken for the whole payload once its first bytes arrive (a header alone reserves nothing),
    // so a large message is neither copied as it grows nor when it is handed out.
    Bytes payload_;
    std::uint32_t limit_ = maximumLength;
};

} // namespace ventaro
