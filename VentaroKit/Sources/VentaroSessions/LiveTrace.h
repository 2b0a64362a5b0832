#pragma once

// The last few seconds of a running session's pressure and flow, for the live charts. Pressures
// are kept in cmH2O. The extremes cover everything appended since creation or the last reset,
// not only the window, and always include 0, so a chart scaled to them keeps the zero line.

#include <cstddef>
#include <span>
#include <vector>

#include "VentaroCore/BreathSample.h"

namespace ventaro {

class LiveTrace {
public:
    struct Point {
        int id = 0;           // unique within the trace, from 1
        double time = 0;      // session seconds
        double pressure = 0;  // cmH2O
        double flow = 0;      // L/s

        friend bool operator==(const Point&, const Point&) = default;
    };

    explicit LiveTrace(double windowSeconds) : window_(windowSeconds) {}

    // Takes a sample with its pressure in hPa above the zero; its power is not kept. Points more
    // than the window older than this one leave.
    void append(const BreathSample& sample);
    // Removes every point and the extremes; identifiers go on counting.
    void reset();

    double window() const { return window_; }
    // Oldest first; valid until the next append or reset.
    std::span<const Point> points() const { return std::span<const Point>(points_).subspan(first_); }
    double lowestPressure() const { return lowestPressure_; }
    double highestPressure() const { return highestPressure_; }

private:
    double window_;
    // The window's points from first_ on; the ones before it have left and are dropped in one
    // move now and then, so that a running session appends without allocating.
    std::vector<Point> points_;
    std::size_t first_ = 0;
    double lowestPressure_ = 0;
    double highestPressure_ = 0;
    int counter_ = 0;
};

}  // namespace ventaro
