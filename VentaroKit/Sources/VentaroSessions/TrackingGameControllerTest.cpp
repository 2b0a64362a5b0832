#include "VentaroSessions/TrackingGameController.h"

#include <deque>

#include <gtest/gtest.h>

#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using Point = TrackingGameController::Point;

class TrackingGameControllerTest : public TrainingControllerFixture {
protected:
    TrackingGameControllerTest() { connectTrainer(); }

    void startAndZero() {
        controller.start();
        ASSERT_EQ(controller.phase(), GamePhase::zeroing);
        zero();
        ASSERT_EQ(controller.phase(), GamePhase::running);
    }
    // A reading on the target line of the next sample's time.
    void follow() { send(ambient + controller.game().target(controller.game().time() + period)); }

    TrackingGameController controller{*trainer, -80, 50};
};

TEST_F(TrackingGameControllerTest, ANewControllerHoldsAGameForTheStrengths) {
    EXPECT_EQ(controller.phase(), GamePhase::idle);
    EXPECT_EQ(controller.game().maxInspiratory(), 80);
    EXPECT_EQ(controller.game().maxExpiratory(), 50);
    EXPECT_TRUE(controller.history().empty());
    EXPECT_EQ(controller.dial(), (DialSetting{"B", "2"}));
    EXPECT_EQ(TrackingGameController::defaultDial(), (DialSetting{"B", "2"}));
    EXPECT_EQ(TrackingGameController::historyWindow, 6);

    TrackingGameController unknown(*trainer, std::nullopt, std::nullopt);
    unknown.start();
    EXPECT_EQ(unknown.game().maxInspiratory(), 60);
    EXPECT_EQ(unknown.game().maxExpiratory(), 60);
}

TEST_F(TrackingGameControllerTest, SamplesUpdateTheGameAndTheHistory) {
    controller.start();
    send(ambient, 5);
    EXPECT_TRUE(controller.history().empty());
    send(ambient, 5);
    send(ambient - 2, 2);
    EXPECT_NEAR(controller.game().time(), 0.04, 1e-6);
    ASSERT_EQ(controller.history().size(), 2u);
    EXPECT_NEAR(controller.history()[0].time, 0.02, 1e-6);
    EXPECT_NEAR(controller.history()[1].pressure, -2, 1e-6);
    EXPECT_TRUE(controller.game().isInBand());  // within 3.45 hPa of the line
    EXPECT_NEAR(controller.game().timeInBand(), 0.02, 1e-6);
}

TEST_F(TrackingGameControllerTest, TheHistoryKeepsTheLastSixSeconds) {
    startAndZero();
    bool sawTheEdge = false;
    for (int i = 0; i < 450; ++i) {
        const std::deque<Point> before = controller.history();
        send(ambient + i % 7);
        const std::deque<Point>& history = controller.history();
        const double newest = history.back().time;
        EXPECT_GE(history.front().time, newest - 6);
        // Every earlier point within the window is still there, the one exactly 6 s older too.
        std::size_t kept = 0;
        for (const Point& p : before) kept += p.time >= newest - 6 ? 1 : 0;
        EXPECT_EQ(history.size(), kept + 1);
        sawTheEdge = sawTheEdge || history.front().time == newest - 6;
    }
    EXPECT_NEAR(controller.history().back().time - controller.history().front().time, 6, 0.021);
    EXPECT_TRUE(sawTheEdge);
}

TEST_F(TrackingGameControllerTest, TheGameFinishesAfterOneHundredAndFiftySeconds) {
    startAndZero();
    while (controller.game().time() < 75) follow();
    while (controller.phase() == GamePhase::running) {
        ASSERT_LT(controller.game().time(), 150);
        send(ambient + 50);  // far off the line
    }
    EXPECT_EQ(controller.phase(), GamePhase::finished);
    EXPECT_TRUE(controller.game().isOver());
    EXPECT_NEAR(controller.game().time(), 150, 0.021);
    EXPECT_NEAR(controller.game().timeInBand(), 75 - period, 0.021);
    EXPECT_EQ(controller.game().score(), 50);

    const TrackingGame over = controller.game();
    send(ambient, 10);  // no longer delivered
    EXPECT_EQ(controller.game(), over);
}

TEST_F(TrackingGameControllerTest, StoppingKeepsAGameWithTime) {
    expectStoppingKeepsAPlayedGame(controller, [](const TrackingGame& game) { return game.time(); });
}

TEST_F(TrackingGameControllerTest, StartingAgainPlaysAFreshGame) {
    startAndZero();
    for (int i = 0; i < 100; ++i) follow();
    controller.stop();

    controller.start();
    EXPECT_EQ(controller.phase(), GamePhase::zeroing);
    EXPECT_EQ(controller.game().time(), 0);
    EXPECT_EQ(controller.game().timeInBand(), 0);
    EXPECT_TRUE(controller.history().empty());
    zero();
    send(ambient);
    EXPECT_NEAR(controller.game().time(), 0.02, 1e-6);  // a new time origin
}

TEST_F(TrackingGameControllerTest, ALostTrainerLeavesTheGameWaiting) {
    startAndZero();
    for (int i = 0; i < 10; ++i) follow();
    dropTrainer();
    wait(5);
    EXPECT_EQ(controller.phase(), GamePhase::running);
    EXPECT_NEAR(controller.game().time(), 0.2, 1e-6);
    controller.stop();
    EXPECT_EQ(controller.phase(), GamePhase::finished);
}

}  // namespace
}  // namespace ventaro
