/*
 * Plays scripted flow and pressure samples into a pacer and checks which segment it is in, how it
 * judges the breathing and when the exercise ends. Small helpers build an exercise from segments
 * and patterns, and a sample script supplies evenly spaced times starting at 0. The pacer keeps a
 * lung state up to date with the same samples, and the breaths found there move counted segments
 * on. A script keeps its own clock, so consecutive calls on one script continue the same
 * breathing. The expected times and counts therefore depend on the order of those calls and on the
 * sample step chosen in the test.
 */
#include "VentaroCore/BreathPacer.h"

#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "VentaroCore/SampleScriptTestSupport.h"

namespace ventaro {
namespace {

using V = Exercise::Ventilation;
using D = Exercise::Direction;
using Compliance = BreathPacer::Compliance;
using Segment = Exercise::Segment;
using Pattern = Exercise::Pattern;

constexpr double endless = 1e9;  // ms; a session length that never runs out in these tests

Segment segmentOf(V ventilation, D direction) {
    Segment segment;
    segment.ventilation = ventilation;
    segment.direction = direction;
    return segment;
}

// Only the length is set, so the segment ends by time. If a breath count were set as well, the
// count would decide the end instead.
Segment timed(V ventilation, D direction, std::int64_t ms) {
    Segment segment = segmentOf(ventilation, direction);
    segment.durationMs = PerLevel<std::int64_t>(ms);
    return segment;
}

// With no length set, breaths alone move the pacer on and there are no seconds left to report.
Segment counted(V ventilation, D direction, std::int64_t breaths) {
    Segment segment = segmentOf(ventilation, direction);
    segment.count = PerLevel<std::int64_t>(breaths);
    return segment;
}

// Leaving out the rounds makes the patterns start over from the first one until the session length
// given to the pacer runs out.
Exercise exerciseOf(std::vector<Pattern> patterns, std::optional<std::int64_t> rounds = std::nullopt) {
    Exercise exercise;
    exercise.patterns = std::move(patterns);
    exercise.rounds = rounds;
    return exercise;
}

// The single pattern has no repeat count, so its segment starts afresh whenever it ends. A test
// that needs one unbroken pass must give the segment a length or count that its script does not
// reach.
BreathPacer pacerFor(Segment segment, LungState lung = LungState()) {
    return BreathPacer(exerciseOf({Pattern{std::nullopt, {std::move(segment)}}}), TrainingLevel::beginner,
                       endless, std::move(lung));
}

// Feeds samples one by one until the lung state reports a turned breath (bounded, for safety).
void holdUntilInflection(SampleScript& script, BreathPacer& pacer) {
    // Stops on the very sample that reports the turn, so the caller can read the verdict belonging
    // to it. If no turn comes within 100 samples, which is 2 s at a 20 ms step, the loop gives up
    // and the caller's own check of the inflection fails.
    for (int i = 0; i < 100 && !pacer.lung().isInflection(); ++i) script.sample(pacer, 0, 0);
}

TEST(BreathPacer, JudgesEachKindOfSegmentAfterTheGraceTime) {
    // One row pairs a segment with a way of breathing. Only the verdict after the last scripted
    // sample is compared, so a script has to run past the 2000 ms of grace to get anything but
    // neutral.
    struct Case {
        const char* what;
        Segment segment;
        std::function<void(SampleScript&, BreathPacer&)> breathe;
        Compliance expected;
    };
    // A script of 3000 ms at a 20 ms step sends 150 samples, the last at 2980 ms, which leaves
    // almost a second of judged breathing after the grace time.
    const auto inhale = [](SampleScript& s, BreathPacer& p) { s.constant(p, 0.5, -5, 3000); };
    const auto exhale = [](SampleScript& s, BreathPacer& p) { s.constant(p, -0.5, 5, 3000); };
    const auto hold = [](SampleScript& s, BreathPacer& p) { s.hold(p, 3000); };
    // The lengths of 60 s keep the segment from ending, which would start a new grace time. For
    // fast breathing the volume matters: 0.5 L/s for 3 s moves about 1500 mL and is good, while
    // 0.05 L/s moves about 150 mL and stays neutral.
    const Case cases[] = {
        {"breathing in as asked", timed(V::normal, D::in, 60'000), inhale, Compliance::good},
        {"breathing out instead", timed(V::normal, D::in, 60'000), exhale, Compliance::bad},
        {"breathing out as asked", timed(V::maximal, D::out, 60'000), exhale, Compliance::good},
        {"breathing in instead", timed(V::passive, D::out, 60'000), inhale, Compliance::bad},
        {"a short hold after breathing in", timed(V::squeeze, D::in, 60'000),
         [](SampleScript& s, BreathPacer& p) {
             // Breathing out fills the grace time, the breath in then runs from 2000 to 2480 ms,
             // and the hold lasts from 2500 to 2780 ms. That hold is too short to close the breath
             // in, so it still passes as breathing in.
             s.constant(p, -0.5, 5, 2000).constant(p, 0.5, -5, 500).hold(p, 300);
         },
         Compliance::good},
        {"a hold that has closed the breath in", timed(V::hold, D::in, 60'000),
         [](SampleScript& s, BreathPacer& p) { s.constant(p, 0.5, -5, 2000).hold(p, 600); }, Compliance::bad},
        {"holding when either direction is asked", timed(V::hold, D::undefined, 60'000), hold,
         Compliance::good},
        {"breathing when either direction is asked", timed(V::normal, D::undefined, 60'000), inhale,
         Compliance::bad},
        {"fast breathing with a proper breath", timed(V::hyper, D::undefined, 60'000), inhale,
         Compliance::good},
        {"fast breathing too shallow", timed(V::hyper, D::in, 60'000),
         [](SampleScript& s, BreathPacer& p) { s.constant(p, 0.05, -1, 3000); }, Compliance::neutral},
        {"fast breathing held", timed(V::hyper, D::undefined, 60'000), hold, Compliance::bad},
        {"free breathing", timed(V::free, D::in, 60'000), exhale, Compliance::neutral},
    };
    for (const Case& c : cases) {
        // A new pacer and a new script for each row keep the breath history and the clock of one
        // case out of the next.
        BreathPacer pacer = pacerFor(c.segment);
        SampleScript script(20);
        c.breathe(script, pacer);
        EXPECT_EQ(pacer.compliance(), c.expected) << c.what;
    }
}

// The segment lasts 4000 ms and repeats, so the 8000 ms script covers two passes and shows that
// the grace time applies again on the second one.
TEST(BreathPacer, GraceTimeAtTheStartOfEverySegment) {
    BreathPacer pacer(exerciseOf({Pattern{std::nullopt, {timed(V::normal, D::in, 4000)}}}),
                      TrainingLevel::beginner, endless, LungState());
    // Offers the same update call as a pacer, so the script can feed it directly. It forwards the
    // sample first and then notes the verdict, which gives one entry per sample instead of only
    // the final state.
    struct Recorder {
        BreathPacer& pacer;
        std::vector<std::pair<double, Compliance>> judged;
        void update(double flow, double pressure, double time) {
            pacer.update(flow, pressure, time);
            judged.emplace_back(pacer.lung().time(), pacer.compliance());
        }
    } recorder{pacer, {}};
    SampleScript(20).constant(recorder, -0.5, 5, 8000);  // breathing out against a breath-in segment

    for (const auto& [time, compliance] : recorder.judged) {
        const double sinceStart =
            time <= 4000 ? time : time - 4000;  // the sample at 4000 ends the first pass
        // The grace time excludes its end: 1980 ms is still neutral and 2000 ms is judged. The
        // sample at 4000 ms is judged as part of the pass it ends, and 4020 ms counts as 20 ms
        // into the next.
        EXPECT_EQ(compliance, sinceStart < 2000 ? Compliance::neutral : Compliance::bad) << time;
    }
    EXPECT_EQ(pacer.countGood(), 0);
    EXPECT_EQ(pacer.countBad(), 101 + 100);  // 2000 … 4000 and 6000 … 7980
    // Neutral samples do not lift the average: with bad verdicts only it is 0, whereas a pacer
    // that has judged nothing reports 1.
    EXPECT_EQ(pacer.averageCompliance(), 0);
}

// The three lengths are per level, and the intermediate level picks 4000 ms. At 3000 ms a quarter
// of it remains, which is 1 s.
TEST(BreathPacer, TimedSegmentEndsAtTheFirstSampleBeyondItsLevelLength) {
    Segment first = timed(V::normal, D::in, 0);
    first.durationMs = PerLevel<std::int64_t>(1000, 4000, 9000);
    BreathPacer pacer(exerciseOf({Pattern{std::nullopt, {first, timed(V::free, D::undefined, 60'000)}}}),
                      TrainingLevel::intermediate, endless, LungState());
    SampleScript script(30);
    script.constant(pacer, 0.5, -5, 3000 + 30);  // up to 3000 ms
    EXPECT_EQ(pacer.segmentValue(), 3000);
    EXPECT_DOUBLE_EQ(pacer.segmentRemaining(), 0.25);
    EXPECT_EQ(pacer.segmentSecondsLeft(), 1.0);

    // Steps of 30 ms never land on 4000 ms, so the segment is still running at 3990 ms and ends at
    // 4020 ms. The next segment starts at that sample's time, not at the nominal 4000 ms, so the
    // overshoot is not made up later.
    script.constant(pacer, 0.5, -5, 990);  // up to 3990 ms
    EXPECT_EQ(pacer.segmentIndex(), 0u);
    script.sample(pacer, 0.5, -5);  // 4020 ms
    EXPECT_EQ(pacer.segmentIndex(), 1u);
    EXPECT_EQ(pacer.segmentsDone(), 1);
    EXPECT_EQ(pacer.segmentStart(), 4020);
    EXPECT_EQ(pacer.segmentValue(), 0);
    EXPECT_EQ(pacer.chapterTime(), 4020);
}

// Entering a counted segment sets how long a hold must last to close a breath: 10 ms for pressure
// levels and 500 ms for the other kinds tried here. Entering a timed segment leaves the setting
// alone.
TEST(BreathPacer, CountedSegmentsTuneTheMinimumHoldTime) {
    struct Case {
        Segment next;
        double expected;
    };
    const Case cases[] = {
        {counted(V::pressureLevel, D::in, 1), 10},
        {counted(V::normal, D::out, 1), 500},
        {counted(V::hold, D::undefined, 1), 500},
        {timed(V::pressureLevel, D::in, 1000), 123},
    };
    for (const Case& c : cases) {
        LungState lung;
        // The value 123 differs from both 10 and 500, so a setting that was not touched can be
        // told from one that was written.
        lung.setMinimumHoldTimeToFinishBreath(123);
        BreathPacer pacer(exerciseOf({Pattern{std::nullopt, {timed(V::free, D::undefined, 100), c.next}}}),
                          TrainingLevel::beginner, endless, lung);
        // Sends samples at 0, 50 and 100 ms. The last one ends the 100 ms segment and enters the
        // one under test.
        SampleScript(50).hold(pacer, 150);
        EXPECT_EQ(pacer.segmentIndex(), 1u);
        EXPECT_EQ(pacer.lung().minimumHoldTimeToFinishBreath(), c.expected);
    }

    // The first segment starts without that step.
    LungState lung;
    lung.setMinimumHoldTimeToFinishBreath(123);
    BreathPacer pacer = pacerFor(counted(V::pressureLevel, D::in, 5), lung);
    SampleScript(50).hold(pacer, 500);
    EXPECT_EQ(pacer.lung().minimumHoldTimeToFinishBreath(), 123);
}

// Breaths taken before the segment began must not count towards it, so the pacer remembers the
// lung state's total at the start and works with the difference.
TEST(BreathPacer, CountedSegmentCountsBreathsFromItsStart) {
    BreathPacer pacer(
        exerciseOf({Pattern{std::nullopt,
                            {timed(V::free, D::undefined, 3100), counted(V::pressureLevel, D::in, 2),
                             timed(V::free, D::undefined, 60'000)}}}),
        TrainingLevel::beginner, endless, LungState());
    // Sine breathing, 318 mL per half wave: breaths in end at 1000, 3000, 5000 and 7000 ms.
    SampleScript script(20);
    script.sine(pacer, 0.5, 20, 2000, 3120);  // the timed segment ends at 3100 ms
    ASSERT_EQ(pacer.segmentIndex(), 1u);
    EXPECT_EQ(pacer.lung().numInhale(), 2);
    // The breaths in that ended at 1000 and 3000 ms belong to the timed segment. With a start
    // count of 2, the segment needs a total of 4, which is reached at 7000 ms.
    EXPECT_EQ(pacer.segmentStartCount(), 2);
    EXPECT_EQ(pacer.lung().minimumHoldTimeToFinishBreath(), 10);
    EXPECT_EQ(pacer.segmentSecondsLeft(), std::nullopt);

    // One sample per turn, up to 6980 ms. The value goes from 0 to 1 with the sample at 5000 ms,
    // and the second breath completes only with the sample sent after the loop.
    while (script.nextTime() < 7000) {
        const double time = script.nextTime();
        script.sine(pacer, 0.5, 20, 2000, 20);
        EXPECT_EQ(pacer.segmentValue(), time < 5000 ? 0 : 1) << time;
        EXPECT_EQ(pacer.segmentIndex(), 1u) << time;
    }
    script.sine(pacer, 0.5, 20, 2000, 20);
    EXPECT_EQ(pacer.segmentIndex(), 2u);
    EXPECT_EQ(pacer.segmentStart(), 7000);
}

TEST(BreathPacer, SegmentWithBreathsAndLengthEndsByBreaths) {
    Segment both = counted(V::normal, D::in, 2);
    both.durationMs = PerLevel<std::int64_t>(1000);
    BreathPacer pacer(exerciseOf({Pattern{std::nullopt, {both, timed(V::free, D::undefined, 60'000)}}}),
                      TrainingLevel::beginner, endless, LungState());
    SampleScript script(10);
    // Breathing in runs from 0 to 600 ms and the hold from 610 to 1110 ms, so the hold spans 500
    // ms and the 1000 ms length has already passed when the checks follow.
    script.constant(pacer, 0.5, -5, 610).hold(pacer, 510);  // one breath in, closed by a hold
    EXPECT_EQ(pacer.lung().numMinorInhale(), 1);
    EXPECT_EQ(pacer.segmentIndex(), 0u);  // well past its length
    EXPECT_EQ(pacer.segmentValue(), 1);
    EXPECT_EQ(pacer.segmentRemaining(), 0.5);
    EXPECT_EQ(pacer.segmentSecondsLeft(), 0.999);  // the breath count read as milliseconds

    script.constant(pacer, 0.5, -5, 610).hold(pacer, 510);
    EXPECT_EQ(pacer.segmentIndex(), 1u);
    EXPECT_EQ(pacer.segmentsDone(), 1);
}

// One round is 4 repeats of 3 segments, so two rounds make 24 segments. Progress counts finished
// segments and therefore moves in steps of 1/24, while a round is added only after each twelfth
// segment.
TEST(BreathPacer, RoundsOfRepeatedPatternDriveProgressAndTheEnd) {
    const Segment step = timed(V::free, D::undefined, 100);
    BreathPacer pacer(exerciseOf({Pattern{4, {step, step, step}}}, 2), TrainingLevel::beginner, endless,
                      LungState());
    SampleScript script(50);
    // Runs on to 3000 ms although the exercise is over at 2400 ms, which shows that later samples
    // change neither the counts nor the chapter time.
    while (script.nextTime() <= 3000) {
        script.sample(pacer, 0, 0);
        EXPECT_DOUBLE_EQ(pacer.progress(), static_cast<double>(pacer.segmentsDone()) / 24);
        EXPECT_EQ(pacer.roundsDone(), pacer.segmentsDone() / 12);
        EXPECT_EQ(pacer.isDone(), pacer.segmentsDone() == 24);
    }
    EXPECT_EQ(pacer.segmentsDone(), 24);
    EXPECT_EQ(pacer.chapterTime(), 2400);  // the sample that ended the 24th segment
    EXPECT_EQ(pacer.progress(), 1);
}

TEST(BreathPacer, PatternsFollowEachOtherAndARepeatOfZeroIsPassedOver) {
    const Segment step = timed(V::free, D::undefined, 100);
    BreathPacer pacer(exerciseOf({Pattern{1, {step}}, Pattern{0, {step}}, Pattern{2, {step}}}),
                      TrainingLevel::beginner, endless, LungState());
    // The pattern with repeat 0 is entered at 100 ms and left with the next sample, so the last
    // pattern starts at 150 ms. Its two passes end at 250 and 350 ms, where the index returns to
    // 0.
    const std::size_t expected[] = {0, 0, 1, 2, 2, 2, 2, 0};  // at 0, 50, … 350 ms
    SampleScript script(50);
    for (std::size_t index : expected) {
        const double time = script.nextTime();
        script.sample(pacer, 0, 0);
        EXPECT_EQ(pacer.patternIndex(), index) << time;
    }
    EXPECT_EQ(pacer.segmentsDone(), 3);  // the passed-over pattern ended no segment
    EXPECT_EQ(pacer.roundsDone(), 1);
    EXPECT_EQ(pacer.patternStart(), 350);
    EXPECT_FALSE(pacer.isDone());  // no rounds: only the session length ends it
}

// The session length of 3000 ms cuts off a 10 s segment. Without rounds, progress is the share of
// session time: 1500 of 3000 ms gives 0.5.
TEST(BreathPacer, SessionWithoutRoundsEndsByTimeMidSegment) {
    Segment segment = timed(V::normal, D::in, 10'000);
    segment.intensity = PerLevel<double>(0.5);
    BreathPacer pacer(exerciseOf({Pattern{std::nullopt, {segment}}}), TrainingLevel::beginner, 3000,
                      LungState(std::nullopt, 80, 80));
    SampleScript script(20);
    script.constant(pacer, 0.5, -5, 1520);
    EXPECT_EQ(pacer.progress(), 0.5);
    script.constant(pacer, 0.5, -5, 1480);  // up to 2980 ms
    EXPECT_FALSE(pacer.isDone());
    script.sample(pacer, 0.5, -5);
    EXPECT_TRUE(pacer.isDone());
    EXPECT_EQ(pacer.progress(), 1);
    // Nothing remains once the session is over, although 7 s of the segment were not played. The
    // target pressure stays readable: half of the 80 given to the lung state, negative for
    // breathing in.
    EXPECT_EQ(pacer.segmentRemaining(), 0);
    EXPECT_EQ(pacer.segmentSecondsLeft(), std::nullopt);
    EXPECT_EQ(pacer.targetPressure(), -40);

    const std::int64_t good = pacer.countGood();
    // Breathing out against a breath-in segment would be bad if it were still judged. The verdict
    // counts and the chapter time stay fixed, while the lung state goes on and closes the breath
    // in.
    script.constant(pacer, -0.5, 5, 1000);  // only the lung state follows now
    EXPECT_EQ(pacer.countGood(), good);
    EXPECT_EQ(pacer.countBad(), 0);
    EXPECT_EQ(pacer.chapterTime(), 3000);
    EXPECT_EQ(pacer.lung().numInhale(), 1);
}

// A verdict falls only when a breath turns, by comparing its pressure with the target of 0.5 × 80
// = 40. The target itself is not enough: -41 passes and -40 does not. Without a direction or a
// non-zero intensity there is no target, so the verdict stays neutral and the collected values are
// kept.
TEST(BreathPacer, PressureLevelJudgedOncePerTurnedBreath) {
    enum class End { turn, hold };
    struct Case {
        const char* what;
        D direction;
        std::optional<double> intensity;
        double flow;
        double pressure;
        End end;
        Compliance expected;
        bool listsEmptied;
    };
    const Case cases[] = {
        {"in, beyond the target", D::in, 0.5, 0.5, -41, End::turn, Compliance::good, true},
        {"in, at the target", D::in, 0.5, 0.5, -40, End::turn, Compliance::bad, true},
        {"in, nothing breathed in", D::in, 0.5, -0.5, 10, End::hold, Compliance::good, true},
        {"out, beyond the target", D::out, 0.5, -0.5, 41, End::turn, Compliance::good, true},
        {"out, at the target", D::out, 0.5, -0.5, 40, End::turn, Compliance::bad, true},
        {"out, nothing breathed out", D::out, 0.5, 0.5, -60, End::hold, Compliance::bad, true},
        {"either direction", D::undefined, 0.5, 0.5, -60, End::turn, Compliance::neutral, false},
        {"intensity zero", D::in, 0.0, 0.5, -60, End::turn, Compliance::neutral, false},
        {"no intensity", D::in, std::nullopt, 0.5, -60, End::turn, Compliance::neutral, false},
    };
    for (const Case& c : cases) {
        // A count of 100 breaths cannot be reached by this script, so the segment stays the same
        // throughout.
        Segment segment = counted(V::pressureLevel, c.direction, 100);
        if (c.intensity) segment.intensity = PerLevel<double>(*c.intensity);
        BreathPacer pacer = pacerFor(segment, LungState(std::nullopt, 80, 80));
        SampleScript script(20);
        script.constant(pacer, c.flow / 5, c.pressure, 2500);  // 250 mL, slowly: no verdict until it turns
        EXPECT_EQ(pacer.compliance(), Compliance::neutral) << c.what;
        if (c.end == End::turn) {
            // A single sample of opposite flow turns the breath. Its pressure is a fortieth of the
            // breath's, about 1 for a breath at 41, and has the opposite sign.
            script.sample(pacer, -c.flow, -c.pressure / 40);
        } else {
            holdUntilInflection(script, pacer);
        }
        EXPECT_TRUE(pacer.lung().isInflection()) << c.what;
        EXPECT_EQ(pacer.compliance(), c.expected) << c.what;
        const bool empty =
            pacer.lung().inhaleSegmentValues().isEmpty() && pacer.lung().exhaleSegmentValues().isEmpty();
        EXPECT_EQ(empty, c.listsEmptied) << c.what;
    }
}

// The expert level takes the third intensity, 0.7. Breathing in uses the first maximum, 80, and
// gives -56; breathing out uses the second, 60, and gives 42. The target is available before any
// sample.
TEST(BreathPacer, TargetPressureFollowsDirectionAndLevel) {
    struct Case {
        D direction;
        std::optional<PerLevel<double>> intensity;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {D::in, PerLevel<double>(0.5, 0.6, 0.7), -56},
        {D::out, PerLevel<double>(0.5, 0.6, 0.7), 0.7 * 60},
        {D::undefined, PerLevel<double>(0.5), std::nullopt},
        {D::in, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        Segment segment = timed(V::pressureLevel, c.direction, 1000);
        segment.intensity = c.intensity;
        const BreathPacer pacer(exerciseOf({Pattern{std::nullopt, {segment}}}), TrainingLevel::expert,
                                endless, LungState(std::nullopt, 80, 60));
        EXPECT_EQ(pacer.targetPressure(), c.expected);
    }
}

// Having no patterns or only an empty one leaves nothing to play. In the last case the first
// pattern could be played, but the empty one without a repeat count still makes the whole exercise
// done from the start.
TEST(BreathPacer, ExerciseWithNothingToPlayIsDoneAtOnce) {
    const Exercise cases[] = {
        exerciseOf({}),
        exerciseOf({Pattern{2, {}}}),
        exerciseOf({Pattern{1, {timed(V::normal, D::in, 1000)}}, Pattern{std::nullopt, {}}}, 3),
    };
    for (const Exercise& exercise : cases) {
        BreathPacer pacer(exercise, TrainingLevel::beginner, endless, LungState());
        EXPECT_TRUE(pacer.isDone());
        EXPECT_EQ(pacer.segment(), nullptr);
        SampleScript(20).constant(pacer, 0.5, -5, 1000);
        EXPECT_TRUE(pacer.isDone());
        // The lung state follows the samples even though no segment exists; 50 samples of 20 ms
        // end at 980 ms.
        EXPECT_EQ(pacer.lung().time(), 980);
        EXPECT_EQ(pacer.segmentsDone(), 0);
        EXPECT_EQ(pacer.progress(), 0);
        EXPECT_EQ(pacer.segmentRemaining(), 0);
        EXPECT_EQ(pacer.segmentSecondsLeft(), std::nullopt);
        EXPECT_EQ(pacer.targetPressure(), std::nullopt);
        EXPECT_EQ(pacer.averageCompliance(), 1);
    }
}

// Raw values outside -1 to 1 give no verdict instead of being clamped to the nearest one.
TEST(BreathPacer, ComplianceFromRawValue) {
    EXPECT_EQ(BreathPacer::complianceFromRaw(-1), Compliance::bad);
    EXPECT_EQ(BreathPacer::complianceFromRaw(0), Compliance::neutral);
    EXPECT_EQ(BreathPacer::complianceFromRaw(1), Compliance::good);
    EXPECT_EQ(BreathPacer::complianceFromRaw(2), std::nullopt);
}

}  // namespace
}  // namespace ventaro
