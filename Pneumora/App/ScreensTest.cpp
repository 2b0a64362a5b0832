// Loads the window with every tab, the More list and its screens, and the training layer, and
// saves a picture of each under screens/ in the working folder for review. Any QML warning fails.

#include <functional>

#include <QFont>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/MoreMenu.h"
#include "Pneumora/App/PendingLink.h"
#include "Pneumora/App/RootTabs.h"
#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/App/WindowPlacement.h"
#include "VentaroBluetooth/GATT.h"
#include "VentaroBluetooth/ScriptedOximeter.h"
#include "VentaroBluetooth/ScriptedTrainer.h"
#include "VentaroCore/CustomExerciseDraft.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/TIRERecord.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroStorage/TrainingRecord.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the whole window the way a user would and checks both what it shows and what it stores.
// Tests steer through the router or through clicks and keys on items found by object name, let the
// window settle, then read texts and properties back. Sessions are moved on by stepping the
// scripted clock or by sending pressure readings. The fixtures further down prepare something
// first, a store file or a larger application font, and must do so before the base SetUp starts
// the app. Two plain tests at the end check the lists behind the More tab and the tab bar without
// a window.
class ScreensTest : public ScreenFixture {};

// Walks the same list the bar is described by, so the router's name for a tab, the stack found
// under that name, the title and the bar's index are checked against one another rather than
// against texts copied here.
TEST_F(ScreensTest, EachTabShowsItsScreenOnItsOwnStack) {
    const QVariantList tabs = RootTabs::tabs();
    // Stops before the loop if the list has another size, since an empty list would otherwise let
    // the loop pass without checking a single tab.
    ASSERT_EQ(tabs.size(), 5);
    for (const QVariant& entry : tabs) {
        const QVariantMap tab = entry.toMap();
        const QString name = tab.value(QStringLiteral("name")).toString();
        SCOPED_TRACE(name.toStdString());
        app->router().setTabName(name);
        settle();
        // An assertion rather than an expectation, because the next line dereferences the stack.
        ASSERT_NE(stack(name), nullptr);
        EXPECT_TRUE(stack(name)->isVisible());
        EXPECT_EQ(title(name), tab.value(QStringLiteral("title")).toString());
        EXPECT_EQ(findItem(root, QStringLiteral("tabBar"))->property("currentIndex").toInt(), app->router().tabIndex());
        grab(QStringLiteral("tab-") + name);
    }
}

// The style upper-cases button texts; the app shows them as its screens write them.
TEST_F(ScreensTest, ButtonsShowTheirTextsAsWritten) {
    // Collects the buttons anew on each call. Items come and go as screens open, so a list taken
    // before the training layer shows would miss the layer's buttons.
    const auto buttons = [this] {
        std::vector<QQuickItem*> found;
        // A std::function, not auto, because the lambda has to call itself by name to go down the
        // item tree.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // Matches by class name, which covers every control derived from the abstract button
            // and needs no private Qt header. Hidden buttons are left out, but their children are
            // still visited.
            if (item->inherits("QQuickAbstractButton") && item->isVisible()) found.push_back(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(root);
        return found;
    };
    const auto checkAll = [&] {
        const auto shown = buttons();
        // Without this check a walk that finds nothing would make the loop below pass on zero
        // buttons.
        EXPECT_FALSE(shown.empty());
        for (QQuickItem* button : shown) {
            SCOPED_TRACE(text(button).toStdString());
            EXPECT_EQ(button->property("font").value<QFont>().capitalization(), QFont::MixedCase);
        }
    };
    settle();
    // The text property keeps its spelling even when a font draws it in capitals, so this alone
    // proves little about the picture; the capitalization checked in checkAll is what decides how
    // the text is drawn.
    EXPECT_EQ(text(findItem(root, QStringLiteral("startTraining"))), "Start training");
    checkAll();
    // Opens the setup form, so the second pass also covers the buttons of the training layer.
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::co2Table(), std::nullopt));
    settle();
    checkAll();
}

// The window system keeps the window from becoming narrower or lower than the screens are laid out
// for.
TEST_F(ScreensTest, TheWindowAsksForNoLessThanTheSmallestLayout) {
    // Compares with the constant in WindowPlacement instead of numbers, so the window and the
    // constant cannot drift apart unnoticed.
    EXPECT_EQ(window->minimumSize(), WindowPlacement::minimumSize);
}

// Checks the link between bar and router in both directions. Index 3 is History and index 1 is
// Training in the order Today, Training, Sports, History, More.
TEST_F(ScreensTest, TheTabBarSelectsTheRoutersTab) {
    QQuickItem* bar = findItem(root, QStringLiteral("tabBar"));
    ASSERT_NE(bar, nullptr);
    bar->setProperty("currentIndex", 3);
    EXPECT_EQ(app->router().tab(), AppTab::history);
    // Runs after the bar was written to directly, so it also shows that the bar still follows the
    // router after a user's choice.
    app->router().setTab(AppTab::training);
    EXPECT_EQ(bar->property("currentIndex").toInt(), 1);
}

TEST_F(ScreensTest, MoreRowsOpenTheirScreensInsideTheMoreTab) {
    app->router().setTab(AppTab::more);
    settle();
    std::vector<QString> rows;
    for (QQuickItem* row : findItems(stack(QStringLiteral("more")), QStringLiteral("moreRow_")))
        rows.push_back(row->objectName().mid(8));
    EXPECT_THAT(rows, ElementsAre("LungTestScreen", "GamesAndTestsScreen", "FreedivingScreen", "DeviceScreen",
                                  "ProfileScreen"));
    EXPECT_EQ(title(QStringLiteral("more")), "More");
    grab(QStringLiteral("more"));

    const std::vector<std::pair<QString, QString>> screens = {
        {"LungTestScreen", "Lung Test"}, {"GamesAndTestsScreen", "Games & Tests"},
        {"FreedivingScreen", "Freediving"}, {"DeviceScreen", "Device"}, {"ProfileScreen", "Profile"}};
    // The stack is fetched once and reused for the five rounds: screens are pushed and popped
    // inside it while the stack itself stays. The rows and the back button are looked up anew in
    // each round.
    QQuickItem* more = stack(QStringLiteral("more"));
    for (const auto& [screen, screenTitle] : screens) {
        SCOPED_TRACE(screen.toStdString());
        click(findItem(more, QStringLiteral("moreRow_") + screen));
        EXPECT_EQ(more->property("depth").toInt(), 2);
        EXPECT_EQ(title(QStringLiteral("more")), screenTitle);
        // The screen must open on the More tab's own stack; a switch to another tab would also
        // change what is shown, but it would lose the way back to the list.
        EXPECT_EQ(app->router().tab(), AppTab::more);
        grab(QStringLiteral("more-") + screen);
        click(findItem(more, QStringLiteral("backButton")));
        // Going back is waited for, as the depth need not have dropped when the click returns.
        // Without the wait the next round could look for its row while the old screen is still
        // leaving.
        EXPECT_TRUE(waitUntil([&] { return more->property("depth").toInt() == 1; }));
        EXPECT_EQ(title(QStringLiteral("more")), "More");
    }
}

// The router's training decides whether the layer is active: setting it opens the layer, and the
// Close button clears it again. The tab beneath must be the same afterwards, here Today, on which
// the app started.
TEST_F(ScreensTest, TheTrainingFlowCoversTheTabsUntilItIsClosed) {
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->property("active").toBool());
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    EXPECT_TRUE(layer->property("active").toBool());
    grab(QStringLiteral("training-flow"));
    click(findItem(layer, QStringLiteral("closeTrainingButton")));
    EXPECT_FALSE(app->router().hasTraining());
    EXPECT_FALSE(layer->property("active").toBool());
    EXPECT_EQ(app->router().tab(), AppTab::today);
}

// Shows two exercises one after the other in the same layer, so the second half also proves that
// the form takes over a new exercise without being closed in between.
TEST_F(ScreensTest, TheSetupFormShowsTheExerciseItsPhasesAndNotes) {
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::co2Table(), std::nullopt));
    settle();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    EXPECT_EQ(text(findItem(layer, QStringLiteral("navigationTitle"))), "CO₂ Table");
    // No trainer is connected in this test, which is why the button offers to start without one.
    EXPECT_EQ(text(findItem(layer, QStringLiteral("startButton"))), "Start without trainer");
    EXPECT_EQ(findItems(layer, QStringLiteral("note")).size(), 2u);
    EXPECT_NE(findItem(layer, QStringLiteral("phaseRow_0-0")), nullptr);
    grab(QStringLiteral("training-setup-co2-table"));
    scrollToEnd(findItem(layer, QStringLiteral("setupScroll")));
    grab(QStringLiteral("training-setup-co2-table-notes"));

    // The plan item carries its own level and length, and the form must open on them: intermediate
    // is the second level, so the picker's index is 1, and the length of 3 reads "3 min".
    app->router().setTraining(TrainingStart::make(*ExerciseCatalog::exercise(3100005),
                                                  PlanItem{3100005, TrainingLevel::intermediate, 3}));
    settle();
    EXPECT_EQ(text(findItem(layer, QStringLiteral("navigationTitle"))), "Ignite");
    EXPECT_EQ(findItem(layer, QStringLiteral("levelPicker"))->property("currentIndex").toInt(), 1);
    EXPECT_EQ(findItem(layer, QStringLiteral("lengthPicker"))->property("currentText").toString(), "3 min");
    grab(QStringLiteral("training-setup-follow-the-line"));
    scrollToEnd(findItem(layer, QStringLiteral("setupScroll")));
    grab(QStringLiteral("training-setup-follow-the-line-notes"));
}

// Follows one session from the setup form to its result. The trainer has to be connected before
// the start, because a session without one runs on the timer and has no readings to zero on.
TEST_F(ScreensTest, ThePlayerZeroesThenRunsUprightOrSideways) {
    connectTrainer();
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::co2Table(), std::nullopt));
    settle();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    click(findItem(layer, QStringLiteral("startButton")));
    // The zeroing view must be there before a reading is sent; the readings that follow are what
    // moves the player on.
    ASSERT_NE(findItem(layer, QStringLiteral("zeroingView")), nullptr);
    EXPECT_EQ(activities.calls.size(), 1u);  // the Live Activity was asked for
    grab(QStringLiteral("training-player-zeroing"));

    // Ten readings at 1000 hPa, 0.2 s at 20 ms apart, give the player its zero. The pressures
    // after it count as breathing in when they lie below 1000 and as breathing out when they lie
    // above.
    send(1000, 10);
    for (int breath = 0; breath < 3; ++breath) {
        // One breath is 40 readings in and 40 out, 1.6 s together. Three of them are 4.8 s, which
        // leaves the player in the first of its eight rounds.
        send(995, 40);
        send(1004, 40);
    }
    settle();
    ASSERT_NE(findItem(layer, QStringLiteral("uprightView")), nullptr);
    EXPECT_EQ(text(findItem(layer, QStringLiteral("roundText"))), "Round 1 of 8");
    grab(QStringLiteral("training-player-upright"));

    click(findItem(layer, QStringLiteral("pauseButton")));
    grab(QStringLiteral("training-player-paused"));
    // The same button resumes the session; without this second click the sideways picture would
    // show a paused player.
    click(findItem(layer, QStringLiteral("pauseButton")));

    // Swaps the window's sides while the session runs. The player must change to its sideways view
    // and keep the session, since the End button is used from there.
    window->resize(844, 390);
    settle();
    ASSERT_NE(findItem(layer, QStringLiteral("sidewaysView")), nullptr);
    grab(QStringLiteral("training-player-sideways"), QSize(844, 390));

    click(findItem(layer, QStringLiteral("endButton")));
    // Ending a session does not close the flow. The router keeps its training while the result
    // shows, and Done is what clears it.
    EXPECT_TRUE(app->router().hasTraining());  // the result is shown
    EXPECT_NE(findItem(layer, QStringLiteral("doneButton")), nullptr);
    click(findItem(layer, QStringLiteral("doneButton")));
    EXPECT_FALSE(app->router().hasTraining());
}

// The readings swing wider than in the other player test, 10 hPa below zero and 8 above, each held
// for 2 s, so the picture shows the line on both sides.
TEST_F(ScreensTest, ThePlayerShowsTheFollowTheLineDisplay) {
    connectTrainer();
    app->router().setTraining(TrainingStart::make(*ExerciseCatalog::exercise(3100005), std::nullopt));
    settle();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    click(findItem(layer, QStringLiteral("startButton")));
    send(1000, 10);
    send(990, 100);
    send(1008, 100);
    settle();
    ASSERT_NE(findItem(layer, QStringLiteral("uprightView")), nullptr);
    grab(QStringLiteral("training-player-follow-the-line"));

    click(findItem(layer, QStringLiteral("restartButton")));  // early: at once
    // About 4 s of readings have been sent, too few for the restart dialog, so the click leads
    // straight back to zeroing. Tests that want the dialog let 25 s pass first.
    EXPECT_NE(findItem(layer, QStringLiteral("zeroingView")), nullptr);
    // A restarted session needs a new zero, so the ten readings at rest are sent again before the
    // player can show.
    send(1000, 10);
    settle();
    EXPECT_NE(findItem(layer, QStringLiteral("uprightView")), nullptr);
}

// With no trainer there is no zeroing: the session goes to the upright view by the clock, with a
// note in place of the pressure display.
TEST_F(ScreensTest, OnTheTimerAloneThePlayerShowsNoDisplay) {
    QQuickItem* layer = startTimerOnlySession();
    clock.advance(3);
    settle();
    ASSERT_NE(findItem(layer, QStringLiteral("uprightView")), nullptr);
    EXPECT_TRUE(findItem(layer, QStringLiteral("timerOnly"))->isVisible());
    grab(QStringLiteral("training-player-timer-only"));
}

// Escape has to cancel the dialog without reaching the flow behind it, and the session must be
// untouched afterwards.
TEST_F(ScreensTest, TheRestartDialogAsksOverItsOwnBackgroundAndEscapeCancelsIt) {
    QQuickItem* layer = startTimerOnlySession();
    // A restart asks for confirmation once a session has run a while; 25 s is long enough for
    // that, while the few seconds of the follow-the-line test are not.
    clock.advance(25);
    settle();
    // Read before the dialog opens. The clock is not advanced again in this test, so an equal text
    // at the end means that the session was not started over.
    const QString time = text(findItem(layer, QStringLiteral("sessionTime")));
    click(findItem(layer, QStringLiteral("restartButton")));
    // A popup is a QObject but not an item, so it is not in the item tree that findItem walks and
    // has to be looked up among the object children.
    QObject* dialog = layer->findChild<QObject*>(QStringLiteral("restartDialog"));
    ASSERT_NE(dialog, nullptr);
    // A popup's "opened" turns true when its opening transition has finished, so the picture shows
    // the dialog at rest. On the way out "visible" turns false when the closing transition is
    // over.
    EXPECT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
    grab(QStringLiteral("training-player-restart-dialog"));

    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_EQ(text(findItem(layer, QStringLiteral("sessionTime"))), time);  // the session goes on
}

// The dialog's height follows its wrapping text without a binding loop at any text size a user
// may pick (the fixture fails on the warning).
class LargerTextDialogTest : public ScreenFixture, public ::testing::WithParamInterface<int> {
protected:
    // The font is set before the base SetUp, so the window is built with it from the start and not
    // changed to it later.
    void SetUp() override {
        QFont larger = standardFont;
        larger.setPixelSize(GetParam());
        QGuiApplication::setFont(larger);
        ScreenFixture::SetUp();
    }
    // The application font belongs to the whole process. It is put back after the base TearDown,
    // so later tests get the standard size and this test's window does not have to lay itself out
    // once more.
    void TearDown() override {
        ScreenFixture::TearDown();
        QGuiApplication::setFont(standardFont);
    }

    // Initialized when the fixture is constructed, which is before SetUp changes the font, so it
    // holds the font to restore.
    const QFont standardFont = QGuiApplication::font();
};

// Runs once for each text size. Layout warnings appear while the dialog is sized, so it is enough
// to open it and let the transition end.
TEST_P(LargerTextDialogTest, TheRestartDialogOpensWithoutABindingLoop) {
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    click(findItem(layer, QStringLiteral("startButton")));
    clock.advance(25);  // a restart asks once the session has run a while
    settle();
    click(findItem(layer, QStringLiteral("restartButton")));
    QObject* dialog = layer->findChild<QObject*>(QStringLiteral("restartDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
    // The fixture would fail on a warning anyway; checking here puts the failure at the step that
    // caused it.
    EXPECT_THAT(warnings.messages(), IsEmpty());
}

// The end of the range is not included: the sizes are 14, 16 and so on up to 30, nine in all. The
// names read "px14" to "px30", so a failing size can be run by itself.
INSTANTIATE_TEST_SUITE_P(PixelSizes, LargerTextDialogTest, ::testing::Range(14, 32, 2),
                         [](const ::testing::TestParamInfo<int>& size) { return "px" + std::to_string(size.param); });

// A desktop user's keys: Return presses the focused button, Escape closes the flow as its Close
// does, and does nothing while a session runs (it has no Close then).
TEST_F(ScreensTest, ReturnPressesTheFocusedButtonAndEscapeClosesTheFlow) {
    settle();
    QQuickItem* start = findItem(stack(QStringLiteral("today")), QStringLiteral("startTraining"));
    ASSERT_NE(start, nullptr);
    // Focus is given with the reason a Tab key would give, so the button is in the state a
    // keyboard user meets.
    start->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    EXPECT_EQ(app->router().tab(), AppTab::training);

    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    key(Qt::Key_Escape);
    EXPECT_FALSE(app->router().hasTraining());

    // Escape has just closed the first flow, so a second one is opened to test the key during a
    // session.
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    QQuickItem* begin = findItem(layer, QStringLiteral("startButton"));
    ASSERT_NE(begin, nullptr);
    begin->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    // Shows that Return on the focused start button did begin the session. Without this assertion
    // the next Escape might be tried on the setup form, where it closes the flow.
    ASSERT_NE(findItem(layer, QStringLiteral("uprightView")), nullptr);
    key(Qt::Key_Escape);
    EXPECT_TRUE(app->router().hasTraining());
    click(findItem(layer, QStringLiteral("endButton")));
    key(Qt::Key_Escape);  // on the result: as its Close
    EXPECT_FALSE(app->router().hasTraining());
}

TEST_F(ScreensTest, TodayCountsTheHistoryAndShowsTheLatestLungTest) {
    QQuickItem* today = stack(QStringLiteral("today"));
    // Reads the four tiles in order: two counts of days, the number of sessions and the total
    // time. It searches anew at each call, so the values are those of the moment.
    const auto values = [&] {
        std::vector<QString> texts;
        for (QQuickItem* tile : findItems(today, QStringLiteral("statistic_")))
            texts.push_back(text(findItem(tile, QStringLiteral("statisticValue"))));
        return texts;
    };
    settle();
    EXPECT_THAT(values(), ElementsAre("0 days", "0 days", "0", "0m"));
    EXPECT_NE(findItem(today, QStringLiteral("takeLungTest")), nullptr);
    EXPECT_TRUE(findItem(today, QStringLiteral("takeLungTest"))->isVisible());
    grab(QStringLiteral("today-fresh"));

    ModelContext& context = app->history().mainContext();
    const Date now = clock.now();
    // Three sessions that ended up to today, one on each of three days, each one minute before the
    // clock's time of day. They give three days in both day counts and three sessions.
    for (const double ago : {0.0, 86'400.0, 2 * 86'400.0})
        context.insert(std::make_shared<TrainingRecord>(now - ago - 60, 3000004, "CO₂ table", "beginner", 1300,
                                                        std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0,
                                                        DialSetting{}));
    context.insert(std::make_shared<LungTestRecord>(now - 3600, 4.61, 104, 152, 0, 0, 0));
    // A year is taken as 365.24 days, or 31,556,736 s, which makes the user 35 years old by the
    // scripted clock.
    app->profile().setProfile({UserProfile::Sex::male, now - 35 * 31'556'736.0, 182});
    app->profile().setPinnedCategories({"freediving", "running"});
    // The Today tab is built already, so this save also tests that it follows a change of the
    // history while it is shown.
    context.save();
    settle();
    EXPECT_THAT(values(), ElementsAre("3 days", "3 days", "3", "1h 5m"));
    // The invitation stays in the item tree and is hidden, so its visibility is checked and not
    // whether it exists.
    EXPECT_FALSE(findItem(today, QStringLiteral("takeLungTest"))->isVisible());
    EXPECT_EQ(text(findItem(today, QStringLiteral("measured_0"))), "4.61 L");
    EXPECT_NE(findItem(today, QStringLiteral("chip_running")), nullptr);
    grab(QStringLiteral("today-populated"));

    click(findItem(today, QStringLiteral("startTraining")));
    EXPECT_EQ(app->router().tab(), AppTab::training);
    // The button leads to the Training tab for a choice of exercise; it must not open a flow by
    // itself.
    EXPECT_FALSE(app->router().hasTraining());
}

TEST_F(ScreensTest, TheTrainingTabSearchesTheCatalogAndPresentsARow) {
    app->router().setTab(AppTab::training);
    settle();
    QQuickItem* training = stack(QStringLiteral("training"));
    QQuickItem* search = findItem(training, QStringLiteral("searchField"));
    ASSERT_NE(search, nullptr);
    // A text that matches no exercise. The groups must vanish together with their titles, and the
    // message quotes the search as typed.
    search->setProperty("text", QStringLiteral("zzqx"));
    settle();
    EXPECT_TRUE(findItems(training, QStringLiteral("groupTitle")).empty());
    EXPECT_EQ(text(findItem(training, QStringLiteral("noMatch"))), "No built-in exercise matches “zzqx”.");
    grab(QStringLiteral("training-no-match"));

    // Blanks around the word and capitals must not matter: "  TABLE " has to find the CO₂ table,
    // whose row is clicked below.
    search->setProperty("text", QStringLiteral("  TABLE "));
    settle();
    EXPECT_FALSE(findItem(training, QStringLiteral("noMatch"))->isVisible());
    grab(QStringLiteral("training-search"));
    click(findItem(training, QStringLiteral("exercise_3000004")));
    ASSERT_TRUE(app->router().hasTraining());
    EXPECT_EQ(app->router().training()->exercise.id, 3000004);

    // Clears both the search and the flow, so that the last picture shows the whole catalog with
    // nothing on top of it.
    search->setProperty("text", QString());
    app->router().setTraining(std::nullopt);
    settle();
    grab(QStringLiteral("training-catalog"));
}

// Goes through the tab in one run, and the steps build on each other: the pins, a link from
// outside, the program page at several window sizes, a move to another category, and an id that no
// category has.
TEST_F(ScreensTest, TheSportsTabPinsAndACategoryLinkOpensTheProgramPage) {
    app->router().setTab(AppTab::sports);
    settle();
    QQuickItem* sports = stack(QStringLiteral("sports"));
    // The screen on top of the Sports tab's stack.
    const auto page = [&] {
        return findItem(sports, QStringLiteral("navigationStack"))->property("currentItem").value<QQuickItem*>();
    };
    EXPECT_EQ(text(findItem(sports, QStringLiteral("sportsHint"))),
              "Pin the categories you train for. Their sessions for today appear on the Today tab.");
    QQuickItem* golf = findItem(sports, QStringLiteral("category_golf"));
    ASSERT_NE(golf, nullptr);
    // The pin button lies inside the row, which is itself a link. The click must pin golf and go
    // no further, so the depth stays 1.
    click(findItem(golf, QStringLiteral("pinButton")));
    EXPECT_TRUE(app->profile().isPinned("golf"));
    EXPECT_EQ(sports->property("depth").toInt(), 1);  // the pin does not follow the link
    // On a desktop the swipe action is a context menu, here opened by press-and-hold.
    QMetaObject::invokeMethod(findItem(sports, QStringLiteral("category_cycling")), "pressAndHold");
    settle();
    QQuickItem* menuItem = findItem(root, QStringLiteral("pinMenuItem"));
    ASSERT_NE(menuItem, nullptr);
    // Compares the end of the text, so a symbol may stand before it. The case tells the two states
    // apart: "Unpin" does not end with "Pin".
    EXPECT_TRUE(text(menuItem).endsWith("Pin"));
    QMetaObject::invokeMethod(menuItem, "triggered");
    settle();
    // Freediving is pinned from the start of the test. New pins go to the end, so golf and then
    // cycling follow it.
    EXPECT_THAT(app->profile().pinnedCategories(), ElementsAre("freediving", "golf", "cycling"));
    // Takes the cycling pin back, so the pictures that follow show freediving and golf.
    app->profile().togglePin("cycling");
    grab(QStringLiteral("sports"));
    window->resize(1280, 800);
    settle();
    grab(QStringLiteral("sports-desktop"), QSize(1280, 800));
    // Back to the phone size, which grab expects when it is given no other.
    window->resize(390, 844);
    settle();

    // The link goes through the pending link and the router, as one from outside does.
    PendingLink::shared().setLink(VentaroLink::parse("pneumora://category?id=golf"));
    settle();
    EXPECT_EQ(sports->property("depth").toInt(), 2);
    EXPECT_EQ(title(QStringLiteral("sports")), "Golf");
    // The router's category is a request and not a state: once the page is open it must be empty,
    // or the same link could open the page again.
    EXPECT_EQ(app->router().category(), std::nullopt);
    EXPECT_NE(findItem(page(), QStringLiteral("focusSegments")), nullptr);
    EXPECT_TRUE(findItem(page(), QStringLiteral("focusSegments"))->isVisible());
    EXPECT_EQ(text(findItem(sports, QStringLiteral("pinToolbarButton"))).right(5), "Unpin");
    // Choosing the second segment must be stored under the category's own id, so that another
    // category keeps its own focus.
    click(findItem(page(), QStringLiteral("focusSegments_1")));
    EXPECT_EQ(app->profile().focusByCategory().at("golf"), "intermediate");
    grab(QStringLiteral("category-golf"));
    window->resize(360, 740);
    settle();
    grab(QStringLiteral("category-golf-360"), QSize(360, 740));
    window->resize(390, 844);
    settle();
    // The suggestions lie below the fold at the phone size, so the page is scrolled before one of
    // them is started.
    scrollToEnd(findItem(page(), QStringLiteral("categoryScroll")));
    grab(QStringLiteral("category-golf-suggestions"));
    click(findItem(page(), QStringLiteral("startSuggestion_0")));
    EXPECT_TRUE(app->router().hasTraining());
    app->router().setTraining(std::nullopt);

    click(findItem(sports, QStringLiteral("backButton")));
    EXPECT_TRUE(waitUntil([&] { return sports->property("depth").toInt() == 1; }));
    // Asks the router directly this time, without the pending link. Freediving shows its focus as
    // a menu where golf showed segments.
    app->router().open("freediving");
    settle();
    EXPECT_EQ(title(QStringLiteral("sports")), "Freediving");
    EXPECT_TRUE(findItem(page(), QStringLiteral("focusMenu"))->isVisible());
    grab(QStringLiteral("category-freediving"));
    window->resize(1280, 800);
    settle();
    grab(QStringLiteral("category-freediving-desktop"), QSize(1280, 800));
    click(findItem(page(), QStringLiteral("freedivingLink")));
    // The page and the screen behind its link are both titled "Freediving", so the depth of 3 is
    // what proves that the link opened something.
    EXPECT_EQ(sports->property("depth").toInt(), 3);
    EXPECT_EQ(title(QStringLiteral("sports")), "Freediving");

    // An id outside the catalog must still give a page, one that says so and has an empty title.
    // The window is still at the desktop size here, which is why grab is given 1280 by 800.
    app->router().open("chess");
    settle();
    EXPECT_TRUE(findItem(page(), QStringLiteral("unknownCategory"))->isVisible());
    EXPECT_EQ(title(QStringLiteral("sports")), "");
    grab(QStringLiteral("category-unknown"), QSize(1280, 800));
}

TEST_F(ScreensTest, TheLungTestShowsItsIntroductionStepsAndResult) {
    app->router().setTab(AppTab::more);
    settle();
    QQuickItem* more = stack(QStringLiteral("more"));
    click(findItem(more, QStringLiteral("moreRow_LungTestScreen")));
    // Without a trainer the test cannot begin; the hint explains why, and both must change once
    // the trainer streams.
    EXPECT_FALSE(findItem(more, QStringLiteral("beginButton"))->isEnabled());
    EXPECT_TRUE(findItem(more, QStringLiteral("connectHint"))->isVisible());
    EXPECT_EQ(text(findItem(more, QStringLiteral("introRow_2"))), "Breath-in strength: dial F / 1");
    window->resize(360, 740);
    settle();
    grab(QStringLiteral("lung-test-intro-360"), QSize(360, 740));
    window->resize(390, 844);

    connectTrainer();
    settle();
    EXPECT_FALSE(findItem(more, QStringLiteral("connectHint"))->isVisible());
    click(findItem(more, QStringLiteral("beginButton")));
    EXPECT_EQ(text(findItem(more, QStringLiteral("stepHeader"))), "Step 1 of 3: Breath-out strength");
    EXPECT_TRUE(findItem(more, QStringLiteral("setDialView"))->isVisible());
    // The last call tells the current wish: the screen is kept awake from the start of the test
    // and released when it is left, as the end of this test checks.
    EXPECT_TRUE(idleTimer.calls.back());
    grab(QStringLiteral("lung-test-set-dials"));

    // Two full steps. A step takes a preparing breath and a measured one the other way: for
    // breath-out strength 980 hPa comes first and then 1020, and the second step reverses them.
    for (const auto& [preparing, measured] : std::vector<std::pair<double, double>>{{980, 1020}, {1020, 980}}) {
        click(findItem(more, QStringLiteral("startStepButton")));
        // Each step zeroes for itself, so the ten readings at rest come after the step's start and
        // not once for the whole test.
        send(1000, 10);
        send(preparing, 50);
        send(measured, 100);
        // One reading back at rest ends the measured breath, which completes the step.
        send(1000, 1);
    }
    click(findItem(more, QStringLiteral("startStepButton")));
    send(1000, 10);
    send(980, 50);
    // The third step stops in the middle, 60 readings or 1.2 s into the breath, so the running
    // view can be looked at and paused. The 40 readings after the pause bring the breath to the
    // 100 of the other steps.
    send(1020, 60);
    settle();
    EXPECT_TRUE(findItem(more, QStringLiteral("runningView"))->isVisible());
    EXPECT_EQ(text(findItem(more, QStringLiteral("instruction"))),
              "Breathe out with full power until your lungs are empty");
    EXPECT_EQ(text(findItem(more, QStringLiteral("timeLeft"))), "6 s left");
    grab(QStringLiteral("lung-test-running"));
    click(findItem(more, QStringLiteral("pauseButton")));
    EXPECT_TRUE(findItem(more, QStringLiteral("pauseBanner"))->isVisible());
    grab(QStringLiteral("lung-test-paused"));
    click(findItem(more, QStringLiteral("pauseButton")));
    send(1020, 40);
    send(1000, 1);
    settle();

    ASSERT_NE(findItem(more, QStringLiteral("resultView")), nullptr);
    EXPECT_FALSE(findItem(more, QStringLiteral("stepHeader"))->isVisible());
    EXPECT_TRUE(findItem(more, QStringLiteral("saveButton"))->isEnabled());
    grab(QStringLiteral("lung-test-result"));
    window->resize(1280, 800);
    settle();
    grab(QStringLiteral("lung-test-result-1280"), QSize(1280, 800));
    window->resize(390, 844);
    settle();
    click(findItem(more, QStringLiteral("doneButton")));
    EXPECT_NE(findItem(more, QStringLiteral("lungTestIntro")), nullptr);
    EXPECT_FALSE(idleTimer.calls.back());
}

// The screen is opened on a history of three tests, so the introduction has rows to show; the test
// then goes through a complete run and one that is ended early.
TEST_F(ScreensTest, TheTIRETestShowsItsIntroductionRunAndResult) {
    ModelContext& context = app->history().mainContext();
    const Date now = clock.now();
    // The totals are neither rising nor falling with age, so the row checked below, 140 from one
    // day ago, can only come first by its date.
    for (const auto& [total, daysAgo] : std::vector<std::pair<double, double>>{{120, 9}, {150, 5}, {140, 1}}) {
        const std::vector<TIRETest::Breath> breaths{{total, 60, 2}};
        context.insert(std::make_shared<TIRERecord>(now - daysAgo * 86'400, breaths));
    }
    context.save();
    app->router().setTab(AppTab::more);
    settle();
    QQuickItem* more = stack(QStringLiteral("more"));
    QQuickItem* navigation = findItem(more, QStringLiteral("navigationStack"));
    // Pushes the screen onto the stack by a QML expression evaluated in the stack's own context,
    // because the More list has no row for it.
    QQmlExpression push(qmlContext(navigation), navigation,
                        QStringLiteral("push(Qt.resolvedUrl(\"qrc:/qt-project.org/imports/Pneumora/TIRETestScreen.qml\"), "
                                       "{ title: \"TIRE Test\" })"));
    push.evaluate();
    // An expression that fails does not throw, so the error is asked for; its text goes into the
    // failure message.
    ASSERT_FALSE(push.hasError()) << push.error().toString().toStdString();
    settle();
    EXPECT_EQ(title(QStringLiteral("more")), "TIRE Test");
    EXPECT_FALSE(findItem(more, QStringLiteral("startTestButton"))->isEnabled());
    EXPECT_EQ(text(findItem(more, QStringLiteral("tireRowValues"))), "140 cmH₂O·s, peak 60 cmH₂O");
    grab(QStringLiteral("tire-intro"));
    window->resize(360, 740);
    settle();
    // The history lies below the introduction and is off the window at this small size. The view's
    // content item is what scrolls.
    scrollToEnd(qvariant_cast<QQuickItem*>(findItem(more, QStringLiteral("tireIntro"))->property("contentItem")));
    settle();
    grab(QStringLiteral("tire-intro-history-360"), QSize(360, 740));
    window->resize(390, 844);
    settle();

    connectTrainer();
    settle();
    click(findItem(more, QStringLiteral("startTestButton")));
    EXPECT_NE(findItem(more, QStringLiteral("tireZeroingView")), nullptr);
    // The way back is hidden while the test runs, so a run cannot be left by accident; it returns
    // with the result.
    EXPECT_FALSE(findItem(more, QStringLiteral("backButton"))->isVisible());
    send(1000, 10);
    send(970, 50);
    send(1000, 20);
    settle();
    // The rest after the first breath begins at a full minute, and the one after the second at
    // half a minute. The rests are skipped here, so the clock need not run through them.
    EXPECT_EQ(text(findItem(more, QStringLiteral("tireRestLeft"))), "1:00");
    click(findItem(more, QStringLiteral("skipRestButton")));
    send(970, 30);
    settle();
    EXPECT_EQ(text(findItem(more, QStringLiteral("tireStepTitle"))), "Breath 2 of 6");
    grab(QStringLiteral("tire-running"));
    send(1000, 20);
    settle();
    EXPECT_EQ(text(findItem(more, QStringLiteral("tireRestLeft"))), "0:30");
    grab(QStringLiteral("tire-resting"));
    // Breaths three to six. They last 60, 65, 70 and 75 readings, so their results differ from one
    // another and the chart in the picture is not flat.
    for (int breath = 2; breath < 6; ++breath) {
        click(findItem(more, QStringLiteral("skipRestButton")));
        send(970, 50 + 5 * breath);
        send(1000, 20);
    }
    settle();
    ASSERT_NE(findItem(more, QStringLiteral("tireTotal")), nullptr);
    EXPECT_EQ(text(findItem(more, QStringLiteral("tireTotalLabel"))), "Total SMIP");
    EXPECT_TRUE(findItem(more, QStringLiteral("backButton"))->isVisible());
    grab(QStringLiteral("tire-result"));
    window->resize(1280, 800);
    settle();
    grab(QStringLiteral("tire-result-1280"), QSize(1280, 800));
    window->resize(390, 844);
    settle();
    click(findItem(more, QStringLiteral("saveButton")));
    EXPECT_EQ(text(findItem(more, QStringLiteral("saveButton"))), "Saved");
    click(findItem(more, QStringLiteral("doneButton")));
    // Rows count from 0, so a fourth row means that the saved test has joined the three from the
    // start.
    ASSERT_NE(findItem(more, QStringLiteral("tireRow_3")), nullptr);

    click(findItem(more, QStringLiteral("startTestButton")));
    send(1000, 10);
    send(970, 50);
    send(1000, 20);
    // Ends the test after one breath of six. Such a total cannot be compared with a full one, so
    // the label names the number of breaths and saving is off.
    click(findItem(more, QStringLiteral("endTestButton")));
    EXPECT_EQ(text(findItem(more, QStringLiteral("tireTotalLabel"))), "Total SMIP of 1 breaths (test ended early)");
    EXPECT_FALSE(findItem(more, QStringLiteral("saveButton"))->isEnabled());
    EXPECT_TRUE(findItem(more, QStringLiteral("incompleteNote"))->isVisible());
    grab(QStringLiteral("tire-ended-early"));
}

// The app started on a history that holds every kind of record: each tab and each screen of the
// More list shows without a QML warning (the fixture fails on any).
class FilledHistoryScreensTest : public ScreensTest {
protected:
    // Fills the store file first and then starts the app on it, so the screens meet the records at
    // their first load and not through a later save.
    void SetUp() override {
        {
            // This container lives in a block of its own, so it is gone before the app opens the
            // same file.
            ModelContainer store = test::openStore(file);
            HistoryArchive history;
            const Date now = clock.now();
            // Two lung tests, so that there is a latest one to pick: 4.6 from yesterday and not
            // 4.2 from three days ago.
            history.lungTests = {test::lungTestEntry(now - 3 * 86'400.0, 4.2), test::lungTestEntry(now - 86'400.0, 4.6)};
            history.training = {test::trainingEntry(now - 2 * 86'400.0)};
            history.apnea = {test::apneaEntry(now - 86'400.0, 95)};
            history.tire = {test::tireEntry(now - 86'400.0, 300)};
            test::fillStore(store, history);
        }
        // The path is copied into the function, so it does not depend on the fixture's member. It
        // has to be set before the base SetUp, which is where the app starts.
        openHistory = [file = file] { return test::openStore(file); };
        ScreensTest::SetUp();
    }
    test::TemporaryFolder folder;
    // Built from the folder, so it must stay declared after it: members are initialized in the
    // order of their declaration.
    std::filesystem::path file = folder.path() / "history.store";
};

TEST_F(FilledHistoryScreensTest, EveryScreenShowsWithoutAWarning) {
    settle();
    EXPECT_NE(findItem(stack(QStringLiteral("today")), QStringLiteral("measured_0")), nullptr);
    for (const QVariant& entry : RootTabs::tabs()) {
        const QString name = entry.toMap().value(QStringLiteral("name")).toString();
        SCOPED_TRACE(name.toStdString());
        app->router().setTabName(name);
        settle();
        // Checked after each tab, so that a failure names the tab through the trace.
        EXPECT_THAT(warnings.messages(), IsEmpty());
    }
    app->router().setTab(AppTab::more);
    settle();
    QQuickItem* more = stack(QStringLiteral("more"));
    // The row pointers are kept through the loop while screens open and close above the list,
    // which works because the list stays at the bottom of the stack.
    for (QQuickItem* row : findItems(more, QStringLiteral("moreRow_"))) {
        const QString screen = row->objectName();
        SCOPED_TRACE(screen.toStdString());
        click(row);
        EXPECT_EQ(more->property("depth").toInt(), 2);
        EXPECT_THAT(warnings.messages(), IsEmpty());
        click(findItem(more, QStringLiteral("backButton")));
        EXPECT_TRUE(waitUntil([&] { return more->property("depth").toInt() == 1; }));
    }
}

// A save elsewhere (a session, an import, a sync) while the Today tab shows the latest lung test:
// the grid takes the new test without reading the table it replaces.
TEST_F(FilledHistoryScreensTest, TodaysLatestLungTestFollowsASaveWithoutAWarning) {
    settle();
    QQuickItem* today = stack(QStringLiteral("today"));
    EXPECT_EQ(text(findItem(today, QStringLiteral("measured_0"))), "4.60 L");
    ModelContext& context = app->history().mainContext();
    // Dated one minute ago and so later than yesterday's 4.60 L, which it must replace in the
    // first box.
    context.insert(std::make_shared<LungTestRecord>(clock.now() - 60, 4.8, 104, 152, 0, 0, 0));
    context.save();
    settle();
    EXPECT_EQ(text(findItem(today, QStringLiteral("measured_0"))), "4.80 L");
    EXPECT_THAT(warnings.messages(), IsEmpty());
}

// At a large font, past the standard size but short of the accessibility size, each dialog shows
// whole and without a QML warning (the fixture fails on any) while the window's width and height
// change under it.
class LargeTextDialogsTest : public FilledHistoryScreensTest {
protected:
    // The same order as for the other font test: the font before the window is built, and the
    // standard font back after the window is gone.
    void SetUp() override {
        QFont large = standardFont;
        large.setPixelSize(18);
        QGuiApplication::setFont(large);
        FilledHistoryScreensTest::SetUp();
    }
    void TearDown() override {
        FilledHistoryScreensTest::TearDown();
        QGuiApplication::setFont(standardFont);
    }

    const QFont standardFont = QGuiApplication::font();
};

TEST_F(LargeTextDialogsTest, EachDialogFitsEveryWindowWithoutAWarning) {
    CustomExerciseDraft draft;
    draft.name = "Evening box breathing";  // a title that wraps on a phone
    app->history().mainContext().insert(std::make_shared<CustomExerciseRecord>(draft.build(9'000'000), clock.now() - 600));
    app->history().mainContext().save();
    // A name for the trace and the steps that bring the app to the open dialog. The function
    // returns the dialog, or null when it was not found.
    struct Dialog {
        const char* name;
        std::function<QObject*()> open;
    };
    const Dialog dialogs[] = {
        {"the restart dialog",
         [this] {
             app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
             settle();
             QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
             click(findItem(layer, QStringLiteral("startButton")));
             clock.advance(25);
             click(findItem(layer, QStringLiteral("restartButton")));
             return layer->findChild<QObject*>(QStringLiteral("restartDialog"));
         }},
        {"the share sheet",
         [this] {
             app->router().setTab(AppTab::history);
             settle();
             QMetaObject::invokeMethod(findItem(root, QStringLiteral("historyScreen"))->property("sessions").value<QObject*>(),
                                       "shareAllSessions");
             // Looked up from the window, not from the tab's stack, unlike the dialogs that belong
             // to one screen.
             return window->findChild<QObject*>(QStringLiteral("shareSheet"));
         }},
        {"a session's delete dialog",
         [this] {
             app->router().setTab(AppTab::history);
             settle();
             click(findItem(root, QStringLiteral("sessionRow_0")));
             click(findItem(root, QStringLiteral("moreMenuButton")));
             // The menu item is triggered directly, which stands for a choice from the menu opened
             // one line above. It asks for confirmation and deletes nothing yet.
             QMetaObject::invokeMethod(findItem(root, QStringLiteral("deleteSessionItem")), "triggered");
             settle();
             return stack(QStringLiteral("history"))->findChild<QObject*>(QStringLiteral("deleteDialog"));
         }},
        {"an own exercise's delete dialog",
         [this] {
             app->router().setTab(AppTab::training);
             settle();
             QQuickItem* training = stack(QStringLiteral("training"));
             // Asks for the deletion through the model, for its first row, which needs the
             // exercise stored at the top of this test.
             QMetaObject::invokeMethod(training->findChild<QObject*>(QStringLiteral("yourExercises")), "askDelete",
                                       Q_ARG(int, 0));
             return findItem(training, QStringLiteral("yourExercisesSection"))->property("deleteConfirmation").value<QObject*>();
         }},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        QObject* shown = dialog.open();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(waitUntil([&] { return shown->property("opened").toBool(); }));
        // Small, wide, and small again, so that the text wraps, unwraps and wraps while the dialog
        // is open. The last size is the usual phone size, which the next dialog then starts from.
        for (const QSize size : {QSize(360, 440), QSize(1280, 800), QSize(360, 640), QSize(390, 844)}) {
            SCOPED_TRACE(size.width());
            window->resize(size);
            settle();
            const QStringList problems = layoutProblems(*window);
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        }
        EXPECT_THAT(warnings.messages(), IsEmpty());
        // Closes without confirming, so the records stay for the dialogs that follow. The wait
        // keeps the next one from opening while this one is still leaving.
        QMetaObject::invokeMethod(shown, "close");
        EXPECT_TRUE(waitUntil([&] { return !shown->property("visible").toBool(); }));
        // Clears the flow left by the restart dialog; for the other dialogs there is nothing to
        // clear.
        app->router().setTraining(std::nullopt);
        settle();
    }
}

// The main road on a store file: a Training tab row, the setup form, zeroing and the player with a
// breathing trainer and a worn oximeter, the result saved, read back from the file, and counted on
// the Today tab.
class EndToEndTest : public ScreensTest {
protected:
    // The store file starts without records, so whatever a test reads from it later was written by
    // the app in that test.
    void SetUp() override {
        openHistory = [file = file] { return test::openStore(file); };
        ScreensTest::SetUp();
    }
    test::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "history.store";
};

// Both devices are connected before the session starts, so the record can be checked for breaths
// and trace as well as for heart rate and oxygen.
TEST_F(EndToEndTest, ATrainingFromTheTrainingTabIsSavedAndCountedOnToday) {
    connectTrainer();
    connectOximeter();
    app->router().setTab(AppTab::training);
    settle();
    findItem(stack(QStringLiteral("training")), QStringLiteral("searchField"))->setProperty("text", "table");
    settle();
    click(findItem(stack(QStringLiteral("training")), QStringLiteral("exercise_3000004")));
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    ASSERT_TRUE(app->router().hasTraining());
    grab(QStringLiteral("e2e-setup"));
    click(findItem(layer, QStringLiteral("startButton")));
    ASSERT_NE(findItem(layer, QStringLiteral("zeroingView")), nullptr);

    send(1000, 10);
    // Two seconds in and two seconds out make a breath of 4 s, ten breaths in the 40 s. The pulse
    // goes from 60 to 64 and starts again, so the heart rate is not one flat value.
    for (int second = 0; second < 40; ++second) breathe(second % 4 < 2 ? 995 : 1005, std::uint8_t(60 + second % 5));
    settle();
    ASSERT_NE(findItem(layer, QStringLiteral("uprightView")), nullptr);
    grab(QStringLiteral("e2e-player"));

    click(findItem(layer, QStringLiteral("endButton")));
    ASSERT_NE(findItem(layer, QStringLiteral("saveButton")), nullptr);
    // The result is saved as soon as the session ends, without a click, so the button already
    // offers to undo it.
    EXPECT_EQ(text(findItem(layer, QStringLiteral("saveButton"))), "Undo save");
    grab(QStringLiteral("e2e-result"));

    // Another connection to the file reads what the app committed.
    ModelContainer reader = test::openStore(file, true);
    const auto records = reader.mainContext().fetch<TrainingRecord>();
    ASSERT_EQ(records.size(), 1u);
    const TrainingRecord& record = *records[0];
    EXPECT_EQ(record.exerciseID(), 3000004);
    EXPECT_GT(record.breathCount(), 0);
    // Asserted before the next line reads through the optional.
    ASSERT_TRUE(record.breaths());
    EXPECT_FALSE(record.breaths()->empty());
    ASSERT_TRUE(record.sessionTrace());
    EXPECT_FALSE(record.sessionTrace()->points.empty());
    ASSERT_TRUE(record.heartRate());
    EXPECT_FALSE(record.heartRate()->isEmpty());
    EXPECT_TRUE(record.oxygen());
    EXPECT_TRUE(record.phases());

    click(findItem(layer, QStringLiteral("doneButton")));
    EXPECT_FALSE(app->router().hasTraining());
    app->router().setTab(AppTab::today);
    settle();
    const auto tiles = findItems(stack(QStringLiteral("today")), QStringLiteral("statistic_"));
    ASSERT_EQ(tiles.size(), 4u);
    // The third tile counts the sessions, as in the Today test above.
    EXPECT_EQ(text(findItem(tiles[2], QStringLiteral("statisticValue"))), "1");
    grab(QStringLiteral("e2e-today"));
}

// A result is saved once, whatever happens to its flow afterwards: two sessions in a row, the
// result of each shown and closed, and flows opened and closed in between and after, leave exactly
// two records.
TEST_F(EndToEndTest, EachFinishedSessionIsSavedOnceWhateverFlowsFollow) {
    connectTrainer();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    // Opens three flows and closes each before it starts: two through the router and one from a
    // Training tab row. An assertion inside a lambda leaves just the lambda, so the test itself
    // goes on after such a failure.
    const auto openAndCloseFlows = [&] {
        for (const Exercise& exercise : {ExerciseCatalog::co2Table(), ExerciseCatalog::recoveryBreathing()}) {
            app->router().setTraining(TrainingStart::make(exercise, std::nullopt));
            settle();
            click(findItem(layer, QStringLiteral("closeTrainingButton")));
            ASSERT_FALSE(app->router().hasTraining());
        }
        app->router().setTab(AppTab::training);
        settle();
        findItem(stack(QStringLiteral("training")), QStringLiteral("searchField"))->setProperty("text", "table");
        settle();
        click(findItem(stack(QStringLiteral("training")), QStringLiteral("exercise_3000004")));
        ASSERT_TRUE(app->router().hasTraining());
        click(findItem(layer, QStringLiteral("closeTrainingButton")));
        ASSERT_FALSE(app->router().hasTraining());
    };
    // One short session: a zero, then six blocks of 50 readings, one second each, in, out and in
    // again for two seconds apiece.
    const auto runSession = [&] {
        app->router().setTraining(TrainingStart::make(ExerciseCatalog::co2Table(), std::nullopt));
        settle();
        click(findItem(layer, QStringLiteral("startButton")));
        send(1000, 10);
        for (int second = 0; second < 6; ++second) send(second % 4 < 2 ? 995 : 1005, 50);
        settle();
        click(findItem(layer, QStringLiteral("endButton")));
        ASSERT_NE(findItem(layer, QStringLiteral("saveButton")), nullptr);
        EXPECT_EQ(text(findItem(layer, QStringLiteral("saveButton"))), "Undo save");
        click(findItem(layer, QStringLiteral("doneButton")));
        ASSERT_FALSE(app->router().hasTraining());
    };

    runSession();
    openAndCloseFlows();
    runSession();
    openAndCloseFlows();
    openAndCloseFlows();

    ModelContainer reader = test::openStore(file, true);
    // Two sessions were run and nine flows closed unstarted, so another count would mean a lost
    // result, a result saved twice, or a record from a flow that did not run.
    EXPECT_EQ(reader.mainContext().fetch<TrainingRecord>().size(), 2u);
}

// The lung test from the Today tab: three scripted steps, the result saved, and the Today tab's
// latest lung test box showing it.
TEST_F(EndToEndTest, ALungTestFromTodayIsSavedAndShownOnToday) {
    connectTrainer();
    settle();
    QQuickItem* today = stack(QStringLiteral("today"));
    click(findItem(today, QStringLiteral("takeLungTest")));
    ASSERT_EQ(today->property("depth").toInt(), 2);
    EXPECT_EQ(title(QStringLiteral("today")), "Lung Test");
    click(findItem(today, QStringLiteral("beginButton")));
    ASSERT_NE(findItem(today, QStringLiteral("lungTestRunner")), nullptr);
    // The measured breath goes out, in and out again, and each is prepared by a breath the other
    // way.
    for (const auto& [preparing, measured] :
         std::vector<std::pair<double, double>>{{980, 1020}, {1020, 980}, {980, 1020}}) {
        // Back at the dials before each step, which also shows that the step before was accepted.
        ASSERT_TRUE(findItem(today, QStringLiteral("setDialView"))->isVisible());
        click(findItem(today, QStringLiteral("startStepButton")));
        send(1000, 10);
        send(preparing, 50);
        send(measured, 100);
        send(1000, 1);
        settle();
    }
    ASSERT_NE(findItem(today, QStringLiteral("saveButton")), nullptr);
    click(findItem(today, QStringLiteral("saveButton")));
    EXPECT_EQ(text(findItem(today, QStringLiteral("saveButton"))), "Saved");

    ModelContainer reader = test::openStore(file, true);
    const auto records = reader.mainContext().fetch<LungTestRecord>();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_GT(records[0]->vitalCapacity(), 0);

    click(findItem(today, QStringLiteral("backButton")));
    EXPECT_TRUE(waitUntil([&] { return today->property("depth").toInt() == 1; }));
    settle();
    EXPECT_FALSE(findItem(today, QStringLiteral("takeLungTest"))->isVisible());
    ASSERT_NE(findItem(today, QStringLiteral("measured_0")), nullptr);
    EXPECT_EQ(text(findItem(today, QStringLiteral("measured_0"))),
              QString::fromStdString(numberFormat::fixed(records[0]->vitalCapacity(), 2)) + " L");
    // Lets the waiting Live Activity calls finish one after another until none is left; before
    // that the list could still hold an activity whose end is under way.
    while (activities.releaseNext()) {
    }
    EXPECT_TRUE(activities.activities().empty());  // leaving ended the Live Activity
    grab(QStringLiteral("e2e-lung-test-today"));
}

TEST(MoreMenu, TwoGroupsOfThreeAndTwoRowsWithTheirSymbols) {
    const QVariantList sections = MoreMenu::sections();
    ASSERT_EQ(sections.size(), 2);
    std::vector<std::vector<QString>> titles;
    for (const QVariant& section : sections) {
        titles.emplace_back();
        // Keeps the rows grouped by section, so a row that moved to the other group fails the test
        // even if the order of the titles stays the same.
        for (const QVariant& row : section.toList()) titles.back().push_back(row.toMap().value("title").toString());
    }
    EXPECT_THAT(titles, ElementsAre(ElementsAre("Lung Test", "Games & Tests", "Freediving"),
                                    ElementsAre("Device", "Profile")));
    EXPECT_EQ(sections[1].toList()[0].toMap().value("icon").toString(),
              SymbolFont::glyph("dot.radiowaves.left.and.right"));
}

// The order matters beyond looks: the bar's index and the router's tab index are positions in this
// list.
TEST(RootTabs, TheFiveTabsInBarOrderWithTheirSymbols) {
    std::vector<QString> titles;
    for (const QVariant& tab : RootTabs::tabs()) titles.push_back(tab.toMap().value("title").toString());
    EXPECT_THAT(titles, ElementsAre("Today", "Training", "Sports", "History", "More"));
    EXPECT_EQ(RootTabs::tabs()[0].toMap().value("icon").toString(), SymbolFont::glyph("sun.max"));
}

}  // namespace
}  // namespace ventaro
