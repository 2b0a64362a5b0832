/*
 * Checks how a session's clock is derived from trainer readings or, without a trainer, from dates
 * passed in directly. With a trainer, ten steady readings set the zero and the last of them is
 * time 0. Pausing makes the timeline answer nullopt, and the time already reached is kept. After a
 * rezeroing or a resume, the next answer lies 50 ms past the last one however long the gap was.
 */
#include "VentaroSessions/SessionTimeline.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using namespace std::chrono_literals;

constexpr Date start{700'000'000};

// Both dates of the reading are the same, so no test here depends on a difference between them.
PressureReading at(Milliseconds time, double pressure = 1000) {
    const Date date = start + Seconds(time).count();
    return {pressure, date, date};
}

// Trainer sample times are far from 1970's zero: compare them to within a microsecond.
double ms(std::optional<Milliseconds> time) {
    // A missing time becomes -1, which fails a comparison near any expected time without
    // dereferencing an empty optional.
    return time ? time->count() : -1;
}

// Zeroes with ten steady readings 20 ms apart from `from` on; returns whether the last found the zero.
bool zeroFrom(SessionTimeline& timeline, Milliseconds from) {
    std::optional<Zeroing::Result> found;
    for (int i = 0; i < 10; ++i)
        found = timeline.zero(at(from + i * 20ms), "1", std::nullopt, DialSetting{"A", "1"});
    return found.has_value();
}

TEST(SessionTimeline, TheSessionTimeStartsAtTheReadingThatCompletesTheZero) {
    SessionTimeline timeline;
    EXPECT_EQ(timeline.elapsed(), std::nullopt);
    ASSERT_TRUE(zeroFrom(timeline, 0ms));
    ASSERT_TRUE(timeline.flow());
    EXPECT_EQ(timeline.flow()->zero().pressureOffset, 1000);
    EXPECT_EQ(timeline.elapsed(), 0ms);
    // The tenth zeroing reading is at 180 ms, so a reading at 200 ms is 20 ms into the session.
    EXPECT_NEAR(ms(timeline.time(at(200ms))), 20, 1e-3);
    EXPECT_FALSE(timeline.runsOnWallClock());
}

TEST(SessionTimeline, ARezeroingGoesOnWhereTheTimeStopped) {
    SessionTimeline timeline;
    ASSERT_TRUE(zeroFrom(timeline, 0ms));
    ASSERT_NEAR(ms(timeline.time(at(1180ms))), 1000, 1e-3);
    timeline.pause(start + 2);
    // This reading is dated before the pause at 2 s and still gets no time: being paused decides,
    // not the date.
    EXPECT_EQ(timeline.time(at(1200ms)), std::nullopt);
    // From 2 s to 40 s is 38 s, a long pause.
    EXPECT_TRUE(timeline.endPause(start + 40));
    timeline.rezero();
    EXPECT_TRUE(timeline.isRezeroing());
    ASSERT_TRUE(zeroFrom(timeline, 60'000ms));
    EXPECT_FALSE(timeline.isRezeroing());
    // The new zero completes at 60,180 ms. The first reading after it gives 1000 + 50 ms, and from
    // there the 20 ms spacing counts again.
    EXPECT_NEAR(ms(timeline.time(at(60'200ms))), 1050, 1e-3);  // one step on
    EXPECT_NEAR(ms(timeline.time(at(60'220ms))), 1070, 1e-3);
}

TEST(SessionTimeline, APauseIsLongFromThirtySecondsOnCountedFromTheFirstOfOverlappingPauses) {
    const struct {
        double firstPause;
        double secondPause;
        double end;
        // In the last case 31 s count from the first pause; from the second it would be 11 s and
        // not long.
        bool isLong;
    } cases[] = {{0, 0, 29.9, false}, {0, 0, 30, true}, {0, 20, 31, true}};
    for (const auto& c : cases) {
        SessionTimeline timeline;
        timeline.startOnWallClock(start);
        timeline.pause(start + c.firstPause);
        timeline.pause(start + c.secondPause);
        EXPECT_EQ(timeline.endPause(start + c.end), c.isLong) << c.end;
        EXPECT_FALSE(timeline.endPause(start + c.end + 60));  // forgotten once ended
    }
}

TEST(SessionTimeline, WithoutATrainerTheTimeRunsFromTheWallClock) {
    SessionTimeline timeline;
    EXPECT_EQ(timeline.time(start), std::nullopt);
    timeline.startOnWallClock(start);
    EXPECT_TRUE(timeline.runsOnWallClock());
    EXPECT_EQ(timeline.time(start + 1.5), 1500ms);
    timeline.pause(start + 2);
    EXPECT_EQ(timeline.time(start + 3), std::nullopt);
    timeline.resume();
    EXPECT_EQ(timeline.time(start + 10), 1550ms);  // one step after the last time
    timeline.stop();
    EXPECT_EQ(timeline.time(start + 11), std::nullopt);
    EXPECT_EQ(timeline.elapsed(), 1550ms);
}

}  // namespace
}  // namespace ventaro
