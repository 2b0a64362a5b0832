#include "VentaroSessions/GameStepPacer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace game_step_pacer_test {

// The steps owed over `count` samples `periodMs` apart, the first one period after time 0.
std::int64_t stepsOver(GameStepPacer& pacer, int periodMs, int count, int startMs = 0) {
    std::int64_t steps = 0;
    for (int i = 1; i <= count; ++i) steps += pacer.stepsFor(Seconds((startMs + i * periodMs) / 1000.0));
    return steps;
}

TEST(GameStepPacerTest, TwentyStepsASecondAtEveryRate) {
    struct Case {
        int periodMs;
        std::int64_t mostPerSample;
    };
    for (const Case& c : std::vector<Case>{{20, 1}, {50, 1}, {100, 2}, {33, 1}}) {
        SCOPED_TRACE(c.periodMs);
        GameStepPacer pacer;
        std::int64_t steps = 0;
        std::int64_t most = 0;
        for (int ms = c.periodMs; ms <= 30000; ms += c.periodMs) {
            const std::int64_t owed = pacer.stepsFor(Seconds(ms / 1000.0));
            most = std::max(most, owed);
            steps += owed;
            if (ms / c.periodMs == 10000 / c.periodMs) {
                EXPECT_EQ(steps, (ms + 49) / 50);  // about 10 s in
            }
        }
        EXPECT_EQ(steps, 600);  // 30 s
        EXPECT_EQ(most, c.mostPerSample);
    }
}

TEST(GameStepPacerTest, AStepFallsDueOnTheSampleThatReachesIt) {
    GameStepPacer pacer;
    // At 50 samples a second the steps fall on 20, 60, 120, 160 ms: the first sample inside each
    // 50 ms takes its step.
    const std::vector<std::int64_t> owed{1, 0, 1, 0, 0, 1, 0, 1, 0, 0};
    for (std::size_t i = 0; i < owed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pacer.stepsFor(Seconds(0.02 * static_cast<double>(i + 1))), owed[i]);
    }
}

TEST(GameStepPacerTest, StoppedReadingsDoNotCountAsPlay) {
    GameStepPacer pacer;
    EXPECT_EQ(stepsOver(pacer, 50, 20), 20);
    // The next sample comes 5 s later: only maxGap of it is played.
    EXPECT_EQ(pacer.stepsFor(Seconds(6.0)), GameStepPacer::maxGapMs / GameStepPacer::stepMs);
    EXPECT_EQ(stepsOver(pacer, 50, 20, 6000), 20);
    // Time that runs backwards plays nothing and the game goes on from there.
    EXPECT_EQ(pacer.stepsFor(Seconds(1.0)), 0);
    EXPECT_EQ(pacer.stepsFor(Seconds(1.05)), 1);
}

TEST(GameStepPacerTest, ATimeThatIsNotANumberOwesNothing) {
    for (const double time : {std::nan(""), std::numeric_limits<double>::infinity(), -1e300, 1e300}) {
        SCOPED_TRACE(time);
        GameStepPacer pacer;
        EXPECT_EQ(pacer.stepsFor(Seconds(time)), 0);
        EXPECT_EQ(pacer.stepsFor(Seconds(0.05)), 1);
    }
}

TEST(GameStepPacerTest, RestartBeginsAtTimeZero) {
    GameStepPacer pacer;
    EXPECT_EQ(stepsOver(pacer, 50, 100), 100);
    pacer.restart();
    EXPECT_EQ(pacer.stepsFor(Seconds(0.05)), 1);
    EXPECT_EQ(pacer.stepsFor(Seconds(0.10)), 1);
}

}  // namespace
}  // namespace ventaro
