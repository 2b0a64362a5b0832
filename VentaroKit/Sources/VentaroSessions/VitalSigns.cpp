/*
 * Handles the three values of a reading independently and alike: one that is present updates its
 * latest value and, given a time, its trace. One that is absent leaves both as they were.
 */
#include "VentaroSessions/VitalSigns.h"

#include "VentaroPlatform/AssignIfChanged.h"

namespace ventaro {

void VitalSigns::record(const OximeterReading& reading, std::optional<Seconds> time) {
    if (reading.pulse) {
        assignIfChanged(currentHeartRate_, reading.pulse, this, &VitalSigns::currentHeartRateChanged);
        // Outside the change test, so a steady pulse of 60 still adds a point for every timed
        // reading.
        if (time) {
            heartRate_.append(*reading.pulse, time->count());
            emit heartRateChanged();
        }
    }
    if (reading.oxygen) {
        assignIfChanged(currentOxygen_, reading.oxygen, this, &VitalSigns::currentOxygenChanged);
        if (time) {
            oxygen_.append(*reading.oxygen, time->count());
            emit oxygenChanged();
        }
    }
    if (reading.perfusion) {
        assignIfChanged(currentPerfusion_, reading.perfusion, this, &VitalSigns::currentPerfusionChanged);
        if (time) {
            perfusion_.append(*reading.perfusion, time->count());
            emit perfusionChanged();
        }
    }
}

}  // namespace ventaro
