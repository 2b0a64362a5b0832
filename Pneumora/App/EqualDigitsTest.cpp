// Numbers that change in place or stand in columns keep one width when the user's font has digits
// of different widths: the Device readout, the lung test's time left and live value, the TIRE
// test's values, the apnea clocks, the freediving hub's best, tables and stored tests, the History
// rows' summaries, the ship game's level and score and the Pressure bar display's reading, each in
// the app's window. Any QML warning
// fails.

#include <algorithm>
#include <optional>

#include <QQmlContext>
#include <QQmlExpression>

#include <gtest/gtest.h>

#include "Pneumora/App/DigitsTestSupport.h"
#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/History/HistoryTestSupport.h"
#include "Pneumora/Training/TrainingStart.h"
#include "VentaroBluetooth/ScriptedTrainer.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/LungTestRecord.h"

namespace ventaro {
namespace {

using namespace fixtures;

// The numbers' font is chosen once, when the first screen showing numbers is made, so the font has
// to be in place before the base class sets up the app. Teardown runs the other way round.
class EqualDigitsTest : public ScreenFixture {
protected:
    void SetUp() override {
        font.emplace(QStringLiteral(VENTARO_TEST_DATA "/ProportionalDigits.ttf"));
        // With a font of equal digits the width checks would pass without proving anything, so
        // setup stops here.
        ASSERT_TRUE(font->isInUse());
        ScreenFixture::SetUp();
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        font.reset();
    }

    QQuickItem* more() { return stack(QStringLiteral("more")); }
    QQuickItem* item(const char* name) { return findItem(more(), QString::fromLatin1(name)); }
    // The argument completes the row's object name: "DeviceScreen" clicks moreRow_DeviceScreen.
    // The tab has to settle first so that the row is there to be clicked.
    void open(const char* screen) {
        app->router().setTab(AppTab::more);
        settle();
        click(findItem(more(), QStringLiteral("moreRow_") + QString::fromLatin1(screen)));
    }

    // Optional, so that SetUp and TearDown decide when the app's font changes and when the
    // previous one returns.
    std::optional<ProportionalDigitsFont> font;
};

TEST_F(EqualDigitsTest, TheDeviceReadout) {
    connectTrainer();
    open("DeviceScreen");
    send(1003, 20);
    settle();
    // The unit shows that a reading has arrived; hasEqualDigits looks only at the font and would
    // accept a text without any number.
    ASSERT_TRUE(text(item("pressureReadout")).endsWith(QStringLiteral(" hPa")));
    EXPECT_TRUE(hasEqualDigits(item("pressureReadout")));
}

TEST_F(EqualDigitsTest, TheLungTestsTimeLeftAndLiveValue) {
    open("LungTestScreen");
    connectTrainer();
    settle();
    click(item("beginButton"));
    click(item("startStepButton"));
    // After 1000 hPa the pressure goes 20 below and then 20 above, so the running step has a live
    // value to show.
    send(1000, 10);
    send(980, 50);
    send(1020, 60);
    settle();
    ASSERT_TRUE(visible(item("runningView")));
    for (const char* name : {"timeLeft", "liveValue"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(hasEqualDigits(item(name)));
    }
}

TEST_F(EqualDigitsTest, TheTIRETestsValuesWhileRunningAndInItsResult) {
    open("GamesAndTestsScreen");
    QQuickItem* navigation = item("navigationStack");
    // Pushes the screen by its URL, evaluated in the navigation stack's own context. A failing
    // push raises no C++ error, so the expression is asked for one before the test goes on.
    QQmlExpression push(qmlContext(navigation), navigation,
                        QStringLiteral("push(Qt.resolvedUrl(\"qrc:/qt-project.org/imports/Pneumora/TIRETestScreen.qml\"), "
                                       "{ title: \"TIRE Test\" })"));
    push.evaluate();
    ASSERT_FALSE(push.hasError()) << push.error().toString().toStdString();
    connectTrainer();
    settle();
    click(item("startTestButton"));
    send(1000, 10);
    send(970, 50);
    settle();
    EXPECT_TRUE(hasEqualDigits(item("tireLiveValues")));
    send(1000, 20);
    settle();
    EXPECT_TRUE(hasEqualDigits(item("tireRestLeft")));
    // The breath above was the first, so these five make six. Each rest is skipped, and the second
    // argument grows from 55 to 75, so the breaths differ. The result, recognised by tireTotal,
    // must be there after the sixth.
    for (int breath = 1; breath < 6; ++breath) {
        click(item("skipRestButton"));
        send(970, 50 + 5 * breath);
        send(1000, 20);
    }
    settle();
    ASSERT_NE(item("tireTotal"), nullptr);
    for (const char* name : {"tireSummaryValue_0", "breathCell_0_number", "breathCell_0_smip"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(hasEqualDigits(item(name)));
    }
}

TEST_F(EqualDigitsTest, TheFreedivingHubsBestTablesAndStoredTests) {
    ModelContext& context = app->history().mainContext();
    // 187 seconds are 3 × 60 + 7, hence the 3:07 expected as personal best. The record also
    // carries a first contraction and a pulse, because the row's contraction and low must be
    // visible to be checked.
    auto record = std::make_shared<ApneaRecord>(clock.now() - 86'400, 187, 120);
    record->setFirstContraction(71);
    VitalTrace pulse;
    // One value every 2 seconds: a steady 72 at negative times, then a fall from 70 at 0 to 50 at
    // 200, which gives the trace a clear lowest point.
    for (double t = -60; t <= 200; t += 2) pulse.append(t < 0 ? 72 : 70 - t / 10, t);
    record->setHeartRate(pulse);
    context.insert(record);
    context.save();
    open("FreedivingScreen");
    settle();
    ASSERT_EQ(text(item("personalBest")), "3:07");
    for (const char* name : {"personalBest", "tableSummary", "rowDuration", "rowContraction", "rowLow"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(visible(item(name)));
        EXPECT_TRUE(hasEqualDigits(item(name)));
    }
}

TEST_F(EqualDigitsTest, TheApneaTestsCountdownAndHoldClocks) {
    connectOximeter();
    open("FreedivingScreen");
    // The apnea test's items are searched from the window's root, not below the More stack as
    // item() does.
    click(findItem(root, QStringLiteral("startApneaTest")));
    ASSERT_TRUE(waitUntil([&] { return findItem(root, QStringLiteral("apneaStartButton")) != nullptr; }));
    click(findItem(root, QStringLiteral("apneaStartButton")));
    // Time moves only by hand here: advance() shifts the clock and runPosted() runs what is
    // waiting on it. Both are needed before the screen can show the new second.
    clock.advance(1);
    clock.runPosted();
    settle();
    ASSERT_TRUE(visible(findItem(root, QStringLiteral("countdownClock"))));
    EXPECT_TRUE(hasEqualDigits(findItem(root, QStringLiteral("countdownClock"))));
    click(findItem(root, QStringLiteral("skipButton")));
    // Single seconds, each with its posted work run, instead of one jump of five. The hold clock
    // must be visible by the end of them.
    for (int second = 0; second < 5; ++second) {
        clock.advance(1);
        clock.runPosted();
    }
    settle();
    ASSERT_TRUE(visible(findItem(root, QStringLiteral("holdClock"))));
    EXPECT_TRUE(hasEqualDigits(findItem(root, QStringLiteral("holdClock"))));
    key(Qt::Key_Space);
}

TEST_F(EqualDigitsTest, TheHistoryRowsSummaries) {
    ModelContext& context = app->history().mainContext();
    // One record of each kind, an hour and two hours old, so that both sorts of summary appear.
    // They are saved before the tab is opened.
    context.insert(std::make_shared<LungTestRecord>(clock.now() - 3600, 4.61, 104, 152, 0, 0, 0));
    context.insert(detailedSession(clock.now() - 7200));
    context.save();
    app->router().setTab(AppTab::history);
    settle();
    QQuickItem* history = stack(QStringLiteral("history"));
    for (const char* name : {"lungTestSummary", "sessionSummary"}) {
        SCOPED_TRACE(name);
        QQuickItem* summary = findItem(history, QString::fromLatin1(name));
        ASSERT_TRUE(visible(summary));
        // An empty summary would pass the font check below, so it is ruled out first.
        ASSERT_FALSE(text(summary).isEmpty());
        EXPECT_TRUE(hasEqualDigits(summary));
    }
}

TEST_F(EqualDigitsTest, TheShipGamesLevelAndScore) {
    connectTrainer();
    open("GamesAndTestsScreen");
    click(item("gamesRow_vexoGame"));
    click(item("startGameButton"));
    send(1000, 10);
    send(990, 60);
    settle();
    // Looks the cover's content up afresh at each use, so that no pointer is kept across the
    // clicks and the change from the running game to its final score.
    const auto cover = [this] { return findItem(root, QStringLiteral("gameCover"))->property("item").value<QQuickItem*>(); };
    ASSERT_NE(cover(), nullptr);
    ASSERT_NE(findItem(cover(), QStringLiteral("shipRunning")), nullptr);
    for (const char* name : {"shipLevel", "shipScore"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(hasEqualDigits(findItem(cover(), QString::fromLatin1(name))));
    }
    click(findItem(cover(), QStringLiteral("endGameButton")));
    EXPECT_TRUE(hasEqualDigits(findItem(cover(), QStringLiteral("shipFinalScore"))));
    click(findItem(cover(), QStringLiteral("gameDoneButton")));
}

// The reading keeps one width from "12 cmH₂O" to "6 cmH₂O": the display beside it stands still.
TEST_F(EqualDigitsTest, ThePressureBarDisplaysReadingStandsStill) {
    connectTrainer();
    const auto& all = ExerciseCatalog::all();
    // Takes the first exercise with a bar display instead of a fixed id, so the test holds when
    // the catalog's entries change.
    const auto exercise = std::find_if(all.begin(), all.end(), [](const Exercise& e) { return e.display == Exercise::Display::bar; });
    ASSERT_NE(exercise, all.end());
    app->router().setTraining(TrainingStart::make(*exercise, std::nullopt));
    settle();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    click(findItem(layer, QStringLiteral("startButton")));
    send(1000, 10);
    std::optional<QRectF> first;  // where the display stands and how wide the reading is
    // Against the 1000 hPa sent first these are 11.8, 5.9 and 0 hPa. One cmH₂O is about 0.98 hPa,
    // so they read as about 12, 6 and 0: two digits, then one.
    for (const double hPa : {1011.8, 1005.9, 1000.0}) {
        send(hPa, 5);
        settle();
        QQuickItem* reading = findItem(layer, QStringLiteral("barPressure"));
        ASSERT_NE(reading, nullptr);
        SCOPED_TRACE(text(reading).toStdString());
        EXPECT_TRUE(hasEqualDigits(reading));
        QQuickItem* display = findItem(layer, QStringLiteral("pressureBarDisplay"));
        ASSERT_NE(display, nullptr);
        // Joins the display's position in the window with the reading's width. The height is a
        // fixed 1, so it never decides the comparison.
        const QRectF place(display->mapToScene(QPointF(0, 0)), QSizeF(reading->width(), 1));
        // The first round only sets the measure; the two shorter readings are then held against
        // it.
        if (!first) first = place;
        EXPECT_EQ(place, *first);
    }
}

}  // namespace
}  // namespace ventaro
