#pragma once

// The time line of the readings handed out on one connection: stamps each with its sample time
// (the first reading's arrival plus its index times the sample period) and measures the rate at
// which readings actually arrive, over the last 100 arrivals.

#include <cstddef>
#include <cstdint>
#include <deque>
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
    std::deque<Date> rateWindow_;
    std::optional<double> measuredRate_;
};

}  // namespace ventaro
