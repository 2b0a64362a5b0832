#pragma once

// One vital-sign reading of the pulse oximeter; a value is absent when the device reported it out
// of range.

#include <optional>

namespace ventaro {

struct OximeterReading {
    std::optional<double> pulse;      // beats per minute
    std::optional<double> oxygen;     // SpO₂, per cent
    std::optional<double> perfusion;  // perfusion index, per cent

    bool hasPulse() const { return pulse.has_value(); }

    friend bool operator==(const OximeterReading&, const OximeterReading&) = default;
};

}  // namespace ventaro
