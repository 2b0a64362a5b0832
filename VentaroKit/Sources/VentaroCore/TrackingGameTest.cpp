/*
 * Drives TrackingGame with chosen pressures and times and checks the target curve, the band around
 * it and the time counted inside it. The target and tolerance tests need no updates, because both
 * depend on the strengths and the time asked for alone. The scoring tests pass target(t) as the
 * pressure to be surely in the band, and add an offset or a far-off 100 hPa to leave it. The first
 * update sets the clock without counting time, so the sums begin with the second.
 */
#include "VentaroCore/TrackingGame.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace tracking_game_test {

// The target for a phase of completed swings, as the game draws it.
double targetAt(double swings, double amplitude, double inspiratory, double expiratory) {
    // Takes the swings as given, so a mistake in how the game turns time into swings shows up as a
    // difference.
    const double wave = std::sin(2 * std::numbers::pi * swings);
    return -(wave * amplitude) * (wave >= 0 ? inspiratory : expiratory);
}

TEST(TrackingGame, Constants) {
    EXPECT_EQ(TrackingGame::levels.size(), 5u);
    EXPECT_EQ(TrackingGame::levels[0], (TrackingGame::Level{12, 0.2}));
    EXPECT_EQ(TrackingGame::levels[4], (TrackingGame::Level{6, 0.4}));
    EXPECT_EQ(TrackingGame::levelLength, 30);
    EXPECT_EQ(TrackingGame::duration, 150);
    EXPECT_EQ(TrackingGame::defaultStrength, 60);
    EXPECT_EQ(TrackingGame::bandScale, 1.15);
}

TEST(TrackingGame, StrengthsAreMagnitudesWithSixtyForAMissingOne) {
    const TrackingGame none(std::nullopt, std::nullopt);
    EXPECT_EQ(none.maxInspiratory(), 60);
    EXPECT_EQ(none.maxExpiratory(), 60);
    const TrackingGame given(-80, 120);
    EXPECT_EQ(given.maxInspiratory(), 80);
    EXPECT_EQ(given.maxExpiratory(), 120);

    EXPECT_EQ(none.time(), 0);
    EXPECT_EQ(none.timeInBand(), 0);
    EXPECT_EQ(none.timeInBandPerLevel(), (std::array<double, 5>{}));
    EXPECT_FALSE(none.isInBand());
    EXPECT_FALSE(none.lastTime());
    EXPECT_FALSE(none.isOver());
    EXPECT_EQ(none.levelIndex(), 0u);
    EXPECT_EQ(none.accuracy(), 0);
    EXPECT_EQ(none.score(), 0);
}

TEST(TrackingGame, TheTargetSwingsInFirstThenOut) {
    const TrackingGame game(60, 60);
    EXPECT_EQ(game.target(0), 0);
    EXPECT_EQ(game.target(-4), 0);  // before the start the game waits at its start
    // The first level has a 12 s period, so 3 s is a quarter swing, the deepest point: 0.2 × 60 =
    // 12 hPa below zero. At 9 s the swing peaks on the breath-out side.
    EXPECT_NEAR(game.target(3), -12, 1e-12);
    EXPECT_NEAR(game.target(9), 12, 1e-12);

    const TrackingGame uneven(50, 100);
    EXPECT_NEAR(uneven.target(3), -10, 1e-12);  // 0.2 of the breath-in strength
    EXPECT_NEAR(uneven.target(9), 20, 1e-12);   // 0.2 of the breath-out strength
}

TEST(TrackingGame, ThePhaseRunsOnAcrossLevels) {
    const TrackingGame game(60, 90);
    struct Case {
        double time;
        double swings;
        std::size_t level;
    };
    // Swings per 30 s level are 30 / period: 30 / 12 = 2.5, 30 / 10 = 3 and so on. At 162 s the
    // last period of 6 s has run on for 12 s, two swings more.
    const double full = 2.5 + 3 + 3.75 + 30.0 / 7 + 5;
    for (const Case& c : std::vector<Case>{{30, 2.5, 1},
                                           {45, 2.5 + 1.5, 1},
                                           {60, 5.5, 2},
                                           {90, 9.25, 3},
                                           {100, 9.25 + 10.0 / 7, 3},
                                           {150, full, 4},
                                           {162, full + 2, 4}}) {
        SCOPED_TRACE(c.time);
        const double amplitude = TrackingGame::levels[c.level].amplitude;
        EXPECT_NEAR(game.target(c.time), targetAt(c.swings, amplitude, 60, 90), 1e-9);
    }
    // The sine is 0 at 30 s, so the target does not jump there; at 90 s only the amplitude changes.
    EXPECT_NEAR(game.target(30), 0, 1e-9);
    EXPECT_NEAR(game.target(30 - 1e-9), game.target(30 + 1e-9), 1e-6);
    // At 90 s the phase is 9.25 swings, where the sine is 1. The target therefore jumps with the
    // amplitude, from 0.3 to 0.35 of the strength.
    EXPECT_NEAR(game.target(90 - 1e-9) / game.target(90), 0.3 / 0.35, 1e-6);
}

TEST(TrackingGame, TheBandHasAFloor) {
    // 0.2 × 0.15 × 60 = 1.8 hPa is below the floor of 3, so the band is 3 × 1.15 = 3.45.
    EXPECT_NEAR(TrackingGame(60, 60).tolerance(0), 3.45, 1e-12);
    // The larger strength sets the width: 0.2 × 0.15 × 150 = 4.5, times 1.15 is 5.175.
    EXPECT_NEAR(TrackingGame(150, 100).tolerance(10), 5.175, 1e-12);
    EXPECT_NEAR(TrackingGame(150, 100).tolerance(125), 0.4 * 0.15 * 150 * 1.15, 1e-12);
    EXPECT_NEAR(TrackingGame(0, 0).tolerance(149), 3.45, 1e-12);
}

TEST(TrackingGame, InBandTimeGrowsByTheClampedStep) {
    TrackingGame game(60, 60);
    game.update(0, 0);
    EXPECT_TRUE(game.isInBand());
    EXPECT_EQ(game.timeInBand(), 0);  // the first update only sets the time
    EXPECT_EQ(game.lastTime(), 0);

    game.update(game.target(2), 2);  // a gap of 2 s counts half a second
    EXPECT_EQ(game.timeInBand(), 0.5);
    // The half-width is 3.45 here, so an offset of 3.4 is inside and 3.5 below is outside.
    game.update(game.target(2.25) + 3.4, 2.25);
    EXPECT_EQ(game.timeInBand(), 0.75);
    game.update(game.target(2.5) + 3.5, 2.5);  // just outside
    EXPECT_FALSE(game.isInBand());
    EXPECT_EQ(game.timeInBand(), 0.75);
    game.update(game.target(2), 2);  // a sample from the past adds nothing
    EXPECT_TRUE(game.isInBand());
    EXPECT_EQ(game.timeInBand(), 0.75);
    // The clock follows the sample back to 2, though the step was clamped to 0.
    EXPECT_EQ(game.time(), 2);
}

TEST(TrackingGame, ASampleCrossingALevelCountsForTheLevelItCameFrom) {
    TrackingGame game(60, 60);
    game.update(game.target(29.9), 29.9);
    // The whole 0.2 s goes to the first level; it is not split at 30 s.
    game.update(game.target(30.1), 30.1);
    EXPECT_NEAR(game.timeInBandPerLevel()[0], 0.2, 1e-12);
    EXPECT_EQ(game.timeInBandPerLevel()[1], 0);
    EXPECT_EQ(game.levelIndex(), 1u);
    EXPECT_EQ(game.level(), TrackingGame::levels[1]);
}

TEST(TrackingGame, TheGameEndsAtOneHundredAndFiftySeconds) {
    TrackingGame game(60, 60);
    game.update(game.target(149.9), 149.9);
    EXPECT_FALSE(game.isOver());
    game.update(game.target(150.05), 150.05);
    EXPECT_TRUE(game.isOver());
    EXPECT_NEAR(game.timeInBand(), 0.15, 1e-12);
    EXPECT_NEAR(game.timeInBandPerLevel()[4], 0.15, 1e-12);
    // The clock stands at 150.05, but the divisor is capped at the game's 150 s. 0.1 % rounds to a
    // score of 0.
    EXPECT_NEAR(game.accuracy(), 0.15 / 150, 1e-15);
    EXPECT_EQ(game.score(), 0);

    const TrackingGame over = game;
    game.update(game.target(150.1), 150.1);
    // Compares the whole state, so a late sample must not even move the clock or lastTime.
    EXPECT_EQ(game, over);
}

// Samples every 0.125 s; in band for the first half of the game, then far off.
TEST(TrackingGame, HalfTheGameInBandScoresFifty) {
    TrackingGame game(std::nullopt, std::nullopt);
    for (int i = 0; i <= 1200; ++i) {
        const double t = i * 0.125;
        // Samples 1 to 600 add 0.125 s each, 75 s in all. 100 hPa is out of reach of the band, as
        // the target never passes 0.4 × 60 = 24 hPa.
        game.update(t <= 75 ? game.target(t) : 100, t);
    }
    EXPECT_TRUE(game.isOver());
    EXPECT_EQ(game.time(), 150);
    EXPECT_EQ(game.timeInBand(), 75);
    EXPECT_EQ(game.accuracy(), 0.5);
    EXPECT_EQ(game.score(), 50);
    // The third level starts at 60 s, so 15 s of it were in the band before 75 s.
    EXPECT_EQ(game.timeInBandPerLevel(), (std::array<double, 5>{30, 30, 15, 0, 0}));
}

TEST(TrackingGame, TheScoreIsTheRoundedShareInBand) {
    TrackingGame game(60, 60);
    game.update(0, 0);
    game.update(game.target(0.5), 0.5);  // 0.5 s in band
    // Outside the band the clock still runs, so the share falls although the time in the band
    // stays.
    game.update(100, 0.625);             // 0.625 s in all: 80 %
    EXPECT_EQ(game.score(), 80);
    game.update(100, 1.0);  // 0.5 of 1.0: 50 %
    EXPECT_EQ(game.score(), 50);
    game.update(game.target(1.0 + 1.0 / 16), 1.0 + 1.0 / 16);  // 0.5625 of 1.0625 = 52.94 %
    EXPECT_EQ(game.score(), 53);
}

}  // namespace
}  // namespace ventaro
