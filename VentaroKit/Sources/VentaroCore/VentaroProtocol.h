#pragma once

// The trainer's Bluetooth LE protocol: identifiers, name rule, firmware generations and packet
// layouts. Stateless; every parser takes the packet bytes and returns an absent value when the
// packet is too short, never reading out of bounds.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ventaro::VentaroProtocol {

using Bytes = std::span<const std::uint8_t>;

namespace UUIDs {
inline constexpr std::string_view batteryService = "180F";
inline constexpr std::string_view batteryLevel = "2A19";
inline constexpr std::string_view deviceInfoService = "180A";
inline constexpr std::string_view serialNumber = "2A25";
inline constexpr std::string_view firmwareVersion = "2A26";
inline constexpr std::string_view hardwareVersion = "2A27";
inline constexpr std::string_view heartRateService = "180D";
inline constexpr std::string_view pressureMeasurementV1 = "2A37";
inline constexpr std::string_view pressureService = "2580AF00-5817-11EB-AE93-0242AC130002";
inline constexpr std::string_view calibrationData = "AF01";
inline constexpr std::string_view pressureRawData = "AF02";
inline constexpr std::string_view pressureCalculatedData = "AF03";
inline constexpr std::string_view unknownAF04 = "AF04";
inline constexpr std::string_view orientationService = "5190AF10-F018-4A1A-933B-7C4D55ABDA80";
inline constexpr std::string_view gyroOrientation = "AF11";
}  // namespace UUIDs

// Advertised model names of the trainer family, matched as case-insensitive prefixes.
extern const std::array<std::string_view, 9> allowedNames;

struct RawSample {
    std::uint32_t rawPressure = 0;     // D1
    std::uint32_t rawTemperature = 0;  // D2
    std::uint16_t index = 0;
    friend bool operator==(const RawSample&, const RawSample&) = default;
};

struct Gyro {
    double x = 0, y = 0, z = 0;  // °/s
    friend bool operator==(const Gyro&, const Gyro&) = default;
};

bool isVentaro(const std::optional<std::string>& advertisedName);
std::string majorVersion(const std::optional<std::string>& firmwareRevision);
int timeBetweenReadings(std::string_view majorVersion);  // ms

std::optional<double> parsePressureV1(Bytes packet);  // absolute hPa
std::optional<std::uint16_t> parseReadingIndexV1(Bytes packet);
std::optional<RawSample> parseRawSampleV2(Bytes packet);
std::optional<std::vector<std::uint16_t>> parseCalibration(Bytes packet);
std::optional<Gyro> parseGyro(Bytes packet);

}  // namespace ventaro::VentaroProtocol
