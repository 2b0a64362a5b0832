#include "VentaroBluetooth/ReadingTimeline.h"

namespace ventaro {

PressureReading ReadingTimeline::stamp(double pressure, Date now, int periodMilliseconds) {
    if (!streamStart_) streamStart_ = now;
    const double period = periodMilliseconds / 1000.0;
    PressureReading reading{pressure, *streamStart_ + period * static_cast<double>(readingCount_), now};
    ++readingCount_;

    rateWindow_[windowNext_] = now;
    windowNext_ = (windowNext_ + 1) % rateWindowSize;
    if (windowSize_ < rateWindowSize) ++windowSize_;
    const Date oldest = rateWindow_[(windowNext_ + rateWindowSize - windowSize_) % rateWindowSize];
    const double span = now - oldest;
    // Readings that arrive together, or a clock that stepped back, say nothing about the rate.
    if (windowSize_ >= minimumForRate && span > 0)
        measuredRate_ = static_cast<double>(windowSize_ - 1) / span;
    return reading;
}

}  // namespace ventaro
