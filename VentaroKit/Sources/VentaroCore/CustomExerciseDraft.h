#pragma once

// The exercise builder's editable form of an exercise: each phase says whether it ends after a time
// or after breaths, lengths are seconds, a pressure target is switched on or off, and each part
// repeats a number of times or until the session time runs out. User-facing text calls a pattern
// a part and a segment a phase.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "VentaroCore/DialSetting.h"
#include "VentaroCore/Exercise.h"
#include "VentaroCore/RawEnum.h"
#include "VentaroCore/TrainingLevel.h"
#include "VentaroCore/UUID.h"

namespace ventaro {

struct CustomExerciseDraft {
    enum class Length { rounds, chosen };
    enum class SegmentEnd { time, breaths };

    struct Segment {
        UUID id = UUID::random();
        Exercise::Ventilation ventilation = Exercise::Ventilation::normal;
        Exercise::Direction direction = Exercise::Direction::undefined;
        std::string text;
        bool prepare = false;
        SegmentEnd end = SegmentEnd::time;
        PerLevel<double> seconds{4.0};
        PerLevel<std::int64_t> breaths{1};
        bool hasTarget = false;
        PerLevel<double> target{0.5};  // fraction of the lung-test value

        Segment() = default;
        Segment(Exercise::Ventilation ventilation, Exercise::Direction direction, std::string text, bool prepare,
                SegmentEnd end, PerLevel<double> seconds, PerLevel<std::int64_t> breaths, bool hasTarget,
                PerLevel<double> target);
        explicit Segment(const Exercise::Segment& segment);

        // The exercise segment this phase stands for; absent when a length in milliseconds does
        // not fit 64 bits (only a draft that was never validated has such a length).
        std::optional<Exercise::Segment> segment() const;

        friend bool operator==(const Segment&, const Segment&) = default;
    };

    struct Pattern {
        UUID id = UUID::random();
        bool untilTimeRunsOut = true;
        std::int64_t repeatCount = 1;
        std::vector<Segment> segments;

        Pattern() = default;
        Pattern(bool untilTimeRunsOut, std::int64_t repeatCount, std::vector<Segment> segments);

        friend bool operator==(const Pattern&, const Pattern&) = default;
    };

    // What build fails with: the validation messages, unchanged.
    class Invalid : public std::runtime_error {
    public:
        explicit Invalid(std::vector<std::string> issues);
        const std::vector<std::string>& issues() const { return issues_; }

    private:
        std::vector<std::string> issues_;
    };

    static constexpr std::array<std::int64_t, 5> defaultDurations = {60, 120, 180, 300, 600};

    std::string name;
    std::string description;
    Exercise::Display display = Exercise::Display::graph;
    PerLevel<DialSetting> dials{DialSetting{"A", "1"}};
    std::vector<Pattern> patterns;
    Length length = Length::chosen;
    std::int64_t rounds = 1;
    std::vector<std::int64_t> durationsSec{defaultDurations.begin(), defaultDurations.end()};
    std::int64_t defaultDurationSec = 300;
    std::optional<std::string> chapterTitle;
    bool legacyPacer = false;
    std::optional<PerLevel<double>> workTarget;

    // A new draft: one part of a slow breath in and out that repeats until the time runs out.
    CustomExerciseDraft();
    // The draft of a stored exercise; its id, key and origin are not kept.
    explicit CustomExerciseDraft(const Exercise& exercise);

    friend bool operator==(const CustomExerciseDraft&, const CustomExerciseDraft&) = default;

    // The problems to show, in a fixed order; empty when the draft can be built.
    std::vector<std::string> validate() const;
    // Throws Invalid when validate finds anything.
    Exercise build(std::int64_t id) const;

    // Seconds of the timed phases at the level, parts repeated by their counts.
    double timedSeconds(TrainingLevel level) const;

    template <class T>
    static bool isUniform(const PerLevel<T>& values) {
        return values.beginner == values.intermediate && values.intermediate == values.expert;
    }
};

template <>
struct RawValues<CustomExerciseDraft::Length> {
    using L = CustomExerciseDraft::Length;
    static constexpr std::array<std::pair<L, std::string_view>, 2> table = {{
        {L::rounds, "rounds"},
        {L::chosen, "chosen"},
    }};
};

template <>
struct RawValues<CustomExerciseDraft::SegmentEnd> {
    using E = CustomExerciseDraft::SegmentEnd;
    static constexpr std::array<std::pair<E, std::string_view>, 2> table = {{
        {E::time, "time"},
        {E::breaths, "breaths"},
    }};
};

}  // namespace ventaro
