/*
 * Formats an identifier as upper-case hexadecimal, in short form when its last twelve bytes match
 * the base UUID.
 */
#include "VentaroBluetoothCentral/BluetoothUUID.h"

#include <algorithm>

namespace ventaro {

std::string BluetoothUUID::toString() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    auto hex = [&](std::size_t from, std::size_t to) {
        std::string text;
        for (std::size_t i = from; i < to; ++i) {
            text += digits[bytes_[i] >> 4];
            text += digits[bytes_[i] & 0x0F];
        }
        return text;
    };
    // On the base, 0000180F prints as 180F, but 12345678 keeps all eight digits.
    if (std::equal(bytes_.begin() + 4, bytes_.end(), base.begin() + 4))
        return bytes_[0] == 0 && bytes_[1] == 0 ? hex(2, 4) : hex(0, 4);
    return hex(0, 4) + "-" + hex(4, 6) + "-" + hex(6, 8) + "-" + hex(8, 10) + "-" + hex(10, 16);
}

}  // namespace ventaro
