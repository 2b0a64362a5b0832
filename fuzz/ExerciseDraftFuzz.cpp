// Builds exercise drafts from arbitrary input (any text, numbers and counts, as an unvalidated
// editor state or a stored exercise may hold) and runs validate → build → back to a draft. A draft
// that validates must build, and the draft of what it built must build the same exercise again.
// The same shapes, with raw repeat counts and rounds, go through the display plans.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "VentaroCore/CustomExerciseDraft.h"
#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/FollowTheLine.h"
#include "VentaroCore/RepetitionProgress.h"

namespace {

using namespace ventaro;
using fuzz::Reader;
using Draft = CustomExerciseDraft;

template <class T>
PerLevel<T> levels(Reader& in, bool uniform) {
    if (uniform) return PerLevel<T>(in.take<T>());
    return PerLevel<T>{in.take<T>(), in.take<T>(), in.take<T>()};
}

// Small values most of the time, so that valid drafts turn up; any value now and then.
std::int64_t count(Reader& in) {
    const auto form = in.take<std::uint8_t>();
    return form & 0x80 ? in.take<std::int64_t>() : static_cast<std::int64_t>(form) - 8;
}

// Whole half minutes most of the time, any value now and then.
std::int64_t sessionLength(Reader& in) {
    const auto form = in.take<std::uint8_t>();
    return form & 0x80 ? in.take<std::int64_t>() : static_cast<std::int64_t>(form) * 30;
}

Draft::Segment phaseFrom(Reader& in) {
    Draft::Segment phase;
    const auto kind = in.take<std::uint8_t>();
    phase.ventilation = allCases<Exercise::Ventilation>()[kind % 8];
    phase.direction = allCases<Exercise::Direction>()[(kind >> 3) % 3];
    phase.end = kind & 0x20 ? Draft::SegmentEnd::breaths : Draft::SegmentEnd::time;
    phase.prepare = kind & 0x40;
    phase.hasTarget = kind & 0x80;
    phase.text = in.text();
    const auto values = in.take<std::uint8_t>();
    if (values & 1) phase.seconds = levels<double>(in, values & 2);
    if (values & 4) phase.breaths = PerLevel<std::int64_t>{count(in), count(in), count(in)};
    if (values & 8) phase.target = levels<double>(in, values & 16);
    return phase;
}

Draft draftFrom(Reader& in) {
    Draft draft;
    const auto shape = in.take<std::uint8_t>();
    draft.name = in.text();
    if (shape & 1) draft.description = in.text();
    if (shape & 2) draft.chapterTitle = in.text();
    draft.display = allCases<Exercise::Display>()[in.take<std::uint8_t>() % 6];
    if (shape & 4) draft.dials = PerLevel<DialSetting>{{in.text(), in.text()}, {in.text(), in.text()}, {in.text(), in.text()}};
    draft.legacyPacer = shape & 8;
    // Finite: no stored exercise holds anything else, and NaN would never compare equal.
    if (shape & 16) draft.workTarget = PerLevel<double>(in.take<std::int32_t>() / 64.0);
    draft.length = shape & 32 ? Draft::Length::rounds : Draft::Length::chosen;
    draft.rounds = count(in);
    if (shape & 64) {
        draft.durationsSec.clear();
        for (int i = in.take<std::uint8_t>() % 6; i > 0; --i) draft.durationsSec.push_back(sessionLength(in));
        draft.defaultDurationSec = sessionLength(in);
    }
    if (shape & 128) {
        draft.patterns.clear();
        for (int p = in.take<std::uint8_t>() % 4; p > 0; --p) {
            const auto form = in.take<std::uint8_t>();
            std::vector<Draft::Segment> phases;
            for (int s = form % 4; s > 0; --s) phases.push_back(phaseFrom(in));
            draft.patterns.emplace_back(form & 0x80, count(in), std::move(phases));
        }
    }
    return draft;
}

// The draft as an exercise without any validation: raw repeats and rounds, phases that convert.
Exercise unvalidated(const Draft& draft) {
    Exercise exercise;
    for (const Draft::Pattern& part : draft.patterns) {
        Exercise::Pattern& pattern = exercise.patterns.emplace_back();
        if (!part.untilTimeRunsOut) pattern.repeat = part.repeatCount;
        for (const Draft::Segment& phase : part.segments)
            if (auto segment = phase.segment()) pattern.segments.push_back(*segment);
    }
    if (draft.length == Draft::Length::rounds) exercise.rounds = draft.rounds;
    return exercise;
}

void checkPlans(const Exercise& exercise, Reader& in) {
    const TrainingLevel level = allCases<TrainingLevel>()[in.take<std::uint8_t>() % 3];
    const ExercisePlan plan{exercise, level};
    const std::int64_t ordinal = in.take<std::int64_t>();
    if (const auto position = plan.position(ordinal)) {
        if (position->patternIndex < 0 || position->repeatIndex < 0 || position->segmentIndex < 0) std::abort();
        const auto& pattern = exercise.patterns.at(static_cast<std::size_t>(position->patternIndex));
        if (static_cast<std::size_t>(position->segmentIndex) >= pattern.segments.size()) std::abort();
        if (pattern.repeat && position->repeatIndex >= *pattern.repeat) std::abort();
    }
    if (const auto progress = RepetitionProgress::at(exercise, level, ordinal); progress.has_value() == exercise.patterns.empty())
        std::abort();

    const FollowTheLine line(exercise, level);
    const double start = in.take<double>();
    const double from = in.take<double>();
    const double to = in.take<double>();
    const auto knots = line.knots(ordinal, start, from, to);
    if (knots.size() > 3 * FollowTheLine::maximumSegments + 1) std::abort();
    (void)FollowTheLine::value(in.take<double>(), knots);
    (void)FollowTheLine::isOnLine(FollowTheLine::normalize(in.take<double>(), 80, 100), in.take<double>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    const Draft draft = draftFrom(in);
    const std::vector<std::string> issues = draft.validate();
    const std::int64_t id = CustomExercises::firstID + in.take<std::uint16_t>();
    try {
        const Exercise exercise = draft.build(id);
        if (!issues.empty() || exercise.key != CustomExercises::key(id)) std::abort();
        if (exercise.origin != ExerciseOrigin::custom) std::abort();
        const Draft again(exercise);
        // Lengths become whole milliseconds when built, which can tip rounds of just under an hour
        // over it; nothing else may change.
        const std::vector<std::string> againIssues = again.validate();
        for (const std::string& issue : againIssues)
            if (!issue.ends_with(": all rounds together must take an hour or less.")) std::abort();
        if (againIssues.empty() && again.build(id) != exercise) std::abort();
        checkPlans(exercise, in);
    } catch (const Draft::Invalid& invalid) {
        if (issues.empty() || invalid.issues() != issues) std::abort();
    }
    checkPlans(unvalidated(draft), in);
    return 0;
}
