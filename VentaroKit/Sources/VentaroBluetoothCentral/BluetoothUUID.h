#pragma once

// A Bluetooth attribute identifier (service or characteristic): 128 bits, written either in full
// or, for identifiers on the Bluetooth base UUID, as four or eight hexadecimal digits. Two
// spellings of the same identifier compare equal.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ventaro {

class BluetoothUUID {
public:
    constexpr BluetoothUUID() = default;

    // Accepts "2A19", "0000180F" or the 36-character form with hyphens, in either letter case.
    static constexpr std::optional<BluetoothUUID> fromString(std::string_view text);

    // The short form (four or eight digits) on the base UUID, else the 36-character form;
    // upper-case hexadecimal.
    std::string toString() const;

    // Compared as two 64-bit numbers in byte order: identifiers are compared on every reading,
    // and a byte array's comparison is a call of memcmp.
    friend constexpr bool operator==(const BluetoothUUID& a, const BluetoothUUID& b) {
        return a.half(0) == b.half(0) && a.half(8) == b.half(8);
    }
    friend constexpr std::strong_ordering operator<=>(const BluetoothUUID& a, const BluetoothUUID& b) {
        if (const auto high = a.half(0) <=> b.half(0); high != 0) return high;
        return a.half(8) <=> b.half(8);
    }

private:
    using Bytes = std::array<std::uint8_t, 16>;

    // 00000000-0000-1000-8000-00805F9B34FB: the short forms fill in its first four bytes.
    static constexpr Bytes base = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                   0x80, 0x00, 0x00, 0x80, 0x5F, 0x9B, 0x34, 0xFB};

    static constexpr std::optional<std::uint8_t> hexDigit(char c) {
        if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
        if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
        if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
        return std::nullopt;
    }

    // Reads hexadecimal digits into consecutive bytes from byte `first`, skipping hyphens where
    // the full form places them.
    static constexpr bool readHex(std::string_view digits, Bytes& bytes, std::size_t first);

    // Eight bytes from `first`, the first of them the most significant.
    constexpr std::uint64_t half(std::size_t first) const {
        std::uint64_t value = 0;
        for (std::size_t i = first; i < first + 8; ++i) value = value << 8 | bytes_[i];
        return value;
    }

    Bytes bytes_{};
};

constexpr bool BluetoothUUID::readHex(std::string_view digits, Bytes& bytes, std::size_t first) {
    std::size_t byte = first;
    bool high = true;
    for (char c : digits) {
        const auto digit = hexDigit(c);
        if (!digit) return false;
        if (high) {
            bytes[byte] = static_cast<std::uint8_t>(*digit << 4);
        } else {
            bytes[byte] = static_cast<std::uint8_t>(bytes[byte] | *digit);
            ++byte;
        }
        high = !high;
    }
    return true;
}

constexpr std::optional<BluetoothUUID> BluetoothUUID::fromString(std::string_view text) {
    BluetoothUUID uuid;
    uuid.bytes_ = base;
    if (text.size() == 4) {
        if (!readHex(text, uuid.bytes_, 2)) return std::nullopt;
        return uuid;
    }
    if (text.size() == 8) {
        if (!readHex(text, uuid.bytes_, 0)) return std::nullopt;
        return uuid;
    }
    if (text.size() != 36) return std::nullopt;
    // Groups of 8, 4, 4, 4 and 12 digits, separated by hyphens.
    constexpr std::array<std::size_t, 5> starts = {0, 9, 14, 19, 24};
    constexpr std::array<std::size_t, 5> lengths = {8, 4, 4, 4, 12};
    std::size_t byte = 0;
    for (std::size_t group = 0; group < starts.size(); ++group) {
        if (group > 0 && text[starts[group] - 1] != '-') return std::nullopt;
        if (!readHex(text.substr(starts[group], lengths[group]), uuid.bytes_, byte)) return std::nullopt;
        byte += lengths[group] / 2;
    }
    return uuid;
}

}  // namespace ventaro
