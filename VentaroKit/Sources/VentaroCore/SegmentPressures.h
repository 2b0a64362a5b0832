#pragma once

// The pressures of one direction's samples since the last reset, kept as what the pacer compares
// with its targets: their lowest and highest. A list of them would grow with every sample of a
// session whose segments never reset it. A pressure that is not a number is counted but changes
// neither extreme.

#include <cstdint>
#include <limits>

namespace ventaro {

struct SegmentPressures {
    double lowest = std::numeric_limits<double>::infinity();    // +∞ while empty
    double highest = -std::numeric_limits<double>::infinity();  // −∞ while empty
    std::int64_t count = 0;

    void add(double pressure) {
        if (pressure < lowest) lowest = pressure;
        if (pressure > highest) highest = pressure;
        ++count;
    }
    bool isEmpty() const { return count == 0; }

    friend bool operator==(const SegmentPressures&, const SegmentPressures&) = default;
};

}  // namespace ventaro
