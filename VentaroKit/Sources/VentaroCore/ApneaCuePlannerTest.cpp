/*
 * Feeds hand-made snapshots to a planner and compares the cues that come back, phase by phase and
 * over whole tests. The planner remembers what it has said, so the order of the snapshots within a
 * test matters, and many expectations rest on the calls before them. Small builders fill in the
 * times for each phase, and a helper joins the cues of several snapshots into one list.
 */
#include "VentaroCore/ApneaCuePlanner.h"

#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "VentaroCore/SessionCueTestSupport.h"

namespace ventaro {
namespace apnea_cue_planner_test {

using Cues = std::vector<SessionCue>;
using Phase = ApneaCuePlanner::Phase;
using Snapshot = ApneaCuePlanner::Snapshot;

// Snapshot holds its instruction as a std::string, and a string_view does not convert to one
// implicitly, so the lines are copied once here.
const std::string in(ApneaCuePlanner::breatheInLine);
const std::string out(ApneaCuePlanner::breatheOutLine);

// The time left follows from the time passed: breatheUp(117, out) has 120 - 117 = 3 s left.
Snapshot breatheUp(double time, const std::string& instruction, double length = 120) {
    return {Phase::breatheUp, time, length - time, length, instruction};
}
// A final breath of 5 s; finalBreath(2.5) has 2.5 s left.
Snapshot finalBreath(double time) {
    return {Phase::finalBreath, time, 5 - time, 5, in};
}
// A hold has no planned end, so both its time left and its length are 0.
Snapshot hold(double time) {
    return {Phase::hold, time, 0, 0, in};
}

// Every cue the snapshots give, in order.
Cues run(ApneaCuePlanner& planner, const std::vector<Snapshot>& snapshots, bool callouts = true) {
    Cues all;
    for (const Snapshot& snapshot : snapshots) {
        const Cues cues = planner.cues(snapshot, callouts);
        all.insert(all.end(), cues.begin(), cues.end());
    }
    return all;
}

TEST(ApneaCuePlanner, BreatheUpSpeaksItsLineThenOnlyChangedInstructionsThenCountsDown) {
    ApneaCuePlanner planner;
    // A default snapshot is in ready, the planner's starting phase, and gives nothing.
    EXPECT_EQ(planner.cues({}, true), Cues{});
    EXPECT_EQ(planner.cues(breatheUp(0, in), true),
              Cues{SessionCue::speak(std::string(ApneaCuePlanner::breatheUpLine))});
    // The first instruction is remembered though not spoken; without that, the next snapshot would
    // count as the first.
    EXPECT_EQ(planner.instruction(), in);
    // The last six snapshots leave 3.5, 3, 2.5, 1.8, 0.1 and 0 s, yet only three countdown cues
    // may come out. The instruction changes at 4, 9 and 116.5 s, and each change is spoken once.
    EXPECT_EQ(run(planner, {breatheUp(1, in), breatheUp(4, out), breatheUp(5, out), breatheUp(9, in),
                            breatheUp(116.5, out), breatheUp(117, out), breatheUp(117.5, out),
                            breatheUp(118.2, out), breatheUp(119.9, out), breatheUp(120, out)}),
              (Cues{SessionCue::speak(out), SessionCue::speak(in), SessionCue::speak(out),
                    SessionCue::countdown(3), SessionCue::countdown(2), SessionCue::countdown(1)}));
}

TEST(ApneaCuePlanner, FinalBreathSpeaksAndCountsDownThenTheHoldCallsOutEveryThirtySeconds) {
    ApneaCuePlanner planner;
    run(planner, {breatheUp(0, in)});
    EXPECT_EQ(run(planner, {finalBreath(0), finalBreath(1), finalBreath(2.5), finalBreath(3.1),
                            finalBreath(4.2), finalBreath(4.99)}),
              (Cues{SessionCue::speak(std::string(ApneaCuePlanner::finalBreathLine)),
                    SessionCue::countdown(3), SessionCue::countdown(2), SessionCue::countdown(1)}));

    EXPECT_EQ(planner.cues(hold(0), true), Cues{SessionCue::speak("Hold.")});
    const std::pair<double, const char*> callouts[] = {
        {30, "30 seconds"}, {60, "1 minute"},      {90, "1 minute 30"},
        {120, "2 minutes"}, {150, "2 minutes 30"}, {900, "15 minutes"},
    };
    // 29.9 is cut to 29 whole seconds, which rounds down to 0 and is not above the last callout.
    EXPECT_EQ(planner.cues(hold(29.9), true), Cues{});
    for (const auto& [time, text] : callouts) {
        EXPECT_EQ(planner.cues(hold(time), true), Cues{SessionCue::speak(text)}) << time;
        // Half a second later the multiple is the same, so nothing is repeated.
        EXPECT_EQ(planner.cues(hold(time + 0.5), true), Cues{}) << time;
    }
    EXPECT_EQ(planner.lastCallout(), 900);
    EXPECT_EQ(planner.cues({Phase::finished, 0, 0, 0, in}, true), Cues{SessionCue::end()});
    // The end cue belongs to entering the phase; staying in it adds none.
    EXPECT_EQ(planner.cues({Phase::finished, 5, 0, 0, in}, true), Cues{});
}

TEST(ApneaCuePlanner, AFifteenMinuteHoldSeenEveryTenthOfASecondCallsOutEachHalfMinuteOnce) {
    ApneaCuePlanner planner;
    Cues all;
    for (int tenth = 0; tenth <= 9000; ++tenth) {
        // Dividing an integer count, rather than adding 0.1 each time, makes the multiples of 30
        // exact: tenth 300 is 30.0.
        const Cues cues = planner.cues(hold(tenth / 10.0), true);
        all.insert(all.end(), cues.begin(), cues.end());
    }
    Cues expected{SessionCue::speak("Hold.")};
    for (std::int64_t seconds = 30; seconds <= 900; seconds += 30)
        expected.push_back(SessionCue::speak(ApneaCuePlanner::callout(seconds)));
    EXPECT_EQ(all, expected);
    // One opening line and 900 / 30 = 30 callouts.
    EXPECT_EQ(all.size(), 31u);
}

TEST(ApneaCuePlanner, AHoldJumpingAheadCallsOutOnlyTheLatestMultiple) {
    ApneaCuePlanner planner;
    run(planner, {hold(0)});
    EXPECT_EQ(planner.cues(hold(95), true), Cues{SessionCue::speak("1 minute 30")});
    // 100 s still rounds down to 90, and the skipped 30 and 60 are not made up for.
    EXPECT_EQ(planner.cues(hold(100), true), Cues{});
}

TEST(ApneaCuePlanner, NoCalloutsWhenSwitchedOffOrForATimeThatIsNoNumber) {
    ApneaCuePlanner planner;
    EXPECT_EQ(run(planner, {hold(0), hold(30), hold(60), hold(901)}, false),
              Cues{SessionCue::speak("Hold.")});
    EXPECT_EQ(planner.lastCallout(), 0);
    // The first three have no 64-bit integer value. -45 rounds towards zero to -30, which is not
    // above the last callout of 0.
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300, -45.0})
        EXPECT_EQ(planner.cues(hold(bad), true), Cues{}) << bad;
    // Neither the silent snapshots nor the bad times moved lastCallout_, so 30 s is still due.
    EXPECT_EQ(planner.cues(hold(30), true), Cues{SessionCue::speak("30 seconds")});
}

TEST(ApneaCuePlanner, ANewTestSpeaksItsLinesAgain) {
    ApneaCuePlanner planner;
    // Leaves the planner in a hold with its 30 s callout already spoken, so the next test can only
    // repeat it after a reset.
    run(planner,
        {breatheUp(0, in), breatheUp(4, out), breatheUp(118, out), finalBreath(0), hold(0), hold(45)});
    // The instruction at the start is only remembered, hence no cue for it. The snapshot at 35 s
    // both enters the hold and is past 30 s, so it gives two cues, the opening line first.
    EXPECT_EQ(run(planner, {{}, breatheUp(0, out), breatheUp(118, out), hold(35)}),
              (Cues{SessionCue::speak(std::string(ApneaCuePlanner::breatheUpLine)), SessionCue::countdown(2),
                    SessionCue::speak("Hold."), SessionCue::speak("30 seconds")}));
}

TEST(ApneaCuePlanner, CalloutTexts) {
    // 0 falls in the branch without minutes, and 3600 stays in minutes because there is no unit
    // for hours.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 seconds"},       {30, "30 seconds"},   {59, "59 seconds"}, {60, "1 minute"},
        {61, "1 minute 1"},     {90, "1 minute 30"},  {120, "2 minutes"}, {600, "10 minutes"},
        {630, "10 minutes 30"}, {3600, "60 minutes"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ApneaCuePlanner::callout(seconds), text) << seconds;
}

}  // namespace
}  // namespace ventaro
