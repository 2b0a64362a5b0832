#pragma once

// The trainer's diagnostics snapshot: the last values of the characteristics that only the
// diagnostics screen looks at, kept as they arrive. The screen decodes them for display.

#include <cstdint>
#include <optional>
#include <vector>

#include "VentaroCore/VentaroProtocol.h"

namespace ventaro {

struct VentaroDeviceProbe {
    using Bytes = std::vector<std::uint8_t>;

    std::optional<Bytes> calculatedPressure;  // the pressure computed on the trainer
    int calculatedPressureCount = 0;          // values of it since the probe started
    std::optional<Bytes> af04;                // a value of unknown meaning
    std::optional<Bytes> gyro;                // the orientation sensor
    int gyroCount = 0;
    std::optional<VentaroProtocol::RawSample> raw;  // the last raw sample

    friend bool operator==(const VentaroDeviceProbe&, const VentaroDeviceProbe&) = default;
};

}  // namespace ventaro
