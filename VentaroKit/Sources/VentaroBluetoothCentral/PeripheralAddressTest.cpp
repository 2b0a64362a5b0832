/*
 * Checks that addresses survive the trip to a UUID and back, that distinct addresses stay
 * distinct, that foreign UUIDs yield no address, and that a stack's own UUID wins over the
 * address.
 */
#include "VentaroBluetoothCentral/PeripheralAddress.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(PeripheralAddress, AnAddressAndItsIdentifierFindEachOther) {
    // The first and fourth are the ends of the 48-bit range; the last sets only the top bit, which
    // a shift that is too narrow would lose.
    for (const char* text : {"00:00:00:00:00:00", "00:00:00:00:00:01", "C4:7F:51:0A:9B:E2",
                             "FF:FF:FF:FF:FF:FF", "80:00:00:00:00:00"}) {
        const QBluetoothAddress address(QString::fromLatin1(text));
        const QUuid identifier = peripheralIdentifier(address);
        EXPECT_EQ(peripheralAddress(identifier), address) << text;
        // Written out, the identifier ends in the address, which helps when reading logs.
        EXPECT_TRUE(identifier.toString(QUuid::WithoutBraces)
                        .endsWith(QString::fromLatin1(text).remove(QLatin1Char(':')), Qt::CaseInsensitive))
            << text;
    }
}

TEST(PeripheralAddress, DifferentAddressesGiveDifferentIdentifiers) {
    EXPECT_NE(peripheralIdentifier(QBluetoothAddress(QStringLiteral("C4:7F:51:0A:9B:E2"))),
              peripheralIdentifier(QBluetoothAddress(QStringLiteral("C4:7F:51:0A:9B:E3"))));
    // The same six bytes reversed, so a mapping that ignored their order would fail.
    EXPECT_NE(peripheralIdentifier(QBluetoothAddress(QStringLiteral("C4:7F:51:0A:9B:E2"))),
              peripheralIdentifier(QBluetoothAddress(QStringLiteral("E2:9B:0A:51:7F:C4"))));
}

TEST(PeripheralAddress, OtherIdentifiersNameNoAddress) {
    const QUuid derived = peripheralIdentifier(QBluetoothAddress(QStringLiteral("C4:7F:51:0A:9B:E2")));
    QUuid prefixAltered = derived;
    // This is the last prefix byte, 0xB7 turned into 0xB6, so the comparison has to reach the end
    // of the prefix.
    prefixAltered.data4[1] ^= 0x01;
    QUuid firstByteAltered = derived;
    // 0x5E9A0C1B becomes 0xDE9A0C1B while the rest of the prefix still matches.
    firstByteAltered.data1 ^= 0x80000000;
    for (const QUuid& other :
         {QUuid(), QUuid::fromString(QStringLiteral("11111111-0000-4000-8000-000000000001")),
          QUuid::fromString(QStringLiteral("00002A37-0000-1000-8000-00805F9B34FB")), prefixAltered,
          firstByteAltered})
        EXPECT_EQ(peripheralAddress(other), std::nullopt) << other.toString().toStdString();
}

TEST(PeripheralAddress, AStackUUIDIsKeptAndAnAddressIsMapped) {
    const QBluetoothAddress address(QStringLiteral("C4:7F:51:0A:9B:E2"));
    // Built from an address alone, the info has a null device UUID, which selects the address
    // path.
    const QBluetoothDeviceInfo byAddress(address, QStringLiteral("Trainer"), 0);
    EXPECT_EQ(peripheralIdentifier(byAddress), peripheralIdentifier(address));

    const QBluetoothUuid own(QStringLiteral("6E8B1F0A-3C2D-4E5F-9A8B-7C6D5E4F3A2B"));
    const QBluetoothDeviceInfo byUuid(own, QStringLiteral("Trainer"), 0);
    EXPECT_EQ(peripheralIdentifier(byUuid), QUuid(own));
}

}  // namespace
}  // namespace ventaro
