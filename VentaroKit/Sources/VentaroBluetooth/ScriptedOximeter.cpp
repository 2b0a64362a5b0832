/*
 * Builds a simulated oximeter and the packets it notifies. The peripheral has one service with a
 * notify and a write characteristic, both without a starting value. The first byte of a packet
 * tells the two kinds apart: 0x81 for a reading, 0x80 for a waveform.
 */
#include "VentaroBluetooth/ScriptedOximeter.h"

#include <utility>

#include "VentaroCore/JumperOximeter.h"

namespace ventaro::ScriptedOximeter {
namespace {

// The text must parse as a UUID, since the result is dereferenced without a test.
BluetoothUUID uuid(std::string_view text) {
    return *BluetoothUUID::fromString(text);
}

}  // namespace

ScriptedPeripheral peripheral(const QUuid& identifier, std::optional<std::string> name) {
    namespace P = CharacteristicProperty;
    const BluetoothUUID service = uuid(JumperOximeter::serviceUUID);
    ScriptedPeripheral scripted;
    scripted.identifier = identifier;
    scripted.name = name;
    // The move comes after the copy into scripted.name; the other order would copy from a
    // moved-from string.
    scripted.advertisement.localName = std::move(name);
    scripted.advertisement.serviceUUIDs = {service};
    scripted.services = {{service,
                          {{dataCharacteristic(), P::notify, std::nullopt},
                           {uuid(JumperOximeter::writeUUID), P::write, std::nullopt}}}};
    return scripted;
}

CharacteristicValue readingPacket(std::uint8_t pulse, std::uint8_t oxygen, std::uint8_t perfusion) {
    return {0x81, pulse, oxygen, perfusion};
}

CharacteristicValue waveformPacket(const std::vector<std::uint8_t>& samples) {
    CharacteristicValue value;
    value.reserve(samples.size() + 1);
    value.push_back(0x80);
    for (const std::uint8_t sample : samples) value.push_back(sample);
    return value;
}

BluetoothUUID dataCharacteristic() {
    return uuid(JumperOximeter::notifyUUID);
}

}  // namespace ventaro::ScriptedOximeter
