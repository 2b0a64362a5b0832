/*
 * Packs a 48-bit Bluetooth address behind ten constant prefix bytes to make a UUID, and unpacks it
 * only when those ten bytes match. Nothing is stored, so the mapping is the same in each run. The
 * device overload prefers a UUID from the stack and falls back to the address.
 */
#include "VentaroBluetoothCentral/PeripheralAddress.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ventaro {
namespace {

// 5E9A0C1B-2D43-8F6E-A1B7-xxxxxxxxxxxx: a version-8 (custom) UUID, so it cannot collide with the
// random or name-based identifiers other stacks hand out.
constexpr std::uint32_t prefixData1 = 0x5E9A0C1B;
constexpr std::uint16_t prefixData2 = 0x2D43;
constexpr std::uint16_t prefixData3 = 0x8F6E;
constexpr std::array<std::uint8_t, 2> prefixData4 = {0xA1, 0xB7};
constexpr int addressBytes = 6;

}  // namespace

QUuid peripheralIdentifier(const QBluetoothAddress& address) {
    const quint64 value = address.toUInt64();
    auto byte = [value](int index) {  // index 0 is the most significant of the six
        // For C4:7F:51:0A:9B:E2, index 0 shifts by 40 bits and gives 0xC4; index 5 shifts by none
        // and gives 0xE2.
        return static_cast<uchar>((value >> (8 * (addressBytes - 1 - index))) & 0xFF);
    };
    return QUuid(prefixData1, prefixData2, prefixData3, prefixData4[0], prefixData4[1], byte(0), byte(1),
                 byte(2), byte(3), byte(4), byte(5));
}

std::optional<QBluetoothAddress> peripheralAddress(const QUuid& identifier) {
    if (identifier.data1 != prefixData1 || identifier.data2 != prefixData2 ||
        identifier.data3 != prefixData3 ||
        !std::equal(prefixData4.begin(), prefixData4.end(), std::begin(identifier.data4)))
        return std::nullopt;
    quint64 value = 0;
    // Reverses the packing: data4[2] comes first and ends up as the top byte.
    for (int i = 0; i < addressBytes; ++i) value = (value << 8) | identifier.data4[prefixData4.size() + i];
    return QBluetoothAddress(value);
}

QUuid peripheralIdentifier(const QBluetoothDeviceInfo& device) {
    const QBluetoothUuid own = device.deviceUuid();
    return own.isNull() ? peripheralIdentifier(device.address()) : QUuid(own);
}

}  // namespace ventaro
