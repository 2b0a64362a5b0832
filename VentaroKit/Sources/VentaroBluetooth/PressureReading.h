#pragma once

// One reading of the trainer as the trainer object hands it to its subscriber.

#include "VentaroCore/Date.h"

namespace ventaro {

struct PressureReading {
    double pressure = 0;  // absolute, hPa
    // The sample time: sessions run on this, not on the arrival time, so it advances by exactly
    // one sample period per reading whatever the radio's delivery jitter.
    Date timestamp;
    Date received;  // when the reading arrived

    friend bool operator==(const PressureReading&, const PressureReading&) = default;
};

}  // namespace ventaro
