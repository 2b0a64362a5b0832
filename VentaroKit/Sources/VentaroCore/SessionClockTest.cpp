/*
 * Feeds the clock hand-picked raw times and checks the session time along with the anchor and step
 * behind it. The calls within a test build on each other, because each accepted time changes what
 * a later resume or backward jump continues from.
 */
#include "VentaroCore/SessionClock.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(SessionClock, PauseRemovesItsLengthAndBackwardJumpsReanchor) {
    SessionClock clock(50);
    clock.start(1000);
    EXPECT_EQ(clock.time(1020), 20);
    EXPECT_EQ(clock.step(), 20);
    EXPECT_EQ(clock.time(1040), 40);

    // A time asked for during the pause must leave the last raw time and the elapsed time
    // untouched.
    clock.pause();
    EXPECT_EQ(clock.time(5000), std::nullopt);
    EXPECT_EQ(clock.elapsed(), 40);
    EXPECT_EQ(clock.lastRaw(), 1040);

    clock.resume();
    EXPECT_FALSE(clock.isPaused());
    EXPECT_EQ(clock.offset(), std::nullopt);
    // 40 + 20 = 60, which moves the anchor to 9000 - 60 = 8940, so 9020 then gives 80.
    EXPECT_EQ(clock.time(9000), 60);  // one step on from before the pause
    EXPECT_EQ(clock.time(9020), 80);

    EXPECT_EQ(clock.time(8000), 100);  // raw clock went backwards
    EXPECT_EQ(clock.time(8020), 120);
}

TEST(SessionClock, FirstTimeWithoutStartIsZero) {
    SessionClock clock(50);
    EXPECT_EQ(clock.time(123'456), 0);
    EXPECT_EQ(clock.time(123'506), 50);
}

TEST(SessionClock, LongGapCountsInFullButKeepsTheStep) {
    SessionClock clock(50);
    clock.start(1000);
    clock.time(1020);
    clock.time(1040);
    // The gap of 2000 ms is too long to be taken as a step, but 3040 - 1000 still counts in full.
    EXPECT_EQ(clock.time(3040), 2040);
    EXPECT_EQ(clock.step(), 20);
    EXPECT_EQ(clock.time(3040), 2040);  // a repeated raw time is no step either
    EXPECT_EQ(clock.step(), 20);
}

TEST(SessionClock, EqualityComparesEveryField) {
    SessionClock a(50);
    SessionClock b(50);
    EXPECT_EQ(a, b);
    // Starting at 0 is a visible change, since an optional holding 0 differs from an empty one.
    a.start(0);
    EXPECT_NE(a, b);
    b.start(0);
    b.pause();
    EXPECT_NE(a, b);
}

TEST(SessionClock, RezeroAfterALongPauseOrAReconnection) {
    struct Case {
        double seconds;
        bool reconnected;
        bool expected;
    };
    // The limit of 30 s is inclusive, and a reconnection suffices without any pause.
    for (const Case& c : {Case{29.9, false, false}, Case{30, false, true}, Case{0, true, true}}) {
        EXPECT_EQ(SessionClock::needsRezero(c.seconds, c.reconnected), c.expected) << c.seconds;
    }
}

}  // namespace
}  // namespace ventaro
