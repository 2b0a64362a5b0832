#pragma once

// The time line of the readings handed out on one connection: stamps each with its sample time
// (the first reading's arrival plus its index times the sample period) and measures the rate at
// which readings actually arrive, over the last 100 arrivals.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "VentaroBluetooth/PressureReading.h"

namespace ventaro {

class ReadingTimeline {
public:
    static constexpr std::size_t rateWindowSize = 100;
    static constexpr std::size_t minimumForRate = 20;

    // The next reading, arrived at `now`; periodMilliseconds is the trainer's sample period.
    PressureReading stamp(double pressure, Date now, int periodMilliseconds);

    // Readings per second, absent until enough readings arrived.
    const std::optional<double>& measuredRate() const { return measuredRate_; }

private:
    std::optional<Date> streamStart_;
    std::int64_t readingCount_ = 0;
    // The last arrivals in a ring: no allocation per reading.
    std::array<Date, rateWindowSize> rateWindow_{};
    std::size_t windowNext_ = 0;  // where the next arrival goes
    std::size_t windowSize_ = 0;
    std::optional<double> measuredRate_;
};

}  // namespace ventaro
