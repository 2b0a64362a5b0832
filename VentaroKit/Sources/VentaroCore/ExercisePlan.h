#pragma once

// Numbers the segments of an exercise at one level in the order they are played (an ordinal is the
// number of segments done before it) and finds the pattern, pass and segment of any ordinal.
// Repeat counts come from user-built and imported exercises and may be any 64-bit integer: a
// pattern with a repeat of 0 or less plays nothing, and a round too long to count plays on like
// one without limit.

#include <cstdint>
#include <optional>

#include "VentaroCore/Exercise.h"
#include "VentaroCore/TrainingLevel.h"

namespace ventaro {

struct ExercisePlan {
    struct Position {
        std::int64_t patternIndex = 0;
        std::int64_t repeatIndex = 0;  // complete passes of the pattern before this one
        std::int64_t segmentIndex = 0;

        friend bool operator==(const Position&, const Position&) = default;
    };

    Exercise exercise;
    TrainingLevel level = TrainingLevel::beginner;

    // Segments in one round; absent when a pattern repeats without limit or the count overflows.
    std::optional<std::int64_t> segmentsPerRound() const;
    // Absent for a negative ordinal, past the last round, or past patterns that all end.
    std::optional<Position> position(std::int64_t ordinal) const;
    // Points into `exercise`; nullptr where position is absent.
    const Exercise::Segment* segment(std::int64_t ordinal) const;
    // The segment's length at the plan's level in ms; absent without a length.
    std::optional<double> duration(const Exercise::Segment& segment) const;
    // Every segment has a length and no breath count, so the line can be drawn ahead of time.
    bool isTimedOnly() const;
};

}  // namespace ventaro
