/*
 * Makes version 4 identifiers from random words and writes them as text.
 */
#include "VentaroCore/UUID.h"

#include <random>

#include <fmt/format.h>

namespace ventaro {

UUID UUID::random() {
    // One generator per thread, seeded on first use, so threads share no state and need no lock.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    UUID uuid;
    for (std::size_t i = 0; i < uuid.bytes.size(); i += 8) {
        std::uint64_t word = generator();
        for (std::size_t j = 0; j < 8; ++j, word >>= 8) uuid.bytes[i + j] = static_cast<std::uint8_t>(word);
    }
    // Only the high four bits change: 0xAB becomes 0x4B.
    uuid.bytes[6] = static_cast<std::uint8_t>((uuid.bytes[6] & 0x0F) | 0x40);  // version 4
    uuid.bytes[8] = static_cast<std::uint8_t>((uuid.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return uuid;
}

std::string UUID::string() const {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes precede these bytes, which gives groups of 4, 2, 2, 2 and 6 bytes.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02X}", bytes[i]);
    }
    return text;
}

}  // namespace ventaro
