#pragma once

// The barometric sensor's published first-order compensation, stateless. C1 … C6 are the
// calibration words 0 … 5 as the trainer sends them.

#include <cstdint>
#include <optional>
#include <span>

namespace ventaro {

struct CompensatedReading {
    double pressure = 0;     // hPa
    double temperature = 0;  // °C
    friend bool operator==(const CompensatedReading&, const CompensatedReading&) = default;
};

// Absent when fewer than six calibration words are given.
std::optional<CompensatedReading> ms5607Datasheet(std::uint32_t rawPressure, std::uint32_t rawTemperature,
                                                  std::span<const std::uint16_t> calibration);

}  // namespace ventaro
