#pragma once

// What the device screen shows of the diagnostics probe: the raw bytes of the trainer's otherwise
// unused characteristics with trial readings of their first four bytes, and the values derived
// from them. Multi-byte values are little-endian; numbers are written without a locale.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "VentaroBluetooth/VentaroDeviceProbe.h"

namespace ventaro::ProbeReadout {

struct ProbeRow {
    std::string title;
    std::string bytes;                      // hex, or "no data yet"
    std::optional<std::string> firstFour;   // from 4 bytes on
    std::optional<std::string> count;       // "N updates", for the notified ones

    friend bool operator==(const ProbeRow&, const ProbeRow&) = default;
};

struct ValueRow {
    std::string title;
    std::string value;

    friend bool operator==(const ValueRow&, const ValueRow&) = default;
};

// "10 27 00" (two uppercase digits a byte, single blanks); "no data yet" without bytes.
std::string hex(const std::optional<VentaroDeviceProbe::Bytes>& bytes);
// The first four bytes as an unsigned integer, a float and a signed integer / 100; none below 4.
std::optional<std::string> firstFour(std::span<const std::uint8_t> bytes);

// The three characteristics, in order.
std::vector<ProbeRow> probeRows(const VentaroDeviceProbe& probe);
// The derived values whose inputs are there: the raw sample by the datasheet formula (with the
// calibration), AF03 read as pressure, temperature and index (12 bytes), AF11 as gyro rates.
std::vector<ValueRow> valueRows(const VentaroDeviceProbe& probe,
                                const std::optional<std::vector<std::uint16_t>>& calibration);

}  // namespace ventaro::ProbeReadout
