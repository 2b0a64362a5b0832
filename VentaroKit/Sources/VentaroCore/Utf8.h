#pragma once

// Well-formed UTF-8 as RFC 3629 defines it: no overlong forms, no surrogates, nothing beyond
// U+10FFFF.

#include <cstddef>
#include <string_view>

namespace ventaro::utf8 {

// The length of the well-formed sequence that starts at text[i] with a byte of 0x80 or more, or 0
// when none starts there.
inline std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const auto continuation = [&](std::size_t k) { return k < text.size() && (byte(k) & 0xc0) == 0x80; };
    const unsigned char lead = byte(i);
    if (lead >= 0xc2 && lead <= 0xdf) return continuation(i + 1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        if (!continuation(i + 1) || !continuation(i + 2)) return 0;
        const unsigned char second = byte(i + 1);
        if (lead == 0xe0 && second < 0xa0) return 0;  // overlong
        if (lead == 0xed && second > 0x9f) return 0;  // a surrogate
        return 3;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        if (!continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3)) return 0;
        const unsigned char second = byte(i + 1);
        if (lead == 0xf0 && second < 0x90) return 0;  // overlong
        if (lead == 0xf4 && second > 0x8f) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace ventaro::utf8
