#pragma once

// What the vital-sign traces of a finished session say about each breath hold: heart rate at the
// start, its low and its rebound, the rest before the next hold, oxygen and perfusion at the start
// and their lows; plus the oximeter's typical lag behind a hold and a resting heart-rate baseline.
// Pure functions; missing readings give absent values, never errors.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "VentaroCore/SessionPhase.h"
#include "VentaroCore/VitalSample.h"
#include "VentaroCore/VitalTrace.h"

namespace ventaro::HeartRateInsights {

// Seconds after a hold's end searched for the heart-rate rebound.
inline constexpr double reboundWindow = 30;
// Seconds after a hold's end searched for the oxygen low, which the finger sensor reports late.
inline constexpr double oxygenWindow = 60;
// SpO₂ points a hold must lose before its oxygen low tells anything about the sensor's lag.
inline constexpr double minimumOxygenDrop = 2;

struct Hold {
    std::int64_t number = 0;  // 1 for the first hold; also its identity
    double start = 0;         // s
    double end = 0;
    std::optional<double> atStart;
    std::optional<VitalSample> lowest;
    std::optional<VitalSample> rebound;
    std::optional<double> afterRest;  // 1 s before the next hold; absent for the last one
    std::optional<double> oxygenAtStart;
    std::optional<VitalSample> lowestOxygen;
    std::optional<double> perfusionAtStart;
    std::optional<VitalSample> lowestPerfusion;

    friend bool operator==(const Hold&, const Hold&) = default;

    std::int64_t id() const { return number; }
    double duration() const;
    std::optional<double> drop() const;
    std::optional<double> lowestAt() const;  // s into the hold
    bool hasReadings() const { return lowest.has_value(); }
    std::optional<double> oxygenDrop() const;
    std::optional<double> oxygenLag() const;  // s after the end, never negative
};

// One hold per hold phase that lasts, in phase order, whether or not readings lie near it.
std::vector<Hold> holds(const VitalTrace& heartRate, const std::optional<VitalTrace>& oxygen,
                        const std::optional<VitalTrace>& perfusion, const std::vector<SessionPhase>& phases);

// The upper median of the lags of the holds whose SpO₂ fell by at least minimumOxygenDrop.
std::optional<double> oxygenLag(const std::vector<Hold>& holds);
// How many holds oxygenLag rests on.
std::size_t oxygenLagHoldCount(const std::vector<Hold>& holds);

// The median heart rate from the start of the recording up to the first hold's start, or over the
// whole trace without a hold; absent when no reading precedes the first hold.
std::optional<double> baseline(const VitalTrace& heartRate, const std::vector<SessionPhase>& phases);

}  // namespace ventaro::HeartRateInsights
