/*
 * Checks both halves of RepetitionProgress with tables of named cases: at() for the place within a
 * plan, and work() for the energy of a run of samples. The case's name is printed when its check
 * fails.
 */
#include "VentaroCore/RepetitionProgress.h"

#include <deque>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

Exercise::Pattern pattern(std::optional<std::int64_t> repeat, std::size_t segments) {
    const Exercise::Segment segment{.text = "IN", .durationMs = PerLevel<std::int64_t>(1000)};
    return {.repeat = repeat, .segments = std::vector<Exercise::Segment>(segments, segment)};
}

TEST(RepetitionProgress, RepeatsOfTheCurrentPattern) {
    // One round is 4 × 2 = 8 segments and the plan is 24. After 9, one round and one segment are
    // done: repeat 0, segment 1. After 21, two rounds and 5 segments are done: repeat 2, segment
    // 1.
    const Exercise rounds{.patterns = {pattern(4, 2)}, .rounds = 3};
    // The first pattern takes 2 segments. After 9, the open one has had 7, which is two repeats of
    // 3 and one more segment.
    const Exercise open{.patterns = {pattern(2, 1), pattern(std::nullopt, 3)}};
    // Zero repeats and then zero segments leave no position to find, so even a count of 0 reports
    // the last pattern.
    const Exercise nothingPlays{.patterns = {pattern(0, 1), pattern(std::nullopt, 0)}};
    const Exercise empty;
    const struct {
        const char* what;
        const Exercise& exercise;
        std::int64_t segmentsDone;
        std::optional<RepetitionProgress> progress;
    } cases[] = {
        {"second round", rounds, 9, RepetitionProgress{0, 4, 0, 1}},
        {"third pass", rounds, 21, RepetitionProgress{2, 4, 0, 1}},
        {"past the last round", rounds, 24, RepetitionProgress{4, 4, 0, 0}},
        {"open pattern", open, 9, RepetitionProgress{2, std::nullopt, 1, 1}},
        {"patterns used up, the last open", nothingPlays, 0, RepetitionProgress{0, std::nullopt, 1, 0}},
        {"no patterns", empty, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RepetitionProgress::at(c.exercise, TrainingLevel::beginner, c.segmentsDone), c.progress) << c.what;
}

struct Sample {
    double time;      // s
    double pressure;  // cmH₂O
    double flow;      // L/s
};

TEST(RepetitionProgress, WorkOfCloseSamplesAboveHalfAHectopascal) {
    // Signs of pressure and flow drop out, so −10 at 2 L/s for 0.5 s counts as 0.5 × 20, and the
    // 99s of the earlier sample do not matter. A gap of exactly 1 s is already too long, which
    // leaves only the 0.25 s pair in that case.
    const double joulesPerCmH2OLitre = 0.0980665;
    const struct {
        const char* what;
        std::vector<Sample> samples;
        double joules;
    } cases[] = {
        {"none", {}, 0},
        {"one", {{0, 10, 2}}, 0},
        {"the later sample counts", {{0, 99, 99}, {0.5, -10, 2}}, 0.5 * 20 * joulesPerCmH2OLitre},
        {"at the threshold", {{0, 10, 2}, {0.1, 0.50987214446, 2}}, 0},
        {"above the threshold", {{0, 10, 2}, {0.1, -0.51, 2}}, 0.1 * 1.02 * joulesPerCmH2OLitre},
        {"gap of a second", {{0, 10, 2}, {1, 10, 2}, {1.25, 10, -2}}, 0.25 * 20 * joulesPerCmH2OLitre},
        {"back in time and standing still", {{1, 10, 2}, {0.5, 10, 2}, {0.5, 10, 2}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RepetitionProgress::work(c.samples), c.joules, 1e-12) << c.what;

    // Any sequence of points with a time, pressure and flow, such as a live trace's.
    const std::deque<Sample> live = {{0, 10, 2}, {0.02, 10, 2}, {0.04, 10, 2}};
    // Three samples make two steps of 0.02 s, so 0.04 s in all.
    EXPECT_NEAR(RepetitionProgress::work(live), 0.04 * 20 * joulesPerCmH2OLitre, 1e-12);
}

}  // namespace
}  // namespace ventaro
