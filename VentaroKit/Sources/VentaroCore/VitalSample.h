#pragma once

// One timed vital-sign reading: seconds on the recording's clock and a value in its trace's unit.

#include "VentaroCore/Json.h"

namespace ventaro {

struct VitalSample {
    double time = 0;
    double value = 0;

    friend bool operator==(const VitalSample&, const VitalSample&) = default;

    // {"t": time, "v": value}; a non-finite number throws EncodingError.
    Json toJson() const;
    // Reads "t" and "v", or the long spellings "time" and "value" that other writers use.
    static VitalSample fromJson(const Json& value);
};

}  // namespace ventaro
