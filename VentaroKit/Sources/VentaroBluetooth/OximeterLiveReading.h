#pragma once

// One point of the oximeter's recent history: a reading and when its packet arrived.

#include "VentaroCore/Date.h"
#include "VentaroCore/OximeterReading.h"

namespace ventaro {

struct OximeterLiveReading {
    Date date;  // identifies the point
    OximeterReading reading;

    friend bool operator==(const OximeterLiveReading&, const OximeterLiveReading&) = default;
};

}  // namespace ventaro
