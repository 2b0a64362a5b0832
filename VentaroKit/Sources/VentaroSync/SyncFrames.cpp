#include "VentaroSync/SyncFrames.h"

#include <algorithm>
#include <limits>
#include <string>

namespace ventaro {

namespace {

constexpr std::size_t headerSize = 4;

std::uint32_t readLength(const std::uint8_t* bytes) {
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
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    std::vector<Bytes> payloads;
    while (buffer_.size() - start_ >= headerSize) {
        const std::uint32_t length = readLength(buffer_.data() + start_);
        if (length > limit_) throw SyncFrameTooLarge(length);
        if (buffer_.size() - start_ - headerSize < length) break;
        const auto first = buffer_.begin() + static_cast<std::ptrdiff_t>(start_ + headerSize);
        payloads.emplace_back(first, first + length);
        start_ += headerSize + length;
    }
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    } else if (start_ > 0 && start_ >= buffer_.size() / 2) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
        start_ = 0;
    }
    return payloads;
}

void SyncFrames::setLimit(std::uint32_t limit) {
    limit_ = std::min(limit, maximumLength);
}

std::array<std::uint8_t, 4> SyncFrames::header(std::size_t payloadSize) {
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
