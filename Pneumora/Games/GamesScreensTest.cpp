// The games hub and both games on the test app's window with a scripted trainer: the setup
// screens, the zeroing note, the running views upright and sideways, and the game-over views, each
// saved as a picture under screens/ for review.

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/ScreenTestSupport.h"
#include "VentaroStorage/LungTestRecord.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;

// Drives the games through the real window: presses go to items found by object name, readings
// come from the scripted trainer. Setup screens are searched for in the More tab's stack, a
// presented game in its cover.
class GamesScreensTest : public ScreenFixture {
protected:
    // The hub on the More tab, and one of its rows opened.
    void openHub() {
        app->router().setTab(AppTab::more);
        settle();
        click(findItem(more(), QStringLiteral("moreRow_GamesAndTestsScreen")));
    }
    void open(const QString& item) {
        openHub();
        click(findItem(more(), QStringLiteral("gamesRow_") + item));
    }
    QQuickItem* more() { return stack(QStringLiteral("more")); }
    // What covers the window while a game is presented; its items live in the window's overlay.
    QQuickItem* cover() {
        QQuickItem* loader = findItem(root, QStringLiteral("gameCover"));
        // Null while no game is presented, so tests also use this to see that a game has closed.
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }
    // Null both without a cover and for a name not in it; a test that expects an item therefore
    // asserts on the pointer before using it further.
    QQuickItem* inCover(const QString& name) { return cover() ? findItem(cover(), name) : nullptr; }
    void resize(QSize size) {
        // Settling lets the layout follow the new size before anything is read or pictured.
        window->resize(size);
        settle();
    }
};

TEST_F(GamesScreensTest, TheHubOpensBothGamesAndTheTIRETest) {
    openHub();
    EXPECT_EQ(title(QStringLiteral("more")), "Games & Tests");
    std::vector<QString> rows;
    // "gamesRow_" has nine characters, so mid(9) leaves the row's id.
    for (QQuickItem* row : findItems(more(), QStringLiteral("gamesRow_"))) rows.push_back(row->objectName().mid(9));
    EXPECT_THAT(rows, ElementsAre("vexoGame", "tracking", "tire"));
    grab(QStringLiteral("games-hub"));

    for (const auto& [item, screenTitle] : std::vector<std::pair<QString, QString>>{
             {"vexoGame", "VexoGame"}, {"tracking", "Pressure Tracking"}, {"tire", "TIRE Test"}}) {
        SCOPED_TRACE(item.toStdString());
        click(findItem(more(), QStringLiteral("gamesRow_") + item));
        // The More list is the first level, the hub the second and the game's setup the third.
        EXPECT_EQ(more()->property("depth").toInt(), 3);
        EXPECT_EQ(title(QStringLiteral("more")), screenTitle);
        grab(QStringLiteral("games-") + item + QStringLiteral("-setup"));
        click(findItem(more(), QStringLiteral("backButton")));
        // Going back takes time; the next row is pressed only once the hub is the second and
        // topmost level again.
        EXPECT_TRUE(waitUntil([&] { return more()->property("depth").toInt() == 2; }));
    }
}

// With no trainer the button is disabled and the footer gives the reason; with no stored best, the
// row for it is hidden.
TEST_F(GamesScreensTest, WithoutATrainerStartWaits) {
    open(QStringLiteral("vexoGame"));
    EXPECT_FALSE(findItem(more(), QStringLiteral("startGameButton"))->isEnabled());
    EXPECT_EQ(text(findItem(more(), QStringLiteral("startFooter"))), "Connect your trainer to play.");
    EXPECT_FALSE(findItem(more(), QStringLiteral("bestScoreRow"))->isVisible());
}

// The level picked holds for this visit only: a return from another tab brings back the profile's
// level and its dials, as a push does.
TEST_F(GamesScreensTest, TheShipGamesLevelIsTheProfilesAtEachAppearance) {
    // Intermediate is index 1, different from the expert level picked below, so a return to it can
    // be told from a pick that was kept.
    app->profile().setLevel(TrainingLevel::intermediate);
    open(QStringLiteral("vexoGame"));
    // The stack lets no press through while it moves.
    QQuickItem* navigation = findItem(more(), QStringLiteral("navigationStack"));
    ASSERT_TRUE(waitUntil([&] { return !navigation->property("busy").toBool(); }));
    QQuickItem* picker = findItem(more(), QStringLiteral("levelPicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->property("currentIndex").toInt(), 1);
    QQuickItem* expert = nullptr;
    // itemAt is reached by name through the meta-object system, which fills the pointer; it stays
    // null if the call fails.
    QMetaObject::invokeMethod(picker, "itemAt", Q_RETURN_ARG(QQuickItem*, expert), Q_ARG(int, 2));
    ASSERT_NE(expert, nullptr);
    // The texts of the dial boxes, as drawn.
    const auto dials = [this] {
        QStringList texts;
        // Walks the visual children depth first. A std::function is used because a lambda cannot
        // name itself, and the class is compared by name since QQuickText is not part of Qt's
        // public C++ API.
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (item->inherits("QQuickText")) texts.push_back(item->property("text").toString());
            for (QQuickItem* child : item->childItems()) collect(child);
        };
        collect(findItem(more(), QStringLiteral("dialInstruction")));
        return texts.join(' ').toStdString();
    };
    const std::string intermediateDials = dials();
    // Leaves through two different tabs, so that the reset is shown twice and does not depend on
    // where the user went.
    for (const AppTab away : {AppTab::history, AppTab::today}) {
        SCOPED_TRACE(static_cast<int>(away));
        press(expert);
        ASSERT_EQ(picker->property("currentIndex").toInt(), 2);
        // If the pick changed nothing on the dials, finding the old ones after the return would
        // prove nothing.
        ASSERT_NE(dials(), intermediateDials);
        app->router().setTab(away);
        settle();
        app->router().setTab(AppTab::more);
        settle();
        EXPECT_EQ(picker->property("currentIndex").toInt(), 1);
        EXPECT_EQ(dials(), intermediateDials);
    }
    // Picking expert twice has not written to the profile.
    EXPECT_EQ(app->profile().level(), TrainingLevel::intermediate);
}

// Takes the ship game through the whole path, from setup over zeroing, running and game over back
// to setup, turning the window on the way.
TEST_F(GamesScreensTest, TheShipGameZeroesRunsAndEnds) {
    // A stored best makes its row visible and gives the game a score to beat.
    standardDefaults.set("vexoGameBest", std::int64_t{3});
    connectTrainer();
    open(QStringLiteral("vexoGame"));
    EXPECT_TRUE(findItem(more(), QStringLiteral("bestScoreRow"))->isVisible());
    click(findItem(more(), QStringLiteral("startGameButton")));
    ASSERT_NE(inCover(QStringLiteral("zeroingText")), nullptr);
    grab(QStringLiteral("ship-zeroing"));

    // Ten readings at 1000 come first, then eight rounds of 30 below and 30 above it, 490 in all.
    // The ship climbs and dives in turn, and the run is long enough to pass the best of 3.
    send(1000, 10);
    for (int i = 0; i < 8; ++i) {
        send(990, 30);
        send(1010, 30);
    }
    settle();
    ASSERT_NE(inCover(QStringLiteral("shipRunning")), nullptr);
    EXPECT_TRUE(inCover(QStringLiteral("turnHint"))->isVisible());
    grab(QStringLiteral("ship-running-upright"));
    resize({844, 390});
    // The hint goes because the window is now wider than it is high, while the game keeps running.
    EXPECT_FALSE(inCover(QStringLiteral("turnHint"))->isVisible());
    grab(QStringLiteral("ship-running"), {844, 390});
    resize({1280, 800});
    grab(QStringLiteral("ship-running-desktop"), {1280, 800});
    resize({844, 390});

    click(inCover(QStringLiteral("endGameButton")));
    ASSERT_NE(inCover(QStringLiteral("shipGameOver")), nullptr);
    EXPECT_TRUE(inCover(QStringLiteral("newBestScore"))->isVisible());
    EXPECT_TRUE(inCover(QStringLiteral("playAgainButton"))->isEnabled());
    grab(QStringLiteral("ship-game-over"), {844, 390});

    click(inCover(QStringLiteral("gameDoneButton")));
    EXPECT_EQ(cover(), nullptr);
    EXPECT_GT(standardDefaults.integer("vexoGameBest").value_or(0), 3);
    // One pair for the whole game: turning and resizing the window did not make the play frame
    // leave and come back.
    EXPECT_THAT(idleTimer.calls, ElementsAre(true, false));
}

// The lung test is stored before the screen opens, so the strengths text uses it: 90 and 110 hPa
// show as 92 and 112 cmH₂O.
TEST_F(GamesScreensTest, TheTrackingGameZeroesRunsAndEnds) {
    app->history().mainContext().insert(std::make_shared<LungTestRecord>(clock.now(), 4.5, 90, 110, 0, 0, 0));
    app->history().mainContext().save();
    connectTrainer();
    open(QStringLiteral("tracking"));
    EXPECT_EQ(text(findItem(more(), QStringLiteral("strengthsText"))),
              "The line reaches 20 to 40% of your lung test strength (breath-in 92, breath-out 112 cmH₂O).");
    click(findItem(more(), QStringLiteral("startGameButton")));
    ASSERT_NE(inCover(QStringLiteral("zeroingText")), nullptr);
    resize({844, 390});
    send(1000, 10);
    // Six rounds of 50 readings are 300, six seconds at 50 a second, which is the total expected
    // at the end. Pressure alternates between 15 hPa below ambient, a breath in, and ambient
    // itself.
    for (int i = 0; i < 6; ++i) {
        send(985, 25);
        send(1000, 25);
    }
    settle();
    ASSERT_NE(inCover(QStringLiteral("trackingRunning")), nullptr);
    EXPECT_EQ(text(inCover(QStringLiteral("trackingLevel"))), "Level 1 of 5");
    grab(QStringLiteral("tracking-running"), {844, 390});
    resize({390, 844});
    grab(QStringLiteral("tracking-running-upright"));
    resize({844, 390});

    click(inCover(QStringLiteral("endGameButton")));
    ASSERT_NE(inCover(QStringLiteral("trackingGameOver")), nullptr);
    // Only the time played is fixed here; how many of those seconds were on the line is left open
    // and printed if the check fails.
    EXPECT_TRUE(text(inCover(QStringLiteral("trackingTotal"))).endsWith(QStringLiteral(" of 6 seconds on the line")))
        << text(inCover(QStringLiteral("trackingTotal"))).toStdString();
    grab(QStringLiteral("tracking-game-over"), {844, 390});

    // Without a streaming trainer another game cannot start.
    trainerCentral->setState(CentralState::poweredOff);
    // Delivers what the change of state has posted, so that the model hears of the lost trainer
    // before the buttons are read.
    clock.runPosted();
    settle();
    EXPECT_FALSE(inCover(QStringLiteral("playAgainButton"))->isEnabled());
    // done() does not ask for a streaming trainer, so the player can leave the result at any time.
    EXPECT_TRUE(inCover(QStringLiteral("gameDoneButton"))->isEnabled());
    click(inCover(QStringLiteral("gameDoneButton")));
    EXPECT_EQ(cover(), nullptr);
}

// Cancel stops a controller that is still zeroing; it falls back to idle, and the model closes the
// presentation by itself.
TEST_F(GamesScreensTest, CancelWhileZeroingClosesTheGame) {
    connectTrainer();
    open(QStringLiteral("tracking"));
    click(findItem(more(), QStringLiteral("startGameButton")));
    click(inCover(QStringLiteral("cancelGameButton")));
    EXPECT_TRUE(waitUntil([&] { return cover() == nullptr; }));
    // Only the cover has gone; the setup screen beneath it is still the one shown.
    EXPECT_EQ(title(QStringLiteral("more")), "Pressure Tracking");
}

}  // namespace
}  // namespace ventaro
