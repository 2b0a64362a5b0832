/*
 * Builds simulated trainers of two firmware generations and a pressure packet for the older one.
 * Both trainers start from the same base of device information and battery, where only the
 * firmware text differs, and then append their own services. Readable characteristics start with a
 * value, while those that can only notify start without one.
 */
#include "VentaroBluetooth/ScriptedTrainer.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "VentaroBluetooth/GATT.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/VentaroProtocol.h"

namespace ventaro::ScriptedTrainer {
namespace {

namespace P = CharacteristicProperty;

BluetoothUUID service(std::string_view text) {
    return *BluetoothUUID::fromString(text);
}

// The characters go in as bytes with no terminating zero, so "B" becomes the single byte 0x42.
CharacteristicValue text(std::string_view value) {
    return CharacteristicValue(value.begin(), value.end());
}

ScriptedPeripheral trainer(const QUuid& identifier, const std::string& name, std::string_view firmware) {
    ScriptedPeripheral peripheral;
    peripheral.identifier = identifier;
    peripheral.name = name;
    // Only the name is put into the advertisement here; unlike the scripted oximeter, no service
    // UUIDs are added.
    peripheral.advertisement.localName = name;
    peripheral.services = {
        {service(VentaroProtocol::UUIDs::deviceInfoService),
         {{GATT::hardwareVersion, P::read, text("B")},
          {GATT::serialNumber, P::read, text("VT-000123")},
          {GATT::firmwareVersion, P::read, text(firmware)}}},
        {service(VentaroProtocol::UUIDs::batteryService),
         {{GATT::batteryLevel, P::read | P::notify, CharacteristicValue{87}}}},
    };
    return peripheral;
}

}  // namespace

ScriptedPeripheral firmware1(const QUuid& identifier, const std::string& name) {
    ScriptedPeripheral peripheral = trainer(identifier, name, "1.4.2");
    peripheral.services.push_back({service(VentaroProtocol::UUIDs::heartRateService),
                                   {{GATT::pressureMeasurementV1, P::notify, std::nullopt}}});
    return peripheral;
}

ScriptedPeripheral firmware2(const QUuid& identifier, const std::string& name) {
    ScriptedPeripheral peripheral = trainer(identifier, name, "2.0.7");
    // The coefficients of the sensor's datasheet example, C1 to C6, little-endian.
    const CharacteristicValue calibration = {0x24, 0xB5, 0xCD, 0xAB, 0x83, 0x71,
                                             0xC2, 0x6C, 0x41, 0x7B, 0x05, 0x6E};
    // The datasheet's example conversions D1 6465444 and D2 8077636, sample 0, little-endian.
    const CharacteristicValue sample = {0xA4, 0xA7, 0x62, 0x00, 0x44, 0x41, 0x7B, 0x00, 0x00, 0x00};
    peripheral.services.push_back({service(VentaroProtocol::UUIDs::pressureService),
                                   {{GATT::calibrationData, P::read, calibration},
                                    {GATT::pressureRawData, P::read | P::notify, sample},
                                    {GATT::pressureCalculatedData, P::notify, std::nullopt},
                                    {GATT::unknownAF04, P::read, CharacteristicValue{0}}}});
    peripheral.services.push_back({service(VentaroProtocol::UUIDs::orientationService),
                                   {{GATT::gyroOrientation, P::notify, std::nullopt}}});
    return peripheral;
}

CharacteristicValue firmware1Packet(double hPa) {
    const auto raw = checkedRound<std::uint32_t>(hPa * 100);
    // An absent result is caught before it is dereferenced. The second test keeps the value within
    // 24 bits: 0xFFFFFF, or 167772.15 hPa, still passes and one hundredth more throws.
    if (!raw || *raw > 0xFFFFFF)
        throw std::invalid_argument("A firmware-1 packet carries 0 to 167772.15 hPa");
    // The middle byte goes first, then the high one, then the low one: 1013.25 hPa is 101325, or
    // 0x018BCD, and is sent as 8B 01 CD. A decoder must use the same order. The last byte is a
    // constant 0, so it does not advance from packet to packet.
    return {0x11, static_cast<std::uint8_t>(*raw >> 8), static_cast<std::uint8_t>(*raw >> 16),
            static_cast<std::uint8_t>(*raw), 0x00};
}

}  // namespace ventaro::ScriptedTrainer
