/*
 * Turns an exercise into an editable draft and a draft back into an exercise. The draft holds both
 * sides of each choice at once, such as seconds and breaths or rounds and chosen lengths, with a
 * flag for the side in force. Loading an exercise fills the absent side with a default. build()
 * validates first and then writes only the side in force, so values left on the other side do not
 * reach the exercise.
 */
#include "VentaroCore/CustomExerciseDraft.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/UnicodeText.h"

namespace ventaro {

namespace {

using Draft = CustomExerciseDraft;
using V = Exercise::Ventilation;
using D = Exercise::Direction;

template <class T, class F>
auto mapLevels(const PerLevel<T>& values, F f) -> PerLevel<decltype(f(values.beginner))> {
    return {f(values.beginner), f(values.intermediate), f(values.expert)};
}

// Line breaks go between the issues only, so a single issue stays one line.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace

Draft::Segment::Segment(Exercise::Ventilation ventilation_, Exercise::Direction direction_, std::string text_,
                        bool prepare_, SegmentEnd end_, PerLevel<double> seconds_, PerLevel<std::int64_t> breaths_,
                        bool hasTarget_, PerLevel<double> target_)
    : ventilation(ventilation_),
      direction(direction_),
      text(std::move(text_)),
      prepare(prepare_),
      end(end_),
      seconds(seconds_),
      breaths(breaths_),
      hasTarget(hasTarget_),
      target(target_) {}

// Absent parts get starting values: 4 s, one breath and a target of 0.5. A segment with neither a
// length nor a count therefore becomes a timed phase of 4 s. Lengths go from ms to seconds, so
// 4500 becomes 4.5.
Draft::Segment::Segment(const Exercise::Segment& segment)
    : ventilation(segment.ventilation),
      direction(segment.direction),
      text(segment.text),
      prepare(segment.prepare),
      // A segment with a length and a count ends after its breaths, so it is a breaths phase.
      end(segment.count ? SegmentEnd::breaths : SegmentEnd::time),
      seconds(segment.durationMs
                  ? mapLevels(*segment.durationMs, [](std::int64_t ms) { return static_cast<double>(ms) / 1000; })
                  : PerLevel<double>(4.0)),
      breaths(segment.count.value_or(PerLevel<std::int64_t>(1))),
      hasTarget(segment.intensity.has_value()),
      target(segment.intensity.value_or(PerLevel<double>(0.5))) {}

// Gives a segment with either a count or a length. A breaths phase returns before its seconds are
// looked at, so only a timed phase can fail, and it does when the length of any one level does not
// convert to whole ms.
std::optional<Exercise::Segment> Draft::Segment::segment() const {
    Exercise::Segment out{
        .ventilation = ventilation,
        .direction = direction,
        .text = unicodeText::trimmed(text),
        .prepare = prepare,
        .durationMs = std::nullopt,
        .count = std::nullopt,
        .intensity = hasTarget ? std::optional(target) : std::nullopt,
    };
    if (end == SegmentEnd::breaths) {
        out.count = breaths;
        return out;
    }
    const auto ms = mapLevels(seconds, [](double s) { return checkedRound<std::int64_t>(s * 1000); });
    if (!ms.beginner || !ms.intermediate || !ms.expert) return std::nullopt;
    out.durationMs = PerLevel<std::int64_t>(*ms.beginner, *ms.intermediate, *ms.expert);
    return out;
}

Draft::Pattern::Pattern(bool untilTimeRunsOut_, std::int64_t repeatCount_, std::vector<Segment> segments_)
    : untilTimeRunsOut(untilTimeRunsOut_), repeatCount(repeatCount_), segments(std::move(segments_)) {}

// The base class is initialised first, so the message is joined before the list is moved into
// issues_.
Draft::Invalid::Invalid(std::vector<std::string> issues)
    : std::runtime_error(joined(issues)), issues_(std::move(issues)) {}

// A new draft is one pattern that repeats until time runs out: 4 s in and 6 s out make 10 s a
// cycle, or six breaths a minute.
Draft::CustomExerciseDraft() {
    const auto slow = [](D direction, std::string text, double seconds) {
        return Segment(V::normal, direction, std::move(text), false, SegmentEnd::time, PerLevel<double>(seconds),
                       PerLevel<std::int64_t>(1), false, PerLevel<double>(0.5));
    };
    patterns.emplace_back(true, 1, std::vector{slow(D::in, "INHALE SLOWLY", 4.0), slow(D::out, "EXHALE SLOWLY", 6.0)});
}

Draft::CustomExerciseDraft(const Exercise& exercise)
    : name(exercise.name),
      description(exercise.description),
      display(exercise.display),
      dials(exercise.dials),
      length(exercise.rounds ? Length::rounds : Length::chosen),
      rounds(exercise.rounds.value_or(1)),
      chapterTitle(exercise.chapterTitle),
      legacyPacer(exercise.legacyPacer),
      workTarget(exercise.workTarget) {
    for (const Exercise::Pattern& pattern : exercise.patterns) {
        std::vector<Segment> segments(pattern.segments.begin(), pattern.segments.end());
        // An absent repeat means the pattern runs until time is up; the count of 1 is then only a
        // starting value for editing.
        patterns.emplace_back(!pattern.repeat.has_value(), pattern.repeat.value_or(1), std::move(segments));
    }
    // Otherwise the new-draft lengths stay offered.
    if (!exercise.durationsSec.empty()) {
        durationsSec = exercise.durationsSec;
        defaultDurationSec = exercise.defaultDurationSec;
    }
}

// Phases that end after breaths add nothing, as their length is not known beforehand. A pattern
// that runs until time is up counts once: 4 s + 6 s gives 10, but 30 with a repeat count of 3.
double Draft::timedSeconds(TrainingLevel level) const {
    double total = 0;
    for (const Pattern& pattern : patterns) {
        double seconds = 0;
        for (const Segment& segment : pattern.segments)
            if (segment.end == SegmentEnd::time) seconds += segment.seconds[level];
        total += seconds * (pattern.untilTimeRunsOut ? 1.0 : static_cast<double>(pattern.repeatCount));
    }
    return total;
}

Exercise Draft::build(std::int64_t id) const {
    // Must come before the conversion below, whose value() would throw a different exception for a
    // length that does not convert.
    std::vector<std::string> issues = validate();
    if (!issues.empty()) throw Invalid(std::move(issues));

    Exercise exercise{
        .id = id,
        .key = CustomExercises::key(id),
        .name = unicodeText::trimmed(name),
        .description = unicodeText::trimmed(description),
        .chapterTitle = chapterTitle,
        .display = display,
        .dials = dials,
        .durationsSec = {},
        .defaultDurationSec = 0,
        .legacyPacer = legacyPacer,
        .patterns = {},
        .rounds = std::nullopt,
        .workTarget = workTarget,
        .origin = ExerciseOrigin::custom,
        .originNote = "Built by you in this app.",
    };
    for (const Pattern& part : patterns) {
        Exercise::Pattern& pattern = exercise.patterns.emplace_back();
        if (!part.untilTimeRunsOut) pattern.repeat = part.repeatCount;
        // Validated lengths lie within 24 hours, so every phase converts.
        for (const Segment& phase : part.segments) pattern.segments.push_back(phase.segment().value());
    }
    if (length == Length::chosen) {
        exercise.durationsSec = durationsSec;
        // Sorts the exercise's copy; the draft is const here and keeps its own order.
        std::sort(exercise.durationsSec.begin(), exercise.durationsSec.end());
        exercise.defaultDurationSec = defaultDurationSec;
    } else {
        // The lengths stay empty and the default 0. Loading such an exercise again selects rounds,
        // because rounds is set.
        exercise.rounds = rounds;
    }
    return exercise;
}

}  // namespace ventaro
