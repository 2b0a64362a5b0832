/*
 * Checks the text form on known bytes, then the fixed bits and distinctness of random identifiers.
 */
#include "VentaroCore/UUID.h"

#include <set>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(UUID, TextIsUpperCaseGroupsOfHexDigits) {
    UUID uuid;
    // Multiples of 17 repeat one hex digit: 1 gives 0x11, 15 gives 0xFF.
    for (std::size_t i = 0; i < uuid.bytes.size(); ++i) uuid.bytes[i] = static_cast<std::uint8_t>(i * 17);
    EXPECT_EQ(uuid.string(), "00112233-4455-6677-8899-AABBCCDDEEFF");
}

TEST(UUID, RandomOnesAreVersionFourAndDistinct) {
    std::set<UUID> seen;
    for (int i = 0; i < 1000; ++i) {
        const UUID uuid = UUID::random();
        const std::string text = uuid.string();
        // Index 14 is the first digit of byte 6, and 19 that of byte 8.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos) << text;
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace ventaro
