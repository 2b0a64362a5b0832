/*
 * Each sample first advances the lung state, then is judged against the current segment, then
 * measured against that segment's target. Reaching the target moves the segment index, a full pass
 * raises the pattern value, and enough passes move on to the next pattern and finally the next
 * round. Segment starts are kept as a time and a breath count, so progress is the difference from
 * them. The queries only read what the last update left behind.
 */
#include "VentaroCore/BreathPacer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ventaro {
namespace {

using Segment = Exercise::Segment;
using Ventilation = Exercise::Ventilation;
using Direction = Exercise::Direction;
using Compliance = BreathPacer::Compliance;

constexpr double graceTime = 2000;  // ms at the start of a segment in which nothing counts as bad

// One pattern without segments is enough to refuse the exercise, because the walk would sooner or
// later index into its empty list.
bool hasSomethingToPlay(const Exercise& exercise) {
    return !exercise.patterns.empty() && std::ranges::none_of(exercise.patterns, [](const auto& pattern) {
        return pattern.segments.empty();
    });
}

Compliance judged(bool good) {
    return good ? Compliance::good : Compliance::bad;
}

}  // namespace

std::optional<Compliance> BreathPacer::complianceFromRaw(int raw) {
    switch (raw) {
        case -1:
            return Compliance::bad;
        case 0:
            return Compliance::neutral;
        case 1:
            return Compliance::good;
        default:
            return std::nullopt;
    }
}

// The check reads the member, as the parameter has already been moved from. It relies on the
// exercise being declared before the flag, since members are initialised in declaration order.
BreathPacer::BreathPacer(Exercise exercise, TrainingLevel level, double duration, LungState lung)
    : exercise_(std::move(exercise)),
      level_(level),
      duration_(duration),
      lung_(std::move(lung)),
      playable_(hasSomethingToPlay(exercise_)) {}

void BreathPacer::update(double flow, double pressure, double timestamp) {
    lung_.update(flow, pressure, timestamp);
    // Once done, the chapter time and the counters stand still, so the session cannot become
    // undone.
    if (isDone()) return;

    const double time = lung_.time();
    const Segment& segment = current();
    compliance_ = judge(segment, time);
    if (compliance_ == Compliance::good) ++countGood_;
    if (compliance_ == Compliance::bad) ++countBad_;

    const bool segmentEnded = measure(segment, time);
    if (segmentEnded) finishSegment(time);

    // A pattern without a repeat count is never left: its segments loop until the session length
    // is reached.
    const auto& repeat = exercise_.patterns[patternIndex_].repeat;
    if (repeat && patternValue_ >= static_cast<double>(*repeat)) {
        finishPattern(time);
    } else {
        chapterTime_ = time;
        // Finishing a pattern starts the next segment itself, so this covers the segments within a
        // pattern. It must follow the index change, as it reads the new segment.
        if (segmentEnded) startSegment();
    }
}

const Segment* BreathPacer::segment() const {
    return playable_ ? &current() : nullptr;
}

const Segment& BreathPacer::current() const {
    return exercise_.patterns[patternIndex_].segments[segmentIndex_];
}

// The session length also ends an exercise that has rounds, whichever comes first.
bool BreathPacer::isDone() const {
    return !playable_ || (exercise_.rounds && roundsDone_ >= *exercise_.rounds) || chapterTime_ >= duration_;
}

Compliance BreathPacer::judge(const Segment& segment, double time) {
    // What a sample gets when it does not fit: at 1999 ms into the segment still neutral, from
    // 2000 ms on bad.
    const Compliance fallback = time - segmentStart_ < graceTime ? Compliance::neutral : Compliance::bad;
    switch (segment.ventilation) {
        case Ventilation::hyper:
            if (lung_.isHolding()) return fallback;
            return lung_.isOpenBreathProper() ? Compliance::good : Compliance::neutral;
        case Ventilation::pressureLevel:
            return judgePressureLevel(segment);
        case Ventilation::free:
            return Compliance::neutral;
        case Ventilation::normal:
        case Ventilation::maximal:
        case Ventilation::passive:
        case Ventilation::squeeze:
        case Ventilation::hold:
            break;
    }
    switch (segment.direction) {
        case Direction::in:
            return lung_.isInhaling() || lung_.isHoldingAfterInhaling() ? Compliance::good : fallback;
        case Direction::out:
            return lung_.isExhaling() || lung_.isHoldingAfterExhaling() ? Compliance::good : fallback;
        case Direction::undefined:
            break;
    }
    // Without a direction, the remaining kinds ask for a hold.
    return lung_.isHolding() ? Compliance::good : fallback;
}

// Judged once per breath, when it has just turned; the pressure lists then start afresh.
Compliance BreathPacer::judgePressureLevel(const Segment& segment) {
    if (!segment.intensity || !lung_.isInflection()) return Compliance::neutral;
    const double intensity = (*segment.intensity)[level_];
    if (intensity == 0) return Compliance::neutral;
    switch (segment.direction) {
        case Direction::in: {
            // Taken as a magnitude, because it is compared with a positive target, and read before
            // the reset discards it.
            const double reached = std::fabs(lung_.inhaleSegmentValues().lowest);
            lung_.resetSegmentPressureValues();
            return judged(lung_.isInspiratoryPressureAboveTarget(intensity, reached));
        }
        case Direction::out: {
            const double reached = lung_.exhaleSegmentValues().highest;
            lung_.resetSegmentPressureValues();
            return judged(lung_.isExpiratoryPressureAboveTarget(intensity, reached));
        }
        case Direction::undefined:
            break;
    }
    return Compliance::neutral;
}

// Updates what the segment has measured; true when it reached its target. A counted segment ends
// by its breaths even when it has a length too; a timed one without a length never ends by itself.
bool BreathPacer::measure(const Segment& segment, double time) {
    if (segment.count) {
        // With the counter at 12 when the segment started and a target of 5, the segment ends once
        // the counter reaches 17.
        segmentValue_ = counter(segment) - segmentStartCount_;
        return segmentValue_ >= static_cast<double>((*segment.count)[level_]);
    }
    segmentValue_ = time - segmentStart_;
    return segment.durationMs && segmentValue_ >= static_cast<double>((*segment.durationMs)[level_]);
}

void BreathPacer::finishSegment(double time) {
    ++segmentsDone_;
    ++segmentIndex_;
    segmentStart_ = time;
    // Cleared for timed segments; a counted one gets its real baseline when it is started
    // afterwards.
    segmentStartCount_ = 0;
    segmentValue_ = 0;
    // After the last of three segments the index is 3, wraps to 0 and counts one completed pass.
    if (segmentIndex_ == exercise_.patterns[patternIndex_].segments.size()) {
        segmentIndex_ = 0;
        patternValue_ += 1;
    }
}

void BreathPacer::finishPattern(double time) {
    // Must be tested before the index wraps. With a single pattern, every finished pattern is also
    // a round.
    if (patternIndex_ + 1 == exercise_.patterns.size()) ++roundsDone_;
    patternIndex_ = (patternIndex_ + 1) % exercise_.patterns.size();
    patternStart_ = time;
    segmentIndex_ = 0;
    patternValue_ = 0;
    segmentStart_ = time;
    segmentStartCount_ = 0;
    chapterTime_ = time;
    startSegment();
}

// Only a counted segment tunes breath detection: a pressure breath ends on the briefest hold.
void BreathPacer::startSegment() {
    const Segment& segment = current();
    if (!segment.count) return;
    lung_.setMinimumHoldTimeToFinishBreath(segment.ventilation == Ventilation::pressureLevel ? 10 : 500);
    // The baseline keeps breaths from earlier segments out of this one's count.
    segmentStartCount_ = counter(segment);
}

double BreathPacer::counter(const Segment& segment) const {
    if (segment.direction == Direction::undefined) return lung_.numVentilation();
    const bool in = segment.direction == Direction::in;
    // Other kinds count breaths closed by a hold.
    const std::int64_t count = segment.ventilation == Ventilation::pressureLevel
                                   ? (in ? lung_.numInhale() : lung_.numExhale())
                                   : (in ? lung_.numMinorInhale() : lung_.numMinorExhale());
    return static_cast<double>(count);
}

double BreathPacer::progress() const {
    if (!exercise_.rounds) {
        const double share = chapterTime_ / duration_;
        // The comparison also fails for a quotient that is not a number, such as 0 / 0, and gives
        // 0.
        return share > 0 ? std::min(share, 1.0) : 0;
    }
    double segmentsPerRound = 0;
    for (const auto& pattern : exercise_.patterns)
        segmentsPerRound +=
            static_cast<double>(pattern.repeat.value_or(1)) * static_cast<double>(pattern.segments.size());
    // Two rounds of a 2-segment pattern repeated 3 times plus a 4-segment one without a repeat
    // make 2 * (6 + 4) = 20, so 5 finished segments give 0.25. The lower bound of 1 prevents a
    // division by zero.
    const double planned = std::max(1.0, static_cast<double>(*exercise_.rounds) * segmentsPerRound);
    return std::min(static_cast<double>(segmentsDone_) / planned, 1.0);
}

double BreathPacer::averageCompliance() const {
    // Neutral samples are left out: 3 good, 1 bad and 50 neutral give 0.75.
    const std::int64_t judgedCount = countGood_ + countBad_;
    return judgedCount == 0 ? 1 : static_cast<double>(countGood_) / static_cast<double>(judgedCount);
}

double BreathPacer::segmentRemaining() const {
    if (isDone()) return 0;
    const Segment& segment = current();
    // The count takes precedence as it does when measuring, so value and target share a unit: 3 of
    // 12 breaths leave 0.75.
    const auto& target = segment.count ? segment.count : segment.durationMs;
    if (!target) return 0;
    const double left = 1 - segmentValue_ / static_cast<double>((*target)[level_]);
    return left > 0 ? left : 0;
}

// Reads the measure as ms even for a counted segment that also has a length.
std::optional<double> BreathPacer::segmentSecondsLeft() const {
    if (isDone() || !current().durationMs) return std::nullopt;
    const double left = (static_cast<double>((*current().durationMs)[level_]) - segmentValue_) / 1000;
    return left > 0 ? left : 0;
}

std::optional<double> BreathPacer::targetPressure() const {
    const Segment* segment = this->segment();
    if (!segment || !segment->intensity) return std::nullopt;
    const double intensity = (*segment->intensity)[level_];
    switch (segment->direction) {
        case Direction::in:
            // Breathing in pulls below zero, hence the sign: an intensity of 0.5 and a strength of
            // 80 give -40, and +40 for breathing out.
            return -(intensity * lung_.maxInspiratoryPressure());
        case Direction::out:
            return intensity * lung_.maxExpiratoryPressure();
        case Direction::undefined:
            break;
    }
    return std::nullopt;
}

}  // namespace ventaro
