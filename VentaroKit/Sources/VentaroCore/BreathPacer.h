#pragma once

// Walks one exercise at one level through time, sample by sample: ends segments after their length
// or breath count, steps through pattern repeats, patterns and rounds, and judges every sample
// against what the current segment asks for. A plain value; copies are snapshots.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "VentaroCore/Exercise.h"
#include "VentaroCore/LungState.h"
#include "VentaroCore/TrainingLevel.h"

namespace ventaro {

class BreathPacer {
public:
    enum class Compliance { bad = -1, neutral = 0, good = 1 };
    static std::optional<Compliance> complianceFromRaw(int raw);

    // `duration` is the session length in ms. An exercise without patterns, or with a pattern
    // without segments, has nothing to play and is done at once.
    BreathPacer(Exercise exercise, TrainingLevel level, double duration, LungState lung);

    // Times in ms. The lung state follows every sample, also once the session is done.
    void update(double flow, double pressure, double timestamp);

    // Absent only when the exercise has nothing to play.
    const Exercise::Segment* segment() const;
    bool isDone() const;
    double progress() const;           // 0…1
    double averageCompliance() const;  // 1 while nothing was judged good or bad
    double segmentRemaining() const;   // share of the current segment still to go, 0…1
    std::optional<double> segmentSecondsLeft() const;
    std::optional<double> targetPressure() const;  // in the pressure unit of the lung state's strengths

    const Exercise& exercise() const { return exercise_; }
    TrainingLevel level() const { return level_; }
    double duration() const { return duration_; }
    const LungState& lung() const { return lung_; }
    std::size_t patternIndex() const { return patternIndex_; }
    std::size_t segmentIndex() const { return segmentIndex_; }
    double patternValue() const { return patternValue_; }
    double patternStart() const { return patternStart_; }
    double segmentStart() const { return segmentStart_; }
    double segmentStartCount() const { return segmentStartCount_; }
    double segmentValue() const { return segmentValue_; }
    double chapterTime() const { return chapterTime_; }
    Compliance compliance() const { return compliance_; }
    std::int64_t countGood() const { return countGood_; }
    std::int64_t countBad() const { return countBad_; }
    std::int64_t roundsDone() const { return roundsDone_; }
    std::int64_t segmentsDone() const { return segmentsDone_; }

private:
    const Exercise::Segment& current() const;
    Compliance judge(const Exercise::Segment& segment, double time);
    Compliance judgePressureLevel(const Exercise::Segment& segment);
    bool measure(const Exercise::Segment& segment, double time);
    void finishSegment(double time);
    void finishPattern(double time);
    void startSegment();
    double counter(const Exercise::Segment& segment) const;

    Exercise exercise_;
    TrainingLevel level_;
    double duration_;
    LungState lung_;
    bool playable_;
    std::size_t patternIndex_ = 0;
    std::size_t segmentIndex_ = 0;
    double patternValue_ = 0;  // completed passes through the current pattern
    double patternStart_ = 0;
    double segmentStart_ = 0;
    double segmentStartCount_ = 0;
    double segmentValue_ = 0;  // ms for a timed segment, breaths for a counted one
    double chapterTime_ = 0;
    Compliance compliance_ = Compliance::neutral;
    std::int64_t countGood_ = 0;
    std::int64_t countBad_ = 0;
    std::int64_t roundsDone_ = 0;
    std::int64_t segmentsDone_ = 0;
};

}  // namespace ventaro
