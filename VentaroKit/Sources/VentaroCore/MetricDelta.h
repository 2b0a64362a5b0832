#pragma once

// One headline value of a session beside the same value of the previous session, with the rule for
// reading the change: which direction is better, and how small a change still counts as none.

#include <optional>

namespace ventaro {

struct MetricDelta {
    enum class Trend { up, down, same };

    double current;
    double previous;
    bool higherIsBetter;
    double tolerance;  // in the value's own unit

    friend bool operator==(const MetricDelta&, const MetricDelta&) = default;

    // Absent when either value is absent.
    static std::optional<MetricDelta> between(std::optional<double> current, std::optional<double> previous,
                                              bool higherIsBetter, double tolerance);

    double difference() const { return current - previous; }
    // Relative to the previous value's magnitude, so a signed quantity rising reads as positive;
    // absent when the previous value is 0.
    std::optional<double> percent() const;
    Trend trend() const;
    // Absent when the change lies within the tolerance.
    std::optional<bool> isImprovement() const;
};

}  // namespace ventaro
