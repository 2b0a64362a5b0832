/*
 * Recognises a trainer by its advertised name and turns its packets into readings. The functions
 * share no state: majorVersion reduces the firmware text to the part that timeBetweenReadings
 * compares, and each parser checks the packet length before it indexes. Multi-byte fields have
 * their low byte first.
 */
#include "VentaroCore/VentaroProtocol.h"

#include <algorithm>

namespace ventaro::VentaroProtocol {

const std::array<std::string_view, 9> allowedNames = {
    "Ventaro Air",  "Ventaro Pro",  "Ventaro Sport", "Ventaro Flow", "Ventaro Lite",
    "Ventaro Mini", "Ventaro Max",  "Ventaro Go",    "Ventaro Breeze",
};

namespace {

// Advertised names are ASCII in practice; other bytes compare unchanged. Not std::tolower:
// the app runs under the user's locale.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

std::uint32_t le32(Bytes b, std::size_t at) {
    // Each byte is widened before the shift, since a promoted int could not hold a high byte
    // shifted by 24.
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t le16(Bytes b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

bool isVentaro(const std::optional<std::string>& advertisedName) {
    if (!advertisedName) return false;
    const std::string name = lowered(*advertisedName);
    for (std::string_view entry : allowedNames) {
        if (name.starts_with(lowered(entry))) return true;
    }
    // Unlike the listed names, this word counts anywhere in the name.
    return name.find("summit") != std::string::npos;
}

std::string majorVersion(const std::optional<std::string>& firmwareRevision) {
    if (!firmwareRevision || firmwareRevision->empty()) return "1";
    // Without a dot, find returns npos and substr keeps the whole text, so "10" stays "10".
    return firmwareRevision->substr(0, firmwareRevision->find('.'));
}

int timeBetweenReadings(std::string_view major) { return major == "2" ? 50 : 20; }

std::optional<double> parsePressureV1(Bytes b) {
    const std::size_t n = b.size();
    if (n < 2) return std::nullopt;
    const bool bit0 = (b[0] & 0x01) != 0;
    const bool bit4 = (b[0] & 0x10) != 0;
    std::uint32_t raw = 0;
    if (bit0) {
        if (n == 2) return std::nullopt;
        // For 11 86 01 A0 00 this gives 34304 + 65536, and the second last byte adds 160: 100000,
        // or 1000.00 hPa.
        raw = b[1] * 256u + b[2] * 65536u;
        if (bit4) raw += b[n - 2];
    } else if (bit4) {
        // For 10 80 12 34 this is (128 + 52) × 256 + 18 = 46098, or 460.98 hPa.
        raw = (static_cast<std::uint32_t>(b[1]) + b[n - 1]) * 256u + b[n - 2];
    } else {
        raw = b[1] * 256u;
    }
    return static_cast<double>(raw) / 100.0;
}

std::optional<std::uint16_t> parseReadingIndexV1(Bytes b) {
    const std::size_t n = b.size();
    // The length test also keeps n - 4 below from wrapping around.
    if (n <= 3 || (b[0] & 0x10) == 0) return std::nullopt;
    return le16(b, n - 4);
}

std::optional<RawSample> parseRawSampleV2(Bytes b) {
    if (b.size() < 10) return std::nullopt;
    return RawSample{le32(b, 0), le32(b, 4), le16(b, 8)};
}

std::optional<std::vector<std::uint16_t>> parseCalibration(Bytes b) {
    if (b.size() < 12) return std::nullopt;
    std::vector<std::uint16_t> words(6);
    for (std::size_t k = 0; k < 6; ++k) words[k] = le16(b, 2 * k);
    return words;
}

std::optional<Gyro> parseGyro(Bytes b) {
    if (b.size() < 6) return std::nullopt;
    // From 12 bytes on, the second group of three words is read; a shorter packet has its rates at
    // the start.
    const std::size_t start = b.size() >= 12 ? 6 : 0;
    auto rate = [&](std::size_t k) {
        // The cast to a signed word comes before the scaling, so 0xFFFF reads as -1 and not 65535.
        return static_cast<std::int16_t>(le16(b, start + 2 * k)) * 0.00875;
    };
    return Gyro{rate(0), rate(1), rate(2)};
}

}  // namespace ventaro::VentaroProtocol
