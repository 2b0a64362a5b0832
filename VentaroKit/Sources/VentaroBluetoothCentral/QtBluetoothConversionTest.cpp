/*
 * Checks each Qt conversion against small tables of inputs and expected results. Identifiers are
 * tested in both directions and the other conversions in one. The rows concentrate on the edges:
 * near misses of the short form, empty and full property sets, a missing adapter and blank error
 * texts.
 */
#include "VentaroBluetoothCentral/QtBluetoothConversion.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VentaroBluetoothCentral/GATTCharacteristic.h"

namespace ventaro {
namespace {

TEST(QtBluetoothConversion, IdentifiersKeepTheirValueAndShortForm) {
    struct Case {
        QBluetoothUuid qt;
        std::string text;
    };
    // The last row differs from the long form of 2A37 only in its final byte, FC where the
    // Bluetooth base UUID has FB, so it must not be shortened. The row before it goes in as lower
    // case and is expected back in upper case.
    const std::vector<Case> cases = {
        {QBluetoothUuid(QBluetoothUuid::CharacteristicType::HeartRateMeasurement), "2A37"},
        {QBluetoothUuid(quint16{0xAF01}), "AF01"},
        {QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::DeviceInformation), "180A"},
        {QBluetoothUuid(quint32{0x1234ABCD}), "1234ABCD"},
        {QBluetoothUuid(QStringLiteral("2580af00-5817-11eb-ae93-0242ac130002")),
         "2580AF00-5817-11EB-AE93-0242AC130002"},
        {QBluetoothUuid(QStringLiteral("00002A37-0000-1000-8000-00805F9B34FC")),
         "00002A37-0000-1000-8000-00805F9B34FC"},
    };
    for (const auto& c : cases) {
        const BluetoothUUID ours = toBluetoothUUID(c.qt);
        EXPECT_EQ(ours.toString(), c.text);
        // The way back has to restore the exact Qt value, also from the short forms.
        EXPECT_EQ(toQBluetoothUuid(ours), c.qt) << c.text;
        // Repeats this with an identifier parsed from text, which has not passed through Qt first.
        EXPECT_EQ(toQBluetoothUuid(*BluetoothUUID::fromString(c.text)), c.qt) << c.text;
    }
}

TEST(QtBluetoothConversion, PropertyFlagsBecomeTheBluetoothBits) {
    using Q = QLowEnergyCharacteristic;
    namespace Bit = CharacteristicProperty;
    struct Case {
        Q::PropertyTypes qt;
        std::uint16_t bits;
    };
    // The empty set must give 0 and the full set 0xFF, so each of the eight bits is covered. The
    // row with Indicate expects 0x20 | 0x40 | 0x80 = 0xE0.
    const std::vector<Case> cases = {
        {Q::Unknown, 0},
        {Q::Read | Q::Notify, Bit::read | Bit::notify},
        {Q::Write | Q::WriteNoResponse, Bit::write | Bit::writeWithoutResponse},
        {Q::Broadcasting, Bit::broadcast},
        {Q::Indicate | Q::WriteSigned | Q::ExtendedProperty,
         Bit::indicate | Bit::signedWrite | Bit::extended},
        {Q::Broadcasting | Q::Read | Q::WriteNoResponse | Q::Write | Q::Notify | Q::Indicate |
             Q::WriteSigned | Q::ExtendedProperty,
         0xFF},
    };
    for (const auto& c : cases) EXPECT_EQ(propertyBits(c.qt), c.bits) << c.qt.toInt();
}

TEST(QtBluetoothConversion, ClientConfigurationPrefersNotificationsOverIndications) {
    namespace Bit = CharacteristicProperty;
    // The length is given because the text would otherwise end at the first zero byte. The
    // descriptor holds a 16-bit little-endian value, so 1 is written as 01 00.
    const QByteArray notifications("\x01\x00", 2);
    const QByteArray indications("\x02\x00", 2);
    const QByteArray off("\x00\x00", 2);
    struct Case {
        std::uint16_t properties;
        bool enabled;
        QByteArray written;
    };
    // The row with both properties shows which one wins. The last two expect an empty array, not
    // two zero bytes, whether updates are turned on or off.
    const std::vector<Case> cases = {
        {Bit::notify, true, notifications},
        {Bit::notify | Bit::read, false, off},
        {Bit::indicate, true, indications},
        {Bit::indicate, false, off},
        {Bit::notify | Bit::indicate, true, notifications},
        {Bit::read, true, {}},
        {Bit::read | Bit::write, false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clientConfiguration(c.properties, c.enabled), c.written)
            << c.properties << " " << c.enabled;
}

TEST(QtBluetoothConversion, CentralStateFollowsTheAdapter) {
    // Presence outranks the mode: a connectable mode does not help when there is no adapter.
    EXPECT_EQ(centralState(false, QBluetoothLocalDevice::HostConnectable), CentralState::unsupported);
    EXPECT_EQ(centralState(false, QBluetoothLocalDevice::HostPoweredOff), CentralState::unsupported);
    EXPECT_EQ(centralState(true, QBluetoothLocalDevice::HostPoweredOff), CentralState::poweredOff);
    // These are the modes other than off, and all of them have to count as powered on.
    for (const auto mode : {QBluetoothLocalDevice::HostConnectable, QBluetoothLocalDevice::HostDiscoverable,
                            QBluetoothLocalDevice::HostDiscoverableLimitedInquiry})
        EXPECT_EQ(centralState(true, mode), CentralState::poweredOn) << mode;
}

TEST(QtBluetoothConversion, ErrorsKeepQtsTextOrTakeTheFixedOne) {
    EXPECT_EQ(bluetoothError(QStringLiteral("Remote device closed the connection"), "Connection failed"),
              BluetoothError{"Remote device closed the connection"});
    EXPECT_EQ(bluetoothError(QString(), "Connection failed"), BluetoothError{"Connection failed"});
    // Spaces and a line break alone are trimmed to nothing, so the fixed text is used.
    EXPECT_EQ(bluetoothError(QStringLiteral("  \n"), "Connection failed"),
              BluetoothError{"Connection failed"});
}

TEST(QtBluetoothConversion, OnlyFailuresToReachThePeripheralAreRetried) {
    using E = QLowEnergyController;
    // This list and the next together hold the ten errors that isConnectTimeout names, so an error
    // added or moved there needs the same change here.
    for (const auto error :
         {E::UnknownRemoteDeviceError, E::NetworkError, E::ConnectionError, E::RemoteHostClosedError})
        EXPECT_TRUE(isConnectTimeout(error)) << error;
    for (const auto error : {E::NoError, E::UnknownError, E::InvalidBluetoothAdapterError,
                             E::AdvertisingError, E::AuthorizationError, E::MissingPermissionsError})
        EXPECT_FALSE(isConnectTimeout(error)) << error;
}

}  // namespace
}  // namespace ventaro
