/*
 * Checks that identifiers print in their shortest form, that different spellings compare equal and
 * that malformed text is refused.
 */
#include "VentaroBluetoothCentral/BluetoothUUID.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

static_assert(BluetoothUUID::fromString("2A37").has_value(), "identifiers can be built at compile time");

TEST(BluetoothUUID, PrintsTheShortFormOnTheBaseUUID) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const std::vector<Case> cases = {
        {"2A19", "2A19"},
        {"2a19", "2A19"},
        {"0000180F", "180F"},
        {"12345678", "12345678"},
        {"00002a37-0000-1000-8000-00805f9b34fb", "2A37"},
        {"ABCD0001-0000-1000-8000-00805F9B34FB", "ABCD0001"},
        {"2580af00-5817-11eb-ae93-0242ac130002", "2580AF00-5817-11EB-AE93-0242AC130002"},
        {"00002A37-0000-1000-8000-00805F9B34FC",
         "00002A37-0000-1000-8000-00805F9B34FC"},  // off the base by one bit
    };
    for (const auto& c : cases) {
        const auto uuid = BluetoothUUID::fromString(c.text);
        ASSERT_TRUE(uuid) << c.text;
        EXPECT_EQ(uuid->toString(), c.printed) << c.text;
        // The printed form must parse back to the same identifier, so shortening loses nothing.
        EXPECT_EQ(BluetoothUUID::fromString(c.printed), uuid) << c.text;
    }
}

TEST(BluetoothUUID, SpellingsOfOneIdentifierAreEqual) {
    EXPECT_EQ(BluetoothUUID::fromString("2A37"), BluetoothUUID::fromString("00002A37"));
    EXPECT_EQ(BluetoothUUID::fromString("2A37"),
              BluetoothUUID::fromString("00002A37-0000-1000-8000-00805F9B34FB"));
    EXPECT_NE(BluetoothUUID::fromString("2A37"), BluetoothUUID::fromString("2A38"));
    // The order is that of the bytes, so 37 comes before 38.
    EXPECT_LT(*BluetoothUUID::fromString("2A37"), *BluetoothUUID::fromString("2A38"));
}

TEST(BluetoothUUID, RejectsMalformedText) {
    // The right length is not enough: "2A1G" and " 2A1" have four characters but fail on a digit,
    // and the text with an x fails where a hyphen belongs. Braces make 38 characters and leaving
    // out the hyphens makes 32, so both fail on length alone.
    for (const char* text :
         {"", "2A1", "2A190", "2A1G", " 2A1", "0000180F0", "{2580AF00-5817-11EB-AE93-0242AC130002}",
          "2580AF00x5817-11EB-AE93-0242AC130002", "2580AF00-5817-11EB-AE93-0242AC13000G",
          "2580AF0005817-11EB-AE93-0242AC13000-2", "2580AF00581711EBAE930242AC130002"})
        EXPECT_EQ(BluetoothUUID::fromString(text), std::nullopt) << text;
}

}  // namespace
}  // namespace ventaro
