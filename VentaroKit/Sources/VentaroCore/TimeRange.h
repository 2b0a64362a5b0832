#pragma once

// A closed span of seconds on a recording's clock; both ends belong to it.

namespace ventaro {

struct TimeRange {
    double lower = 0;
    double upper = 0;

    bool contains(double time) const { return lower <= time && time <= upper; }

    friend bool operator==(const TimeRange&, const TimeRange&) = default;
};

}  // namespace ventaro
