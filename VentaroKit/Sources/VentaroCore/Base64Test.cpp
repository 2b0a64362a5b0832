/*
 * Compares the encoder with fixed texts first, then the decoder with the encoder's output, then
 * feeds the decoder malformed text. The round trip relies on the fixed vectors, since an encoder
 * and decoder sharing one mistake would still agree with each other.
 */
#include "VentaroCore/Base64.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace base64_test {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Appends to a text that already holds 7 characters, so an encoder that cleared or overwrote its
// target would fail the size check or shift the result.
std::string encoded(std::string_view text) {
    std::string out = "prefix:";
    base64::append(out, bytesOf(text));
    EXPECT_EQ(out.size(), 7 + base64::encodedLength(text.size()));
    return out.substr(7);
}

TEST(Base64, EncodesTheStandardVectors) {
    // RFC 4648, section 10.
    EXPECT_EQ(encoded(""), "");
    EXPECT_EQ(encoded("f"), "Zg==");
    EXPECT_EQ(encoded("fo"), "Zm8=");
    EXPECT_EQ(encoded("foo"), "Zm9v");
    EXPECT_EQ(encoded("foob"), "Zm9vYg==");
    EXPECT_EQ(encoded("fooba"), "Zm9vYmE=");
    EXPECT_EQ(encoded("foobar"), "Zm9vYmFy");
    // The 24 bits split into the values 62, 63, 62, 63, so both characters outside letters and
    // digits appear.
    EXPECT_EQ(encoded("\xfb\xff\xbf"), "+/+/");
}

// Long texts are decoded some thousand bytes at a time: lengths around those chunks too.
TEST(Base64, DecodesWhatItEncodes) {
    std::vector<std::uint8_t> all(7000);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i * 7 + 3);
    for (std::size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 770u, 3071u, 3072u, 3073u, 3074u, 6146u, 7000u}) {
        const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        std::string text;
        base64::append(text, bytes);
        EXPECT_EQ(base64::decode(text), bytes) << length;
    }
}

TEST(Base64, RefusesAnythingButPaddedStandardText) {
    for (std::string_view text : {"Zg", "Zg=", "Zm9", "Zg==Zg==", "Z===", "====", "Zm9v\n", "Zm 9v", "Zm-v",
                                  "Zm_v", "Zm9v=", "=Zm9", "Zg=a"})
        EXPECT_EQ(base64::decode(text), std::nullopt) << text;
    // A bad character in a later chunk of a long text.
    std::string longText(8192, 'A');
    // 8192 is a multiple of 4 and 'A' is valid, which leaves this character as the sole reason to
    // refuse.
    longText[5000] = '*';
    EXPECT_EQ(base64::decode(longText), std::nullopt);
}

}  // namespace
}  // namespace ventaro
