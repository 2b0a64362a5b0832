// The two game screens' models on a scripted trainer and a manual clock: Start waits for a
// streaming trainer, the play frame's rules, both games played to the end, and the best scores.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/Haptics.h"
#include "Pneumora/Games/GameScreens.h"
#include "Pneumora/Games/TrackingGameScreenModel.h"
#include "Pneumora/Games/VexoGameScreenModel.h"
#include "VentaroPlatform/RecordingHaptics.h"
#include "VentaroPlatform/RecordingIdleTimer.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Owns everything the models reach through GameServices. The order of the members matters: each is
// built from those above it, and the store is closed before its folder goes. The models live in
// the derived fixtures, so they are destroyed before the services they refer to.
class GameScreenModelTest : public TrainingControllerFixture {
protected:
    // The switch is shared by the whole process; a test that turns haptics off would otherwise
    // silence those after it, even when it fails halfway.
    ~GameScreenModelTest() override { Haptics::setEnabled(true); }

    // Readings until the zeroing is over.
    void zeroed(const GameScreenModel& model) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(model.phase(), "zeroing");
        zero();
        ASSERT_EQ(model.phase(), "running");
    }

    test::TemporaryFolder folder;
    ModelContainer container = test::openStore(folder.path() / "history.store");
    HistoryStore history{container.mainContext(), clock};
    InMemoryDefaults sharedDefaults;
    ProfileStore profile{sharedDefaults};
    RecordingIdleTimer idleTimer;
    RecordingHaptics haptics;
    GameServices services{.device = *trainer,
                          .clock = clock,
                          .standardDefaults = defaults,
                          .profile = profile,
                          .history = history,
                          .idleTimer = idleTimer,
                          .haptics = haptics};
};

class VexoGameScreenTest : public GameScreenModelTest {
protected:
    // Steers the ship into the next rock, and back to the middle when there is none.
    void chaseRocks() {
        // Takes the first rock in the list whose right edge has not yet passed 16 units behind the
        // ship. y grows downwards: with the ship at 230 and the rock at 200, away is 30, so a
        // reading 20 below ambient, a breath in, makes it climb. Within 4 units either way it
        // sends ambient, which asks for neither direction.
        const VexoGame& game = ship.controller()->game();
        double target = 200;
        for (const VexoGame::Entity& e : game.entities()) {
            if (e.kind == VexoGame::Kind::obstacle && e.x + e.width / 2 > game.config().playerX - 16) {
                target = e.y;
                break;
            }
        }
        const double away = game.playerY() - target;
        send(away > 4 ? ambient - 20 : away < -4 ? ambient + 20 : ambient);
    }
    void playToTheEnd() {
        // The bound turns a game that never ends into a failed assertion instead of a hang: 20000
        // readings of 20 ms are 400 seconds of play.
        for (int i = 0; i < 20000 && ship.phase() == "running"; ++i) chaseRocks();
        ASSERT_EQ(ship.phase(), "finished");
    }

    VexoGameScreenModel ship{services};
};

// Checks both sides of the guard in start(): without a stream it returns before a controller is
// made, so the phase stays idle; with one, the same call presents the game.
TEST_F(VexoGameScreenTest, StartWaitsForAStreamingTrainer) {
    EXPECT_FALSE(ship.canPlay());
    EXPECT_EQ(ship.startFooter(), "Connect your trainer to play.");
    ship.start();
    EXPECT_FALSE(ship.presented());
    EXPECT_EQ(ship.phase(), "idle");

    int changes = 0;
    QObject::connect(&ship, &GameScreenModel::canPlayChanged, [&] { ++changes; });
    connectTrainer();
    // Every status change of the device is passed on, and connecting may go through several, so
    // the exact number is left open.
    EXPECT_GT(changes, 0);
    EXPECT_TRUE(ship.canPlay());
    EXPECT_EQ(ship.startFooter(), "");
    ship.start();
    EXPECT_TRUE(ship.presented());
    EXPECT_EQ(ship.phase(), "zeroing");  // shown from its zeroing on
}

// The picked level belongs to the screen. appear() copies it from the profile, index 2 for expert,
// and a later pick changes the dials without touching the profile.
TEST_F(VexoGameScreenTest, TheLevelStartsAsTheProfilesAndPicksTheDials) {
    profile.setLevel(TrainingLevel::expert);
    ship.appear();
    EXPECT_EQ(ship.levelIndex(), 2);
    EXPECT_EQ(ship.dialBoxes()[0].toMap().value("value").toString(), "F");
    ship.setLevelIndex(0);
    EXPECT_EQ(ship.dialBoxes()[0].toMap().value("value").toString(), "A");
    EXPECT_EQ(ship.dialBoxes()[1].toMap().value("value").toString(), "1");
    EXPECT_EQ(profile.level(), TrainingLevel::expert);  // not written back
    EXPECT_THAT(VexoGameScreenModel::levelTitles(), ElementsAre("Beginner", "Intermediate", "Expert"));

    connectTrainer();
    ship.start();
    // The controller gets the dials of the level picked, A and 1, not the F of the profile's
    // expert level.
    EXPECT_EQ(ship.controller()->dial(), (DialSetting{"A", "1"}));
}

// Follows one model through two games on the same controller: the first sets the best, the second
// must leave it alone. The haptic count shows that finish() ran its new-best part just once.
TEST_F(VexoGameScreenTest, AGamePlayedToTheEndRaisesTheBestOnceWithTheHaptic) {
    connectTrainer();
    ship.start();
    zeroed(ship);
    playToTheEnd();
    const std::int64_t score = ship.controller()->game().score();
    ASSERT_GT(score, 0);
    EXPECT_TRUE(ship.isNewBest());
    EXPECT_EQ(ship.best(), score);
    EXPECT_EQ(defaults.integer(VexoGameScreenModel::bestKey), score);
    EXPECT_THAT(haptics.played, ElementsAre(Haptic::successNotification));
    EXPECT_EQ(ship.scoreText(), QString("Score %1").arg(score));
    // Only the end of the summary is compared: steering into the rocks settles the hits and orbs,
    // while the score is checked on its own above.
    EXPECT_THAT(ship.summary().toStdString(), ::testing::EndsWith(", 10 hits, 0 orbs"));

    // A second look at the finished game changes nothing.
    ship.sampleFrame();
    EXPECT_EQ(haptics.played.size(), 1u);

    // Played again and ended early: lower, so no new best, no haptic, the best stays.
    ship.playAgain();
    EXPECT_EQ(ship.phase(), "zeroing");
    EXPECT_TRUE(ship.isNewBest());  // until this game is over
    zero();
    // Five readings, 100 ms, give the game some steps, so stopping it ends in "finished" with a
    // low score and not in idle.
    send(ambient, 5);
    ship.stop();
    EXPECT_EQ(ship.phase(), "finished");
    EXPECT_FALSE(ship.isNewBest());
    EXPECT_EQ(ship.best(), score);
    EXPECT_EQ(haptics.played.size(), 1u);

    ship.done();
    EXPECT_FALSE(ship.presented());
    EXPECT_EQ(ship.phase(), "idle");
}

// Tries the border of the comparison in raiseBest(): a score of 5 against a stored 5 is no new
// best, a 6 is.
TEST_F(VexoGameScreenTest, AnEqualScoreIsNoNewBestAndHapticsCanBeOff) {
    defaults.set(VexoGameScreenModel::bestKey, std::int64_t{5});
    connectTrainer();
    ship.start();
    zero();
    send(ambient, 12);  // 240 ms: five steps of 50 ms
    ship.stop();
    EXPECT_FALSE(ship.isNewBest());
    EXPECT_EQ(ship.best(), 5);

    Haptics::setEnabled(false);
    ship.playAgain();
    zero();
    send(ambient, 13);  // 260 ms: six steps
    ship.stop();
    EXPECT_TRUE(ship.isNewBest());
    EXPECT_EQ(ship.best(), 6);
    // Covers both games: the first had no new best to announce, the second had one while haptics
    // were off.
    EXPECT_THAT(haptics.played, IsEmpty());
}

// In both cases the controller falls back to idle, so the model closes the game through done() and
// finish() is not called.
TEST_F(VexoGameScreenTest, AGameThatNeverSteppedClosesWithoutAResult) {
    connectTrainer();
    ship.start();
    send(ambient, 5);
    ship.stop();  // Cancel while zeroing
    EXPECT_FALSE(ship.presented());

    ship.start();
    zeroed(ship);
    ship.stop();  // End game before the first step
    EXPECT_FALSE(ship.presented());
    EXPECT_EQ(ship.best(), 0);
    // best() reads 0 for a missing value as well as for a stored 0, so the key itself is checked
    // to show that nothing was written.
    EXPECT_FALSE(defaults.integer(VexoGameScreenModel::bestKey));
}

// The hint needs both an upright size and a running game, so each condition is broken in turn.
TEST_F(VexoGameScreenTest, TheFrameKeepsTheDisplayAwakeAndStopsTheGameWhenItGoes) {
    connectTrainer();
    ship.start();
    ship.frameAppeared();
    EXPECT_THAT(idleTimer.calls, ElementsAre(true));
    EXPECT_FALSE(ship.showsTurnHint(390, 844));  // not while zeroing
    zeroed(ship);
    EXPECT_TRUE(ship.showsTurnHint(390, 844));
    EXPECT_FALSE(ship.showsTurnHint(844, 390));
    // Without these readings the game would not have stepped, and the frame's leaving would close
    // it instead of ending it as finished.
    send(ambient, 3);
    ship.frameDisappeared();
    EXPECT_THAT(idleTimer.calls, ElementsAre(true, false));
    EXPECT_EQ(ship.phase(), "finished");
    EXPECT_FALSE(ship.showsTurnHint(390, 844));
}

// Separates the game's pace from the display's: ten readings change the game, yet the canvas holds
// the old ship until the next sampleFrame().
TEST_F(VexoGameScreenTest, TheDrawingTakesTheGameOncePerFrame) {
    connectTrainer();
    ship.start();
    zeroed(ship);
    // A new width takes a frame at once, so it is set before the counter is connected.
    ship.setCanvasWidth(800);
    int frames = 0;
    QObject::connect(&ship, &GameScreenModel::frameChanged, [&] { ++frames; });
    send(ambient - 20, 10);  // breathing in lifts the ship
    EXPECT_EQ(ship.canvas().hull.constFirst().y(), 200);
    EXPECT_EQ(frames, 0);
    ship.sampleFrame();
    EXPECT_EQ(frames, 1);
    // Smaller y is higher on the canvas: the ship has climbed from the middle at 200.
    EXPECT_LT(ship.canvas().hull.constFirst().y(), 200);
    ship.sampleFrame();  // nothing new
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(ship.healthBar().fillWidth, 160);
    EXPECT_EQ(ship.levelText(), "Level 1");
}

class TrackingGameScreenTest : public GameScreenModelTest {
protected:
    // A reading on the target line of the next sample's time, or at a fixed pressure.
    void follow() {
        const TrackingGame& game = tracking.controller()->game();
        // Aims one period ahead because the game's time moves on with the reading; the target of
        // the present time would trail the moving line by a sample.
        send(ambient + game.target(game.time() + period));
    }
    void lungTest(double inspiratory, double expiratory) {
        // Stamped with the scripted clock, which is what makes one record newer than another.
        container.mainContext().insert(std::make_shared<LungTestRecord>(clock.now(), 4.5, inspiratory, expiratory, 0, 0, 0));
        container.mainContext().save();
    }

    TrackingGameScreenModel tracking{services};
};

TEST_F(TrackingGameScreenTest, TheStrengthsComeFromTheNewestLungTest) {
    EXPECT_TRUE(tracking.usesDefaultStrength());
    EXPECT_EQ(tracking.strengthsText(), "Without a lung test, the line uses a strength of 60 hPa in both directions.");
    lungTest(-98.07, 120);
    EXPECT_FALSE(tracking.usesDefaultStrength());
    EXPECT_EQ(tracking.strengthsText(),
              "The line reaches 20 to 40% of your lung test strength (breath-in -100, breath-out 122 cmH₂O).");
    // Makes the second record a minute newer, so that the choice of the newest is what decides.
    clock.advance(60);
    lungTest(90, 110);
    connectTrainer();
    tracking.start();
    EXPECT_EQ(tracking.controller()->game().maxInspiratory(), 90);
    EXPECT_EQ(tracking.controller()->game().maxExpiratory(), 110);
    EXPECT_EQ(tracking.dialBoxes()[0].toMap().value("value").toString(), "B");
}

// Five levels of 30 seconds make 150 seconds, shown as 2:30 at the start. After 121 seconds on the
// line the fifth level, which begins at 120, has run for one second and 29 are left.
TEST_F(TrackingGameScreenTest, AFullGameOnTheLineEndsWithEveryLevelCounted) {
    connectTrainer();
    tracking.start();
    zeroed(tracking);
    tracking.sampleFrame();
    EXPECT_EQ(tracking.timeLeftText(), "2:30");
    EXPECT_EQ(tracking.levelText(), "Level 1 of 5");
    const int readingsPerSecond = 50;
    for (int i = 0; i < 121 * readingsPerSecond; ++i) follow();
    tracking.sampleFrame();
    EXPECT_EQ(tracking.levelText(), "Level 5 of 5");
    EXPECT_EQ(tracking.timeLeftText(), "0:29");
    EXPECT_TRUE(tracking.isInBand());
    // About 29 seconds remain; allowing 40 leaves a margin and still ends the loop if the game
    // does not.
    for (int i = 0; i < 40 * readingsPerSecond && tracking.phase() == "running"; ++i) follow();
    ASSERT_EQ(tracking.phase(), "finished");
    EXPECT_EQ(tracking.finalScoreText(), "100%");
    EXPECT_EQ(tracking.totalText(), "150 of 150 seconds on the line");
    const QVariantList rows = tracking.levelRows();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[4].toMap().value("title").toString(), "Level 5");
    EXPECT_EQ(rows[4].toMap().value("value").toString(), "30 s of 30");
    EXPECT_EQ(rows[4].toMap().value("spoken").toString(), "30 of 30 seconds on the line");
    EXPECT_EQ(tracking.best(), 100);
    // The best rose from nothing to 100, yet this game plays no haptic for it.
    EXPECT_THAT(haptics.played, IsEmpty());
}

// The score is a share of the time played: 45 of 45 seconds is 100% and beats the stored 73, where
// 45 of the full 150 would be 30% and would not.
TEST_F(TrackingGameScreenTest, AShortGoodGameSetsTheBestAgainstTheTimePlayed) {
    defaults.set(TrackingGameScreenModel::bestKey, std::int64_t{73});
    connectTrainer();
    tracking.start();
    zero();
    for (int i = 0; i < 45 * 50; ++i) follow();
    tracking.stop();
    ASSERT_EQ(tracking.phase(), "finished");
    EXPECT_EQ(tracking.finalScoreText(), "100%");
    EXPECT_EQ(tracking.finalScoreSpoken(), "Score 100 percent");
    EXPECT_EQ(tracking.totalText(), "45 of 45 seconds on the line");
    // The first 30 seconds filled level 1, which leaves 15 for level 2.
    EXPECT_EQ(tracking.levelRows()[1].toMap().value("value").toString(), "15 s of 30");
    EXPECT_EQ(tracking.best(), 100);

    // Off the line: a poorer game leaves the best alone.
    tracking.playAgain();
    zero();
    // With the default strength of 60 hPa the line reaches at most 40% of it, 24 hPa, so a steady
    // 40 hPa stays above it for all 500 readings, ten seconds.
    send(ambient + 40, 500);
    tracking.stop();
    EXPECT_EQ(tracking.finalScoreText(), "0%");
    EXPECT_EQ(tracking.best(), 100);
}

// Needs no fixture, since hubRows() is static and reads no services.
TEST(GameScreens, TheHubListsTheTwoGamesAndTheTIRETest) {
    std::vector<QString> ids;
    for (const QVariant& row : GameScreens::hubRows()) ids.push_back(row.toMap().value("id").toString());
    EXPECT_THAT(ids, ElementsAre("vexoGame", "tracking", "tire"));
    const QVariantMap tracking = GameScreens::hubRows()[1].toMap();
    EXPECT_EQ(tracking.value("title").toString(), "Pressure Tracking");
    EXPECT_EQ(tracking.value("screen").toString(), "TrackingGameScreen");
    EXPECT_EQ(tracking.value("subtitle").toString(),
              "Keep your pressure on a moving line. Each level is faster and stronger. Added in this app.");
}

}  // namespace
}  // namespace ventaro
