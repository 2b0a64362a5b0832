/*
 * Encodes bytes to padded Base64 text and decodes it strictly. Both directions work on groups of
 * 24 bits, three bytes against four characters, and treat the incomplete last group separately.
 * Decoding looks each character up in a table built from the encoder's alphabet, so the two cannot
 * disagree, and gives no partial result: one bad character rejects the whole text.
 */
#include "VentaroCore/Base64.h"

#include <array>

#include "VentaroCore/AppendInChunks.h"

namespace ventaro::base64 {

namespace {
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t invalid = 0xff;  // any value with the top two bits set

// Inverts the alphabet at compile time: 'A' gives 0, '/' gives 63 and other bytes give invalid.
// '=' is among those others, so padding inside a full group is rejected like any foreign
// character.
constexpr std::array<std::uint8_t, 256> decodingTable = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(invalid);
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    return table;
}();

// The cast matters where char is signed: a byte above 127 would otherwise be a negative index.
std::uint8_t sextet(char c) {
    return decodingTable[static_cast<unsigned char>(c)];
}
}  // namespace

// Rounds up to whole groups: 3 bytes give 4 characters, 4 bytes give (4 + 2) / 3 * 4 = 8, and 0
// bytes give 0.
std::size_t encodedLength(std::size_t byteCount) {
    return (byteCount + 2) / 3 * 4;
}

// Keeps what out already holds. The string is grown once to its final length and then filled
// through a cursor, so encodedLength must match exactly what is written below.
void append(std::string& out, std::span<const std::uint8_t> bytes) {
    const std::size_t start = out.size();
    out.resize(start + encodedLength(bytes.size()));
    char* cursor = out.data() + start;
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group =
            std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        *cursor++ = alphabet[group >> 18];
        *cursor++ = alphabet[(group >> 12) & 0x3f];
        *cursor++ = alphabet[(group >> 6) & 0x3f];
        *cursor++ = alphabet[group & 0x3f];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0) return;
    // The missing bytes count as zero bits. The single byte 0x4d gives "TQ==", and 0x4d 0x61 gives
    // "TWE=".
    const std::uint32_t group =
        std::uint32_t{bytes[i]} << 16 | (rest == 2 ? std::uint32_t{bytes[i + 1]} << 8 : 0);
    *cursor++ = alphabet[group >> 18];
    *cursor++ = alphabet[(group >> 12) & 0x3f];
    *cursor++ = rest == 2 ? alphabet[(group >> 6) & 0x3f] : '=';
    *cursor = '=';
}

std::optional<std::vector<std::uint8_t>> decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The length is a non-zero multiple of 4 here, so the second-last character exists.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<std::uint8_t> out;
    // Eight characters with two '=' hold 8 / 4 * 3 - 2 = 4 bytes. Padding implies at least one
    // group, so the subtraction cannot go below zero.
    out.reserve(text.size() / 4 * 3 - padding);
    // A padded last group is left out of the chunked loop, which expects four alphabet characters
    // per group, and is decoded at the end.
    const std::size_t fullGroups = text.size() / 4 - (padding > 0 ? 1 : 0);
    const bool decoded =
        appendInChunks<1024, 3>(out, fullGroups, [&](std::size_t first, std::size_t count, std::uint8_t* o) {
            for (std::size_t g = first; g < first + count; ++g) {
                const char* in = text.data() + g * 4;
                const std::uint8_t a = sextet(in[0]), b = sextet(in[1]), c = sextet(in[2]), d = sextet(in[3]);
                // Valid sextets are below 64, so one test of the top two bits of their union
                // covers all four characters.
                if (((a | b | c | d) & 0xc0) != 0) return false;  // a character outside the alphabet
                const std::uint32_t group =
                    std::uint32_t{a} << 18 | std::uint32_t{b} << 12 | std::uint32_t{c} << 6 | d;
                *o++ = static_cast<std::uint8_t>(group >> 16);
                *o++ = static_cast<std::uint8_t>(group >> 8);
                *o++ = static_cast<std::uint8_t>(group);
            }
            return true;
        });
    if (!decoded) return std::nullopt;
    if (padding > 0) {
        const char* in = text.data() + text.size() - 4;
        const std::uint8_t a = sextet(in[0]), b = sextet(in[1]);
        // With two '=' the third character is padding and must not be looked up, as it would count
        // as invalid.
        const std::uint8_t c = padding == 1 ? sextet(in[2]) : 0;
        if (((a | b | c) & 0xc0) != 0) return std::nullopt;
        const std::uint32_t group = std::uint32_t{a} << 18 | std::uint32_t{b} << 12 | std::uint32_t{c} << 6;
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        // One '=' means the group holds two bytes, two '=' mean one: "TWE=" gives 0x4d 0x61,
        // "TQ==" just 0x4d.
        if (padding == 1) out.push_back(static_cast<std::uint8_t>(group >> 8));
    }
    return out;
}

}  // namespace ventaro::base64
