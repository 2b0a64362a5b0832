/*
 * Checks the texts of the diagnostics row and, with them, the identifier constants, which have to
 * print exactly as the protocol spells them.
 */
#include "VentaroBluetooth/GATTEntry.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroBluetooth/GATT.h"
#include "VentaroCore/VentaroProtocol.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(GATTEntry, DescribesPropertiesInTheirFixedOrder) {
    EXPECT_THAT(GATTEntry::describe(0x12), ElementsAre("read", "notify"));
    // 0x0C is 0x08 (write) plus 0x04 (write without response). The higher bit comes first, which
    // shows that the table decides the order and not the bit value.
    EXPECT_THAT(GATTEntry::describe(0x0C), ElementsAre("write", "write without response"));
    EXPECT_THAT(GATTEntry::describe(0x01), IsEmpty());   // broadcast has no name
    EXPECT_THAT(GATTEntry::describe(0x300), IsEmpty());  // nor do the encryption bits
    // Eight bits are set but seven names come back, since 0x01 has none.
    EXPECT_THAT(GATTEntry::describe(0xFF), ElementsAre("read", "write", "write without response", "notify",
                                                       "indicate", "signed write", "extended"));
}

TEST(GATTEntry, NamesServiceAndCharacteristicAsThePlatformPrintsThem) {
    const GATTEntry entry = GATTEntry::from(
        {*BluetoothUUID::fromString(VentaroProtocol::UUIDs::pressureService), GATT::pressureRawData, 0x12});
    EXPECT_EQ(entry.service, "2580AF00-5817-11EB-AE93-0242AC130002");
    // A 16-bit identifier prints in its short form, while the 128-bit service above prints in
    // full.
    EXPECT_EQ(entry.characteristic, "AF02");
    EXPECT_THAT(entry.properties, ElementsAre("read", "notify"));
    EXPECT_EQ(entry.id(), "2580AF00-5817-11EB-AE93-0242AC130002/AF02");
}

TEST(GATT, IdentifiersPrintAsTheProtocolWritesThem) {
    namespace U = VentaroProtocol::UUIDs;
    const std::vector<std::pair<BluetoothUUID, std::string_view>> identifiers = {
        {GATT::batteryLevel, U::batteryLevel},
        {GATT::serialNumber, U::serialNumber},
        {GATT::firmwareVersion, U::firmwareVersion},
        {GATT::hardwareVersion, U::hardwareVersion},
        {GATT::pressureMeasurementV1, U::pressureMeasurementV1},
        {GATT::calibrationData, U::calibrationData},
        {GATT::pressureRawData, U::pressureRawData},
        {GATT::pressureCalculatedData, U::pressureCalculatedData},
        {GATT::unknownAF04, U::unknownAF04},
        {GATT::gyroOrientation, U::gyroOrientation},
    };
    // Parsing and printing must give back the same text, so a constant tied to the wrong text
    // fails here, and so does a protocol text in another spelling.
    for (const auto& [uuid, text] : identifiers) EXPECT_EQ(uuid.toString(), text);
}

}  // namespace
}  // namespace ventaro
