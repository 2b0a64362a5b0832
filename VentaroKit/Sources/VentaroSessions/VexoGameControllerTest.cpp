/*
 * Plays whole games by sending pressure readings to the fixture's trainer, 50 for each second of
 * its clock. Readings below the ambient pressure are breaths in and lift the ship, those above are
 * breaths out. Tests compare step counts, seeds and phases, and a small autopilot steers into
 * rocks to bring a game to its end.
 */
#include "VentaroSessions/VexoGameController.h"

#include <gtest/gtest.h>

#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace vexo_game_controller_test {

using namespace fixtures;

constexpr double effort = 20;  // hPa from the ambient pressure while breathing

class VexoGameControllerTest : public TrainingControllerFixture {
protected:
    // The controller member is already built when this body runs, so it is created on a trainer
    // that is not yet connected.
    VexoGameControllerTest() { connectTrainer(); }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void startAndZero(VexoGameController& c) {
        c.start();
        ASSERT_EQ(c.phase(), GamePhase::zeroing);
        zero();
        ASSERT_EQ(c.phase(), GamePhase::running);
    }
    // In and out in turns of ten readings.
    void breathe(int readings) {
        // Readings 0 to 9 breathe in, 10 to 19 out, 20 to 29 in again.
        for (int i = 0; i < readings; ++i) send(i / 10 % 2 == 0 ? ambient - effort : ambient + effort);
    }
    // Steers the ship into the next rock, and back to the middle when there is none.
    void chaseRocks(const VexoGameController& c) {
        const VexoGame& game = c.game();
        double target = 200;
        for (const VexoGame::Entity& e : game.entities()) {
            // Skips rocks whose right edge is already behind the ship's left side at 120 - 16 =
            // 104.
            if (e.kind == VexoGame::Kind::obstacle && e.x + e.width / 2 > game.config().playerX - 16) {
                target = e.y;
                break;
            }
        }
        const double away = game.playerY() - target;
        // Smaller y is higher up, so a ship more than 4 below its target breathes in and one more
        // than 4 above breathes out; closer than that it makes no effort.
        send(away > 4 ? ambient - effort : away < -4 ? ambient + effort : ambient);
    }

    VexoGameController controller{clock, *trainer, TrainingLevel::intermediate};
};

TEST_F(VexoGameControllerTest, TheLevelChoosesTheDials) {
    EXPECT_EQ(VexoGameController::dials(),
              (PerLevel<DialSetting>{DialSetting{"A", "1"}, DialSetting{"C", "3"}, DialSetting{"F", "6"}}));
    EXPECT_EQ(controller.dial(), (DialSetting{"C", "3"}));
    EXPECT_EQ(VexoGameController(clock, *trainer, TrainingLevel::expert).dial(), (DialSetting{"F", "6"}));
    // The controller spells out every setting, so a change to the game's defaults alone shows up
    // here.
    EXPECT_EQ(VexoGameController::gameConfig(), VexoGame::Config{});
}

TEST_F(VexoGameControllerTest, TheGameExistsBeforeTheStart) {
    EXPECT_EQ(controller.phase(), GamePhase::idle);
    EXPECT_EQ(controller.game().health(), 100);
    EXPECT_TRUE(controller.game().entities().empty());
    EXPECT_EQ(controller.game().rng().state, 978307200u);  // the second it was made in
}

TEST_F(VexoGameControllerTest, SamplesStepTheGameOnceZeroed) {
    controller.start();
    send(ambient - effort, 5);
    // These readings arrive during the zeroing and must not move the game.
    EXPECT_EQ(controller.game().steps(), 0);
    zero();
    EXPECT_EQ(controller.phase(), GamePhase::running);
    EXPECT_EQ(controller.game().steps(), 0);
    send(ambient - effort, 3);  // 60 ms of samples: the first sample and the one past 50 ms step it
    EXPECT_EQ(controller.game().steps(), 2);
    EXPECT_LT(controller.game().playerY(), 200);  // breathing in lifts the ship
}

TEST_F(VexoGameControllerTest, TheGameFliesTwentyStepsASecondOfSampleTime) {
    startAndZero(controller);
    breathe(500);  // 10 s of readings, 50 a second
    EXPECT_EQ(controller.game().steps(), 200);
    EXPECT_EQ(controller.game().seconds(), 10);
    EXPECT_EQ(controller.game().level(), 1);
    send(ambient, 1000);  // 20 s more
    EXPECT_EQ(controller.game().seconds(), 30);
    // 200 + 400 steps make exactly the 600 of a level, so the second one has just begun.
    EXPECT_EQ(controller.game().level(), 2);  // a level lasts 30 s
}

TEST_F(VexoGameControllerTest, GamesStartedInTheSameSecondPlayAlike) {
    startAndZero(controller);
    breathe(35);  // 0.7 s: the second game still starts within the first one's second
    controller.stop();
    // 0.7 s at 20 steps a second.
    ASSERT_EQ(controller.game().steps(), 14);
    // Guards the premise: once the clock reached the next second, the second game would rightly
    // get another seed.
    ASSERT_LT(clock.now().secondsSinceReference, 1);

    VexoGameController second(clock, *trainer, TrainingLevel::intermediate);
    startAndZero(second);
    breathe(35);
    // Compares the entire game, not just its seed.
    EXPECT_EQ(second.game(), controller.game());

    wait(0.5);
    VexoGameController later(clock, *trainer, TrainingLevel::intermediate);
    startAndZero(later);
    breathe(35);
    EXPECT_NE(later.game().rng(), controller.game().rng());  // another second, another seed
}

TEST_F(VexoGameControllerTest, TheGameFinishesWhenHealthRunsOut) {
    startAndZero(controller);
    // The cap of 20000 readings, 400 s of play, keeps the test from hanging if the game never
    // ends.
    for (int i = 0; i < 20000 && controller.phase() == GamePhase::running; ++i) chaseRocks(controller);
    EXPECT_EQ(controller.phase(), GamePhase::finished);
    EXPECT_TRUE(controller.game().isOver());
    EXPECT_EQ(controller.game().health(), 0);
    // Ten hits at 10 damage each use up the starting health of 100.
    EXPECT_EQ(controller.game().hits(), 10);

    const VexoGame over = controller.game();
    send(ambient - effort, 10);  // no longer delivered
    EXPECT_EQ(controller.game(), over);
    controller.stop();
    EXPECT_EQ(controller.phase(), GamePhase::finished);
}

TEST_F(VexoGameControllerTest, StoppingKeepsAGameThatTookAStep) {
    // The step count tells the shared check how far a game was played.
    expectStoppingKeepsAPlayedGame(controller, [](const VexoGame& game) { return game.steps(); });
}

TEST_F(VexoGameControllerTest, StartingAgainPlaysAFreshGame) {
    startAndZero(controller);
    breathe(40);
    controller.stop();
    // 40 readings take 0.8 s, so this wait carries the clock into the next second and the new seed
    // is one higher.
    wait(0.5);

    controller.start();
    EXPECT_EQ(controller.phase(), GamePhase::zeroing);
    EXPECT_EQ(controller.game().steps(), 0);
    EXPECT_EQ(controller.game().rng().state, 978307201u);
    // Zeroing at 3 above the ambient pressure shows that the old zero is not reused.
    send(ambient + 3, 10);  // a new zero
    send(ambient + 3);
    EXPECT_EQ(controller.game().steps(), 1);
    EXPECT_EQ(controller.game().playerY(), 200);  // no flow at the new zero
}

TEST_F(VexoGameControllerTest, ALostTrainerLeavesTheGameWaiting) {
    startAndZero(controller);
    breathe(5);
    dropTrainer();
    wait(5);
    EXPECT_EQ(controller.phase(), GamePhase::running);
    // Five readings cover 0.1 s, which is two steps; the 5 s without readings add none.
    EXPECT_EQ(controller.game().steps(), 2);
    controller.stop();
    // The game took steps, so stopping finishes it even with the trainer gone.
    EXPECT_EQ(controller.phase(), GamePhase::finished);
}

}  // namespace
}  // namespace ventaro
