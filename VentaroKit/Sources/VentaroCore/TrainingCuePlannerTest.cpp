/*
 * Checks the countdown rule on its own, then the planner with hand-made snapshots, and last the
 * snapshots taken from a real pacer. Planner tests feed one planner several snapshots in order,
 * because the cues expected from a call depend on what the earlier calls left behind. Speech is
 * expected in sentence case although the snapshots carry upper-case text.
 */
#include "VentaroCore/TrainingCuePlanner.h"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "VentaroCore/BreathPacer.h"
#include "VentaroCore/CountdownRule.h"
#include "VentaroCore/SessionCueTestSupport.h"

namespace ventaro {
namespace training_cue_planner_test {

using Cues = std::vector<SessionCue>;
using Snapshot = TrainingCuePlanner::Snapshot;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// A running step of 10 s with the given seconds left.
Snapshot step(std::int64_t segmentsDone, std::optional<double> secondsLeft,
              std::string text = "HOLD YOUR BREATH") {
    // Filled by position in the field order of Snapshot: running, not done, count, text, length,
    // seconds left.
    return {true, false, segmentsDone, std::move(text), 10.0, secondsLeft};
}

TEST(CountdownRule, TicksTheLastThreeSecondsOfStepsOfAtLeastFiveSeconds) {
    struct Case {
        double secondsLeft;
        double length;
        std::optional<int> tick;
    };
    // The rows also fix the edges: a length of exactly 5 ticks and 4.9 does not, and an infinite
    // length counts as long enough where NaN does not.
    const Case cases[] = {
        {3.2, 10, std::nullopt},
        {3.0, 10, 3},
        {2.01, 10, 3},
        {2.0, 10, 2},
        {1.5, 10, 2},
        {0.001, 10, 1},
        {0, 10, std::nullopt},
        {-1, 10, std::nullopt},
        {2, 5, 2},
        {2, 4.9, std::nullopt},
        {12, 60, std::nullopt},
        {nan, 10, std::nullopt},
        {inf, 10, std::nullopt},
        {1e300, 10, std::nullopt},
        {2, nan, std::nullopt},
        {2, inf, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountdownRule::tick(c.secondsLeft, c.length), c.tick)
            << c.secondsLeft << " of " << c.length;
}

TEST(TrainingCuePlanner, SaysNothingBeforeTheSessionRunsAndStaysUnchanged) {
    TrainingCuePlanner planner;
    Snapshot zeroing = step(0, 2.5);
    zeroing.running = false;
    // Being done as well shows that the running check comes first: otherwise the planner would end
    // here and the step below would stay silent.
    zeroing.isDone = true;
    EXPECT_EQ(planner.cues(zeroing), Cues{});
    EXPECT_EQ(planner.spokenSegment(), std::nullopt);
    EXPECT_EQ(planner.lastTick(), std::nullopt);
    EXPECT_FALSE(planner.ended());

    // Step 0 is still spoken, since the remembered step starts out absent rather than 0.
    EXPECT_EQ(planner.cues(step(0, 9.0)), Cues{SessionCue::speak("Hold your breath")});
    EXPECT_EQ(planner.spokenSegment(), 0);
}

TEST(TrainingCuePlanner, SpeaksEachStepOnceAndTicksThreeTwoOneOnce) {
    TrainingCuePlanner planner;
    Cues all;
    // 3.2 is still too early. 3.0, 2.6 and 2.01 all round up to 3, 2.0 and 1.4 to 2, 1.0 and 0.3
    // to 1, and 0.0 gives no tick, so ten repeats or non-ticks leave three countdown cues.
    for (double left : {10.0, 8.0, 4.0, 3.2, 3.0, 2.6, 2.01, 2.0, 1.4, 1.0, 0.3, 0.0, 0.0}) {
        const Cues cues = planner.cues(step(4, left));
        all.insert(all.end(), cues.begin(), cues.end());
    }
    EXPECT_EQ(all, (Cues{SessionCue::speak("Hold your breath"), SessionCue::countdown(3),
                         SessionCue::countdown(2), SessionCue::countdown(1)}));
    EXPECT_EQ(planner.lastTick(), (TrainingCuePlanner::Tick{4, 1}));

    // The same step again under a new count is a new step.
    EXPECT_EQ(planner.cues(step(5, 10.0)), Cues{SessionCue::speak("Hold your breath")});
    EXPECT_EQ(planner.cues(step(5, 2.01)), Cues{SessionCue::countdown(3)});
    EXPECT_EQ(planner.cues(step(5, 2.01)), Cues{});
}

TEST(TrainingCuePlanner, AStepThatStartsInItsLastSecondsSpeaksThenTicks) {
    TrainingCuePlanner planner;
    EXPECT_EQ(planner.cues(step(0, 2.5, "BREATHE IN")),
              (Cues{SessionCue::speak("Breathe in"), SessionCue::countdown(3)}));
    // The second is 3 again, as in the step before, and only the new count lets it through.
    EXPECT_EQ(planner.cues(step(1, 2.5, "BREATHE OUT")),
              (Cues{SessionCue::speak("Breathe out"), SessionCue::countdown(3)}));
}

TEST(TrainingCuePlanner, ANewTextUnderTheSameStepIsNotSpoken) {
    TrainingCuePlanner planner;
    // At 9.0 and 8.0 s no tick is due, so speech is the only cue that could appear.
    planner.cues(step(2, 9.0, "IN"));
    EXPECT_EQ(planner.cues(step(2, 8.0, "OUT")), Cues{});
}

TEST(TrainingCuePlanner, StepsWithoutLengthOrTimeLeftOrShorterThanFiveSecondsNeverTick) {
    TrainingCuePlanner planner;
    // With the usual length of 10 s, 2.0 s left would tick; only the missing length prevents it.
    Snapshot untimed = step(0, 2.0);
    untimed.segmentLength.reset();
    EXPECT_EQ(planner.cues(untimed), Cues{SessionCue::speak("Hold your breath")});

    EXPECT_EQ(planner.cues(step(1, std::nullopt)).size(), 1u);
    Snapshot shortStep = step(2, 2.0);
    shortStep.segmentLength = 4.9;
    EXPECT_EQ(planner.cues(shortStep), Cues{SessionCue::speak("Hold your breath")});
    EXPECT_EQ(planner.cues(step(3, nan)), Cues{SessionCue::speak("Hold your breath")});
    EXPECT_EQ(planner.lastTick(), std::nullopt);
}

TEST(TrainingCuePlanner, EndsOnceAndStaysSilentAfterwards) {
    TrainingCuePlanner planner;
    planner.cues(step(0, 9.0));
    // Step 3 was not spoken before, yet only the end cue comes, because the done check precedes
    // the speaking.
    Snapshot done = step(3, 0.0);
    done.isDone = true;
    EXPECT_EQ(planner.cues(done), Cues{SessionCue::end()});
    EXPECT_TRUE(planner.ended());
    EXPECT_EQ(planner.cues(done), Cues{});
    // Before the end this snapshot would have given both speech and a tick.
    EXPECT_EQ(planner.cues(step(4, 2.0)), Cues{});
}

TEST(TrainingCuePlanner, SnapshotFromAPacerTakesItsStepLevelAndTimeLeft) {
    Exercise::Segment hold;
    hold.ventilation = Exercise::Ventilation::hold;
    hold.text = "HOLD";
    // The pacer below runs at the intermediate level, so the 6000 ms entry applies and appears as
    // 6.0 s.
    hold.durationMs = PerLevel<std::int64_t>(4000, 6000, 8000);
    Exercise::Segment free;
    free.ventilation = Exercise::Ventilation::free;
    free.text = "BREATHE FREELY";
    Exercise exercise;
    exercise.patterns = {{1, {hold, free}}};

    BreathPacer pacer(exercise, TrainingLevel::intermediate, 60000, LungState());
    EXPECT_EQ(Snapshot::fromPacer(pacer, true), (Snapshot{true, false, 0, "HOLD", 6.0, 6.0}));
    pacer.update(0, 0, 0);
    pacer.update(0, 0, 2500);
    // 2500 ms into a step of 6.0 s leave 3.5 s. The running flag is the argument, whatever the
    // pacer has done.
    EXPECT_EQ(Snapshot::fromPacer(pacer, false), (Snapshot{false, false, 0, "HOLD", 6.0, 3.5}));
    // 6100 ms lies past the 6000 ms hold, so the free segment is current; it has no duration and
    // so neither length nor time left.
    pacer.update(0, 0, 6100);
    EXPECT_EQ(Snapshot::fromPacer(pacer, true),
              (Snapshot{true, false, 1, "BREATHE FREELY", std::nullopt, std::nullopt}));

    // An exercise without patterns is done from the start and has no segment to take a text from.
    const BreathPacer empty(Exercise{}, TrainingLevel::beginner, 60000, LungState());
    EXPECT_EQ(Snapshot::fromPacer(empty, true), (Snapshot{true, true, 0, "", std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace ventaro
