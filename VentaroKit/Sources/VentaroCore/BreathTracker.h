#pragma once

// Splits a stream of flow samples into breaths by the sign of the flow. A breath in or out only
// counts as finished once its volume passed the threshold; a hold always finishes.

#include <optional>
#include <vector>

namespace ventaro {

class BreathTracker {
public:
    enum class Direction { inspiratory, expiratory, hold };

    // Positive flow breathes in, negative breathes out; zero and NaN hold.
    static Direction directionOf(double flow);

    explicit BreathTracker(double threshold) : threshold_(threshold) {}

    // Flow in L/s, time in ms, so volumes in mL. True when this sample finished a breath that
    // counts; its direction is then the last entry of `finished()`. Pressure plays no part.
    bool update(double flow, double time);

    double threshold() const { return threshold_; }
    Direction direction() const { return direction_; }
    double volume() const { return volume_; }
    const std::vector<Direction>& finished() const { return finished_; }

private:
    struct Sample {
        double flow;
        double time;
    };

    bool breathInProgressCounts() const;

    double threshold_;
    Direction direction_ = Direction::hold;
    double volume_ = 0;
    std::vector<Direction> finished_;
    std::optional<Sample> previous_;
};

}  // namespace ventaro
