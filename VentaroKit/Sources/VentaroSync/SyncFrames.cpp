/*
 * Cuts a received byte stream into payloads and puts the length header on payloads to send.
 * Receiving alternates between two steps, collecting four header bytes and then the announced
 * number of payload bytes; whatever is incomplete stays in the members for the next call. The
 * limit is compared once, when a header is whole, so changing it later does not affect a payload
 * already on its way.
 */
#include "VentaroSync/SyncFrames.h"

#include <algorithm>
#include <limits>
#include <string>

namespace ventaro {

namespace {

std::uint32_t readLength(const std::uint8_t* bytes) {
    // Each byte is widened before the shift, as a first byte of 0x80 or more would otherwise reach
    // the sign bit of an int. The bytes 00 01 02 03 give 0x010203.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

} // namespace

SyncFrameTooLarge::SyncFrameTooLarge(std::uint64_t announcedLength)
    : std::runtime_error("A message of " + std::to_string(announcedLength) +
                         " bytes is larger than the sync accepts."),
      announcedLength_(announcedLength) {}

SyncFramingError::SyncFramingError(std::size_t payloadSize)
    : std::runtime_error("A message of " + std::to_string(payloadSize) +
                         " bytes is too large to send.") {}

std::vector<Bytes> SyncFrames::append(std::span<const std::uint8_t> bytes) {
    std::vector<Bytes> payloads;
    // A refused header stays in header_, because the throw comes before the clear. The second
    // condition looks at it again on the next call, even one without bytes, so it throws again
    // unless the limit was raised.
    while (!bytes.empty() || (!expected_ && header_.size() == headerSize)) {
        if (!expected_) {
            const std::size_t take = std::min(headerSize - header_.size(), bytes.size());
            header_.insert(header_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
            bytes = bytes.subspan(take);
            if (header_.size() < headerSize) break;
            const std::uint32_t length = readLength(header_.data());
            if (length > limit_) throw SyncFrameTooLarge(length);
            header_.clear();
            // A length of 0 falls through and completes an empty payload at once, even when no
            // bytes are left.
            expected_ = length;
        }
        const std::size_t take = std::min(std::size_t{*expected_} - payload_.size(), bytes.size());
        if (take > 0 && payload_.empty()) payload_.reserve(*expected_);
        payload_.insert(payload_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
        bytes = bytes.subspan(take);
        if (payload_.size() < *expected_) break;
        payloads.push_back(std::move(payload_));
        payload_ = {};
        expected_.reset();
    }
    return payloads;
}

void SyncFrames::setLimit(std::uint32_t limit) {
    limit_ = std::min(limit, maximumLength);
}

std::array<std::uint8_t, 4> SyncFrames::header(std::size_t payloadSize) {
    // Compared before the narrowing, which would turn 4 GiB into a length of 0. Sending is bound
    // by the 32 bits alone, not by maximumLength.
    if (payloadSize > std::numeric_limits<std::uint32_t>::max()) throw SyncFramingError(payloadSize);
    const auto length = static_cast<std::uint32_t>(payloadSize);
    return {static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
            static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
}

Bytes SyncFrames::frame(std::span<const std::uint8_t> payload) {
    const auto head = header(payload.size());
    Bytes framed;
    framed.reserve(headerSize + payload.size());
    framed.insert(framed.end(), head.begin(), head.end());
    framed.insert(framed.end(), payload.begin(), payload.end());
    return framed;
}

} // namespace ventaro
