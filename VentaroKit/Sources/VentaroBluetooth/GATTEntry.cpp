/*
 * Turns a discovered characteristic into display text: identifiers print themselves, and the
 * property bits are looked up in a table.
 */
#include "VentaroBluetooth/GATTEntry.h"

#include <array>
#include <string_view>
#include <utility>

namespace ventaro {

GATTEntry GATTEntry::from(const GATTCharacteristic& characteristic) {
    return {characteristic.service.toString(), characteristic.uuid.toString(),
            describe(characteristic.properties)};
}

std::vector<std::string> GATTEntry::describe(std::uint16_t properties) {
    namespace P = CharacteristicProperty;
    // The order of this table is the order of the result, whatever the bit values.
    static constexpr std::array<std::pair<std::uint16_t, std::string_view>, 7> names = {{
        {P::read, "read"},
        {P::write, "write"},
        {P::writeWithoutResponse, "write without response"},
        {P::notify, "notify"},
        {P::indicate, "indicate"},
        {P::signedWrite, "signed write"},
        {P::extended, "extended"},
    }};
    std::vector<std::string> described;
    // Bits without a row are skipped silently, so 0x01 gives an empty list.
    for (const auto& [bit, name] : names)
        if ((properties & bit) == bit) described.emplace_back(name);
    return described;
}

}  // namespace ventaro
