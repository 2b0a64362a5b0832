#pragma once

// Scores a training session by the mechanical work of its breaths in: splits the sample stream
// into breaths by flow direction and integrates, per breath, volume, work, duration and the
// extreme pressure. Flow in L/s, pressure in hPa above the zero and time steps in ms give volumes
// in mL, durations in ms and work in J.

#include <optional>
#include <vector>

#include "VentaroCore/BreathTracker.h"

namespace ventaro {

class BreathWorkTracker {
public:
    using Direction = BreathTracker::Direction;

    struct Breath {
        Direction direction = Direction::hold;
        double volume = 0;       // mL, signed: positive breathing in
        double work = 0;         // J
        double time = 0;         // ms
        double maxPressure = 0;  // the lowest pressure of a breath in, the highest otherwise

        friend bool operator==(const Breath&, const Breath&) = default;
    };

    // A breath must move more than `minimumVolume` mL before a change of direction ends it.
    explicit BreathWorkTracker(double minimumVolume) : minimumVolume_(minimumVolume) {}

    void update(double flow, double pressure, double timeStep);

    double minimumVolume() const { return minimumVolume_; }
    // Finished breaths, oldest first; the breath in progress is not among them.
    const std::vector<Breath>& breaths() const { return breaths_; }
    Direction direction() const { return direction_; }
    // The breath in progress.
    double volume() const { return volume_; }
    double work() const { return work_; }
    double time() const { return time_; }
    double maxPressure() const { return maxPressure_; }

    // Finished breaths in whose volume exceeds the minimum.
    std::vector<Breath> inhales() const;
    std::optional<double> averageInhaleWork() const;
    std::optional<double> averageInhalePower() const;  // J/s

    // litres × pressure → J.
    static double joules(double litresTimesPressure);
    // The work of one breath in that a level asks for: `fraction` of what the user's breath-in
    // strength `pressure` achieves over the vital capacity (L).
    static double targetWork(double fraction, double pressure, double vitalCapacity);
    // 0…100: the average work as a share of the target, capped. 0 for a non-finite input.
    static int score(double averageWork, double targetWork);

private:
    struct Sample {
        double flow;
        double pressure;
    };

    bool startsNewBreath(Direction direction) const;

    double minimumVolume_;
    std::vector<Breath> breaths_;
    Direction direction_ = Direction::hold;
    double volume_ = 0;
    double work_ = 0;
    double time_ = 0;
    double maxPressure_ = 0;
    std::optional<Sample> previous_;
};

}  // namespace ventaro
