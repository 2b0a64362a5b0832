/*
 * Builds one-pattern exercises, hands them through a pacer and a live trace to make(), and reads
 * the ring geometry, counter and work texts off the returned value. The choice of the scored
 * phase, the target work and the disc's fill and scale are also called directly as static
 * functions, so their rules can be pinned with plain numbers. Most cases use an empty trace,
 * because the ring depends on the pattern and the size and not on recorded breath.
 */
#include "VentaroUI/RepetitionDisplay.h"

#include <cmath>

#include <gtest/gtest.h>

#include <QVariantMap>

#include "VentaroUI/ColorRoles.h"
#include "VentaroUI/LiveDisplayTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using D = Exercise::Direction;

// An empty repeat stands for a pattern without a set number of repetitions, the case in which the
// ring has nothing to count and shows no dots.
Exercise repeated(std::optional<std::int64_t> repeat, std::vector<Exercise::Segment> segments) {
    return exerciseOf({{repeat, std::move(segments)}}, Exercise::Display::circularRepetition);
}

TEST(RepetitionDisplay, SixtyRepetitionsShowSixtyDotsAndSixtyOneNone) {
    // Sixty is mostDots, the last count that still gets a ring. One more drops the ring altogether
    // instead of cutting it off at sixty, which would show a wrong total.
    const auto dots = [](std::int64_t repeat) {
        const Exercise exercise = repeated(repeat, {timedSegment(D::in, 2000)});
        return RepetitionDisplay::make(pacerFor(exercise), LiveTrace(10), 0, 300).dots.size();
    };
    EXPECT_EQ(dots(60), 60);
    EXPECT_EQ(dots(61), 0);
    EXPECT_EQ(RepetitionDisplay::make(pacerFor(repeated(std::nullopt, {timedSegment(D::in, 2000)})), LiveTrace(10), 0, 300)
                  .dots.size(),
              0);
}

// At the least size the player gives the ring and at the standard one, the most dots a ring
// shows keep a gap between them.
TEST(RepetitionDisplay, TheMostDotsKeepApartAtEverySize) {
    for (const double size : {120.0, 300.0}) {
        const RepetitionDisplay display =
            RepetitionDisplay::make(pacerFor(repeated(RepetitionDisplay::mostDots, {timedSegment(D::in, 2000)})),
                                    LiveTrace(10), 0, size);
        ASSERT_EQ(display.dots.size(), RepetitionDisplay::mostDots);
        const QVariantMap first = display.dots[0].toMap();
        const QVariantMap second = display.dots[1].toMap();
        // The straight line between two neighbouring centres is the tightest spacing on the ring;
        // taking off one dot diameter leaves the gap between their edges. On a circle of radius
        // 140, for example, sixty dots stand 6° apart, which puts their centres about 14.65 from
        // each other.
        const double apart = std::hypot(first.value("x").toDouble() - second.value("x").toDouble(),
                                        first.value("y").toDouble() - second.value("y").toDouble());
        EXPECT_GT(display.dotDiameter, 0) << size;
        EXPECT_GT(apart - display.dotDiameter, 1) << size;
    }
}

TEST(RepetitionDisplay, TheFirstDotIsAtTheTopAndTheDotsRunClockwise) {
    const RepetitionDisplay display =
        RepetitionDisplay::make(pacerFor(repeated(4, {timedSegment(D::in, 2000)})), LiveTrace(10), 0, 300);
    ASSERT_EQ(display.dots.size(), 4);
    const QVariantMap top = display.dots[0].toMap();
    EXPECT_NEAR(top.value("x").toDouble(), 0, 1e-9);
    // Screen y grows downwards, so a negative y is the top. With four dots the next one is a
    // quarter turn on, and its x of +140 shows that the ring runs clockwise.
    EXPECT_NEAR(top.value("y").toDouble(), -140, 1e-9);
    EXPECT_TRUE(top.value("current").toBool());
    EXPECT_NEAR(display.dots[1].toMap().value("x").toDouble(), 140, 1e-9);
    EXPECT_EQ(display.counterText, "Repetition 1 of 4");
    EXPECT_DOUBLE_EQ(display.ringDiameter, 240);
}

TEST(RepetitionDisplay, ScoredPhaseByIntensityThenBreathInThenLast) {
    Exercise plain = repeated(1, {timedSegment(D::out, 1000), timedSegment(D::in, 1000), timedSegment(D::out, 1000)});
    // Neither an intensity nor a work target is set, so the last phase is chosen although a breath
    // in stands at index 1. The steps below add the work target and then an intensity, each of
    // which overrules the choice before it.
    EXPECT_EQ(RepetitionDisplay::scoredSegmentIndex(plain.patterns[0].segments, plain), 2u);
    plain.workTarget = PerLevel<double>(0.4);
    EXPECT_EQ(RepetitionDisplay::scoredSegmentIndex(plain.patterns[0].segments, plain), 1u);
    plain.patterns[0].segments[2].intensity = PerLevel<double>(0.6);
    EXPECT_EQ(RepetitionDisplay::scoredSegmentIndex(plain.patterns[0].segments, plain), 2u);
    // The 0 returned for an empty list is no valid index, so a caller has to check for phases
    // before using it.
    EXPECT_EQ(RepetitionDisplay::scoredSegmentIndex({}, plain), 0u);
}

TEST(RepetitionDisplay, TargetWorkWithoutALungTestUsesHalfTheStrength) {
    const Exercise exercise = repeated(1, {timedSegment(D::in, 1000)});
    // A phase without an intensity under an exercise without a work target falls back to one half,
    // the last factor of the product, which comes to about 9.52 J.
    const double target =
        RepetitionDisplay::targetWork(exercise.patterns[0].segments[0], exercise, TrainingLevel::beginner, LungState());
    // (75 + 75 / 99.1 × 17.5) × 21.4 / 38.9 × 4 L × 0.0980665 J × 0.5
    EXPECT_NEAR(target, (75 + 75 / 99.1 * 17.5) * 21.4 / 38.9 * 4 * 0.0980665 * 0.5, 1e-9);
    // A zero measurement is taken as it is and makes the target zero; the default figures do not
    // step in for it.
    EXPECT_EQ(RepetitionDisplay::targetWork(exercise.patterns[0].segments[0], exercise, TrainingLevel::beginner,
                                            LungState(0.0, 75.0, 75.0)),
              0);
}

TEST(RepetitionDisplay, TheDiscShrinksThroughTheLeadInAndGrowsThroughTheScoredPhase) {
    // The lead-in aims at leadInShare of the target: half of 10 is 5, so 5 joules already fill it.
    // A finished lead-in and an unstarted scored phase both give the scale 0.35, so the disc does
    // not jump between them.
    EXPECT_DOUBLE_EQ(RepetitionDisplay::fillShare(5, 10, false), 1);
    EXPECT_DOUBLE_EQ(RepetitionDisplay::discScale(1, false), 0.35);
    EXPECT_DOUBLE_EQ(RepetitionDisplay::fillShare(0, 10, true), 0);
    EXPECT_DOUBLE_EQ(RepetitionDisplay::discScale(0, true), 0.35);
    EXPECT_DOUBLE_EQ(RepetitionDisplay::fillShare(12, 10, true), 1);
    EXPECT_DOUBLE_EQ(RepetitionDisplay::discScale(1, true), 1);
    // A target of zero or NaN gives a share of 0, so no division result reaches the disc's size.
    EXPECT_DOUBLE_EQ(RepetitionDisplay::fillShare(3, 0, true), 0);
    EXPECT_DOUBLE_EQ(RepetitionDisplay::fillShare(3, std::numeric_limits<double>::quiet_NaN(), true), 0);
}

TEST(RepetitionDisplay, WorkIsCountedFromThePhaseStart) {
    const Exercise exercise = repeated(3, {timedSegment(D::in, 60'000)});
    const LiveTrace trace = traceOf({{0.0, -30}, {0.5, -30}, {1.0, -30}, {1.5, -30}}, 1.0);
    const RepetitionDisplay all = RepetitionDisplay::make(pacerFor(exercise), trace, 0, 300);
    const RepetitionDisplay late = RepetitionDisplay::make(pacerFor(exercise), trace, 1.0, 300);
    // Thirty cmH₂O is 30 × 0.0980665 = 2.94 J per litre. At 1 L/s the 1.5 s of trace make 4.41 J,
    // and the 0.5 s left after a phase start at 1.0 make 1.47 J.
    EXPECT_EQ(all.workText, "Work 4.4 J of 9.5 J");
    EXPECT_EQ(all.spokenWork, "Work 4.4 of 9.5 joules");
    EXPECT_EQ(late.workText, "Work 1.5 J of 9.5 J");
    EXPECT_EQ(all.discColor, ColorRoles::color("accent"));
}

TEST(RepetitionDisplay, APatternOutOfRangeOrWithoutPhasesAimsAtNothingAndShowsNoTexts) {
    const Exercise empty = repeated(3, {});
    // The trace holds work and the pattern has three repetitions, so the empty texts below come
    // from the missing phases alone.
    const RepetitionDisplay display = RepetitionDisplay::make(pacerFor(empty), traceOf({{0, -30}, {0.5, -30}}, 1), 0, 300);
    EXPECT_TRUE(display.counterText.isEmpty());
    EXPECT_TRUE(display.workText.isEmpty());
    EXPECT_DOUBLE_EQ(display.discDiameter, 240);  // not scored: the disc stays full size
}

}  // namespace
}  // namespace ventaro
