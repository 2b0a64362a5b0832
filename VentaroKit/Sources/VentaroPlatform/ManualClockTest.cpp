/*
 * Checks the order and times at which the manual clock runs timers and posted work, and what it
 * refuses. Most tests schedule entries of a Log, advance the clock and compare the names and times
 * recorded. Handles are kept in locals even where they are not read, because a dropped handle
 * cancels its timer.
 */
#include "VentaroPlatform/ManualClock.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ventaro {
namespace {

using ::testing::ElementsAre;

const Date start{700000000.0};

using Entry = std::pair<std::string, Date>;

Entry at(std::string name, double secondsFromStart) {
    return {std::move(name), start + secondsFromStart};
}

// Records which work ran and the clock's time then.
struct Log {
    // A reference, so that each entry records the time at the moment its work runs, not when it
    // was scheduled.
    ManualClock& clock;
    std::vector<Entry> entries;

    std::function<void()> entry(std::string name) {
        // Captures this, so the Log must stay where it is for as long as the clock may run the
        // work.
        return [this, name] { entries.emplace_back(name, clock.now()); };
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& e : entries) result.push_back(e.first);
        return result;
    }
};

TEST(ManualClock, TimeStandsStillUntilAdvanced) {
    ManualClock clock(start);
    EXPECT_EQ(clock.now(), start);
    clock.advance(1.5);
    EXPECT_EQ(clock.now(), start + 1.5);
}

TEST(ManualClock, FiresDueTimersInTimeOrderAtTheirTimesTiesInCreationOrder) {
    ManualClock clock(start);
    Log log{clock, {}};
    // Created out of due order, so the expected order can come only from the due times and, for
    // the two ties, from creation.
    const auto late = clock.scheduleOnce(0.3, log.entry("late"));
    const auto tieFirst = clock.scheduleOnce(0.2, log.entry("tie 1"));
    const auto early = clock.scheduleOnce(0.1, log.entry("early"));
    const auto tieSecond = clock.scheduleOnce(0.2, log.entry("tie 2"));
    const auto outside = clock.scheduleOnce(1.0, log.entry("outside"));

    clock.advance(0.5);
    EXPECT_THAT(log.entries,
                ElementsAre(at("early", 0.1), at("tie 1", 0.2), at("tie 2", 0.2), at("late", 0.3)));
    EXPECT_EQ(clock.now(), start + 0.5);
    EXPECT_TRUE(outside.isActive());
    EXPECT_FALSE(early.isActive());
}

TEST(ManualClock, RepeatingTimerKeepsAFixedRateAndInterleavesWithOthers) {
    ManualClock clock(start);
    Log log{clock, {}};
    const auto tick = clock.scheduleRepeating(1.0, log.entry("tick"));
    // Both are due at 2.0, and the repeating timer goes first because it keeps its earlier
    // creation number each time it is put back.
    const auto once = clock.scheduleOnce(2.0, log.entry("once"));  // ties with the second tick

    clock.advance(3.5);
    EXPECT_THAT(log.entries, ElementsAre(at("tick", 1.0), at("tick", 2.0), at("once", 2.0), at("tick", 3.0)));
    EXPECT_TRUE(tick.isActive());
    // Ends exactly at 4.0, which shows that a timer due at the very end of a step still fires.
    clock.advance(0.5);
    EXPECT_EQ(log.entries.back(), at("tick", 4.0));
}

TEST(ManualClock, SmallStepsAddUpExactly) {
    ManualClock clock(start);
    int ticks = 0;
    const auto timer = clock.scheduleRepeating(0.05, [&] { ++ticks; });
    // Twenty steps of 50000000 ns make exactly one second, so the last tick is not missed; adding
    // 0.05 as a double could fall just short.
    for (int i = 0; i < 20; ++i) clock.advance(0.05);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(clock.now(), start + 1.0);
    // Each step now spans two ticks, so ten steps add 20 to the first 20.
    for (int i = 0; i < 10; ++i) clock.advance(0.1);
    EXPECT_EQ(ticks, 40);
}

TEST(ManualClock, CancelledReplacedOrDroppedTimersNeverFire) {
    ManualClock clock(start);
    Log log{clock, {}};
    auto cancelled = clock.scheduleOnce(0.1, log.entry("cancelled"));
    auto replaced = clock.scheduleOnce(0.1, log.entry("replaced"));
    auto repeating = clock.scheduleRepeating(0.1, log.entry("repeating"));
    { const auto dropped = clock.scheduleOnce(0.1, log.entry("dropped")); }
    cancelled.cancel();
    // Assigning over the handle cancels the timer it held; the new one is due at 0.2.
    replaced = clock.scheduleOnce(0.2, log.entry("replacement"));

    // Passes 0.1 but not 0.2, so the repeating timer fires once before it is cancelled and the
    // replacement is still to come.
    clock.advance(0.15);
    repeating.cancel();
    clock.advance(1.0);
    EXPECT_THAT(log.names(), ElementsAre("repeating", "replacement"));
    EXPECT_FALSE(cancelled.isActive());
    EXPECT_FALSE(repeating.isActive());
}

TEST(ManualClock, WorkMayCancelItsOwnTimerOrOneDueAtTheSameTime) {
    ManualClock clock(start);
    int ticks = 0;
    bool laterRan = false;
    TimerHandle self;
    TimerHandle later;
    self = clock.scheduleRepeating(1.0, [&] {
        // At the second tick, time 2.0, the timer has already been put back for 3.0, so cancelling
        // must stop an entry that is waiting. The other timer is due at 2.0 too but was created
        // later, so it has not fired yet.
        if (++ticks == 2) {
            self.cancel();
            later.cancel();
        }
    });
    later = clock.scheduleOnce(2.0, [&] { laterRan = true; });
    clock.advance(5.0);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(laterRan);
}

TEST(ManualClock, PostedWorkRunsOnAdvanceBeforeLaterTimersWithoutMovingTime) {
    ManualClock clock(start);
    Log log{clock, {}};
    // Due at once, yet it waits until the posted work, and whatever that work posts, is done.
    const auto timer = clock.scheduleOnce(0.0, [&] {
        log.entry("timer")();
        clock.post(log.entry("posted by timer"));
    });
    const auto next = clock.scheduleOnce(0.5, log.entry("next timer"));
    clock.post([&] {
        log.entry("posted")();
        clock.post(log.entry("posted by posted"));
    });
    EXPECT_TRUE(log.entries.empty());

    clock.runPosted();
    // The queue is emptied first, including the nested post; then the timer fires, and its own
    // post runs in the next round.
    EXPECT_THAT(log.names(), ElementsAre("posted", "posted by posted", "timer", "posted by timer"));
    EXPECT_EQ(clock.now(), start);

    clock.advance(1.0);
    EXPECT_EQ(log.entries.back(), at("next timer", 0.5));
}

TEST(ManualClock, TimersScheduledOnTheWayFireWhenDueWithinTheStep) {
    ManualClock clock(start);
    Log log{clock, {}};
    TimerHandle second;
    // The inner delay counts from the due time of the outer timer, not from the end of the step:
    // 1.0 + 0.5 gives 1.5, not 2.5.
    const auto first =
        clock.scheduleOnce(1.0, [&] { second = clock.scheduleOnce(0.5, log.entry("second")); });
    clock.advance(2.0);
    EXPECT_THAT(log.entries, ElementsAre(at("second", 1.5)));
}

TEST(ManualClock, RefusesBadArgumentsAndAdvancingFromItsOwnWork) {
    ManualClock clock(start);
    const auto nothing = [] {};
    EXPECT_THROW((void)clock.scheduleOnce(-0.1, nothing), std::invalid_argument);
    EXPECT_THROW((void)clock.scheduleOnce(std::nan(""), nothing), std::invalid_argument);
    EXPECT_THROW((void)clock.scheduleRepeating(0.0, nothing), std::invalid_argument);
    // Positive, but it rounds to 0 ns, which could never move a repeating timer forward.
    EXPECT_THROW((void)clock.scheduleRepeating(1e-12, nothing), std::invalid_argument);
    EXPECT_THROW((void)clock.scheduleRepeating(1e300, nothing), std::invalid_argument);
    EXPECT_THROW((void)clock.scheduleOnce(1.0, {}), std::invalid_argument);
    EXPECT_THROW(clock.post({}), std::invalid_argument);
    EXPECT_THROW(clock.advance(-1.0), std::invalid_argument);

    // The inner advance() throws, and the exception travels through the work and out of
    // runPosted().
    clock.post([&] { clock.advance(1.0); });
    EXPECT_THROW(clock.runPosted(), std::logic_error);
    // The clock is usable again after the failed step.
    bool ran = false;
    clock.post([&] { ran = true; });
    clock.runPosted();
    EXPECT_TRUE(ran);
}

TEST(ManualClock, HandlesMayOutliveTheClock) {
    TimerHandle handle;
    {
        ManualClock clock(start);
        handle = clock.scheduleRepeating(1.0, [] {});
    }
    // Cancelling works on the timer state that the handle shares, so it does not need the clock,
    // which is already destroyed.
    handle.cancel();
    EXPECT_FALSE(handle.isActive());
}

}  // namespace
}  // namespace ventaro
