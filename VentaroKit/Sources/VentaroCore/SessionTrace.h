#pragma once

// A training session's pressure and flow curve thinned to a fixed interval. Stored as 12 bytes a
// point (time, pressure, flow as little-endian binary32) with no header; the interval is not
// stored, the reader is told it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "VentaroCore/BreathSample.h"
#include "VentaroCore/DefaultInitAllocator.h"

namespace ventaro {

struct SessionTrace {
    // Trivial, so that decoding writes each point once; `Point{}` is all zeros.
    struct Point {
        double time;      // s on the session clock
        double pressure;  // hPa above the zero, as fed
        double flow;      // L/s

        friend bool operator==(const Point&, const Point&) = default;
    };
    using Points = std::vector<Point, DefaultInitAllocator<Point>>;

    static constexpr std::size_t bytesPerPoint = 12;

    double interval = 0;  // s
    Points points;

    friend bool operator==(const SessionTrace&, const SessionTrace&) = default;

    // An empty trace keeping about `samplesPerSecond` points a second.
    static SessionTrace withRate(double samplesPerSecond);

    // Room for the points of `seconds` more of the session (of at most two hours).
    void reserve(double seconds);
    // Keeps the sample unless it comes less than 0.9 interval after the last point.
    void append(const BreathSample& sample);

    // Every step-th point from the first, step = ⌈count ÷ maxPoints⌉, so at most maxPoints;
    // all points when maxPoints ≤ 0 or the trace is short enough.
    Points decimated(std::int64_t maxPoints) const;

    // The stored form; each number rounded to the nearest binary32.
    std::vector<std::uint8_t> data() const;
    // Absent when the length is not a multiple of 12.
    static std::optional<SessionTrace> fromData(std::span<const std::uint8_t> data, double interval);
};

}  // namespace ventaro
