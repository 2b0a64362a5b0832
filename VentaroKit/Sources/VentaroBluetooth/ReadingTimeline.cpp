#include "VentaroBluetooth/ReadingTimeline.h"

namespace ventaro {

PressureReading ReadingTimeline::stamp(double pressure, Date now, int periodMilliseconds) {
    if (!streamStart_) streamStart_ = now;
    const double period = periodMilliseconds / 1000.0;
    PressureReading reading{pressure, *streamStart_ + period * static_cast<double>(readingCount_), now};
    ++readingCount_;

    rateWindow_.push_back(now);
    if (rateWindow_.size() > rateWindowSize) rateWindow_.pop_front();
    const double span = now - rateWindow_.front();
    // Readings that arrive together, or a clock that stepped back, say nothing about the rate.
    if (rateWindow_.size() >= minimumForRate && span > 0)
        measuredRate_ = static_cast<double>(rateWindow_.size() - 1) / span;
    return reading;
}

}  // namespace ventaro
