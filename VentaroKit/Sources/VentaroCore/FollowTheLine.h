#pragma once

// The target line of the follow-the-line display: in each segment it rises from 0 to the
// segment's level, holds, and falls back to 0 at the segment's end. Levels are normalised:
// positive for breathing in, negative for breathing out, 1 being the user's full strength.
// Times in ms on the pacer's clock.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "VentaroCore/Exercise.h"
#include "VentaroCore/ExercisePlan.h"
#include "VentaroCore/TrainingLevel.h"

namespace ventaro {

struct FollowTheLine {
    struct Knot {
        double time = 0;   // ms
        double value = 0;  // normalised level

        friend bool operator==(const Knot&, const Knot&) = default;
    };

    // The most segments one line walks back over and draws, so that a line over a pattern without
    // end, or up to a far end, stays short.
    static constexpr std::int64_t maximumSegments = 10'000;

    ExercisePlan plan;
    double scale = 0;  // the level of segments without an intensity

    FollowTheLine(Exercise exercise, TrainingLevel level);

    static PerLevel<double> defaultScale(std::string_view key);

    double level(const Exercise::Segment& segment) const;

    // The line from the segment at or before `from` up to `to`, given the current segment's ordinal
    // and start. Empty unless every segment is timed; stops where a time is not finite.
    std::vector<Knot> knots(std::int64_t segmentsDone, double segmentStart, double from, double to) const;

    // The line's value at a time: 0 outside the knots and for a time that is not a number.
    static double value(double time, const std::vector<Knot>& knots);

    // A pressure as a share of the user's strength in its direction, within −1.5…1.5; a breath in
    // (negative pressure) gives a positive value.
    static double normalize(double pressure, double maxInspiratory, double maxExpiratory);

    static bool isOnLine(double user, double target);
};

}  // namespace ventaro
