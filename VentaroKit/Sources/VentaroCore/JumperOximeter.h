#pragma once

// The outside maker's finger pulse oximeter: its Bluetooth identifiers and the parser of its
// notification packets. The parser never throws and never reads out of bounds.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "VentaroCore/OximeterReading.h"

namespace ventaro::JumperOximeter {

inline constexpr std::string_view serviceUUID = "CDEACB80-5235-4C07-8846-93A37EE6B86D";
inline constexpr std::string_view notifyUUID = "CDEACB81-5235-4C07-8846-93A37EE6B86D";
inline constexpr std::string_view writeUUID = "CDEACB82-5235-4C07-8846-93A37EE6B86D";  // never written
// Shown and stored for a device that reports no name.
inline constexpr std::string_view advertisedName = "My Oximeter";
inline constexpr int waveformRate = 40;  // pulse-wave samples per second

struct ClosedRange {
    int lowest, highest;
    constexpr bool contains(int value) const { return value >= lowest && value <= highest; }
};
inline constexpr ClosedRange pulseRange{25, 250};   // beats per minute
inline constexpr ClosedRange oxygenRange{35, 100};  // per cent SpO₂

struct Waveform {
    std::vector<std::uint8_t> samples;  // pulse-wave samples in order
    friend bool operator==(const Waveform&, const Waveform&) = default;
};

using Packet = std::variant<OximeterReading, Waveform>;

std::optional<Packet> parse(std::span<const std::uint8_t> value);

}  // namespace ventaro::JumperOximeter
