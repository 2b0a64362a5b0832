// Renders every screen the app reaches (each tab, each row of the More list, the training flow
// from its setup form to the result and its player with every live display, running and paused,
// the builder, the program pages, the games' setup screens) at phone and desktop sizes, with the
// standard font and large ones, and where the desktop scales its text 1.5 times; fails when a text
// or control does not fit the window, is cut by its parent, is elided or clipped, or when two texts
// draw over each other, when a live display gets less than the height it draws in or draws past
// its area, and when a control that must stay in view (the player's clock, sound toggles and
// controls, a game's Start) lies outside the window, under a bar or in a part that scrolls. The
// pictures go to layout/ in the working folder for review.

#include <algorithm>
#include <functional>
#include <initializer_list>

#include <QFont>
#include <QGuiApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/RootTabs.h"
#include "Pneumora/App/ScreenTestSupport.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/RawEnum.h"
#include "VentaroStorage/LungTestRecord.h"

namespace ventaro {
namespace {

using namespace fixtures;

// Well past the large-text threshold, and more than 1.5 times the desktop's standard text.
constexpr int largeText = 22;

struct WindowLayout {
    QSize size;  // in the window's logical pixels
    int textSize = 0;  // the app's text in pixels; 0: the desktop's standard
    // Where the desktop scales its text 1.5 times (QT_FONT_DPI=144): a whole process's setting,
    // which ctest gives the tests that ask for it.
    double devicePixelRatio = 1;
};

std::string layoutName(const ::testing::TestParamInfo<WindowLayout>& info) {
    return std::to_string(info.param.size.width()) + "x" + std::to_string(info.param.size.height()) +
           (info.param.textSize == 0 ? std::string("_standard") : "_text" + std::to_string(info.param.textSize)) +
           (info.param.devicePixelRatio == 1 ? "" : "_scaled");
}

void PrintTo(const WindowLayout& layout, std::ostream* out) {
    *out << layoutName({layout, 0});
}

class LayoutTest : public ScreenFixture, public ::testing::WithParamInterface<WindowLayout> {
protected:
    void SetUp() override {
        if (GetParam().textSize > 0) {
            QFont large = standardFont;
            large.setPixelSize(GetParam().textSize);
            QGuiApplication::setFont(large);
        }
        ScreenFixture::SetUp();
        if (window->devicePixelRatio() != GetParam().devicePixelRatio)
            GTEST_SKIP() << "runs with the desktop's text scaled " << GetParam().devicePixelRatio << " times";
        window->resize(GetParam().size);
        settle();
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        QGuiApplication::setFont(standardFont);
    }

    // Checks what the window shows now and keeps its picture.
    void check(const QString& screen) {
        settle();
        // A list places its rows again once their own layouts have their heights, a few frames
        // later on a busy machine: what still does not fit after that is a fault.
        QStringList problems;
        waitUntil([&] {
            problems = layoutProblems(*window) + overlappingTexts(*window);
            return problems.isEmpty();
        }, 2000);
        const QString name = QString::fromStdString(layoutName({GetParam(), 0})) + QStringLiteral("-") + screen;
        EXPECT_FALSE(savePicture(*window, QStringLiteral("layout"), name).isNull());
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
    // Every item under the root whose name starts with one of the names (each names at least one)
    // shows whole in the window, where nothing clips it and no bar of its layer lies over it.
    void checkInView(QQuickItem* under, std::initializer_list<const char*> names) {
        QStringList problems;
        for (const char* name : names) {
            const auto items = findItems(under, QString::fromLatin1(name));
            if (items.empty()) problems << QStringLiteral("no %1").arg(QLatin1String(name));
            for (QQuickItem* item : items) problems << outOfView(item);
        }
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
    QStringList outOfView(QQuickItem* item) {
        if (!isShown(item)) return {describe(item) + QStringLiteral(" does not show")};
        QStringList problems;
        const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).adjusted(1, 1, -1, -1);
        if (!QRectF(0, 0, window->width(), window->height()).contains(place))
            problems << describe(item) + QStringLiteral(" lies outside the window");
        for (QQuickItem* parent = item->parentItem(); parent != nullptr; parent = parent->parentItem())
            if (parent->clip() && !parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height())).contains(place))
                problems << describe(item) + QStringLiteral(" is cut by ") + describe(parent);
        for (QQuickItem* bar : bars(layerOf(item)))
            if (bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height())).intersects(place))
                problems << describe(item) + QStringLiteral(" lies under ") + describe(bar);
        return problems;
    }
    // The popup the item is drawn in, or the window's content for the page.
    QQuickItem* layerOf(QQuickItem* item) {
        for (QQuickItem* up = item; up != nullptr; up = up->parentItem())
            if (up->inherits("QQuickPopupItem")) return up;
        return window->contentItem();
    }
    // The tool bars and the tab bar shown in the layer, outside the popups opened over it.
    std::vector<QQuickItem*> bars(QQuickItem* layer) {
        std::vector<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!isShown(item) || (item != layer && item->inherits("QQuickPopupItem"))) return;
            if (item->inherits("QQuickToolBar") || item->objectName() == QStringLiteral("tabBar")) found.push_back(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(layer);
        return found;
    }
    void checkPlayerInView() {
        QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
        checkInView(layer, {"sessionTime", "soundToggle_", "pauseButton", "restartButton", "endButton"});
        checkInView(layer, {visible(findItem(layer, QStringLiteral("timerOnly"))) ? "timerOnly" : "patternScore"});
    }

    // Checks a scrolling screen at its top and at its end.
    void checkScrolled(const QString& screen, const QString& scroll) {
        check(screen);
        if (QQuickItem* flickable = findItem(root, scroll)) {
            scrollToEnd(flickable);
            check(screen + QStringLiteral("-end"));
        }
    }

    const QFont standardFont = QGuiApplication::font();
};

TEST_P(LayoutTest, EveryTabAndEveryScreenOfTheMoreListFit) {
    for (const QVariant& entry : RootTabs::tabs()) {
        const QString tab = entry.toMap().value(QStringLiteral("name")).toString();
        app->router().setTabName(tab);
        check(QStringLiteral("tab-") + tab);
    }
    app->router().setTabName(QStringLiteral("more"));
    settle();
    QQuickItem* more = stack(QStringLiteral("more"));
    for (QQuickItem* row : findItems(more, QStringLiteral("moreRow_"))) {
        click(row);
        check(QStringLiteral("more-") + row->objectName().mid(8));
        click(findItem(more, QStringLiteral("backButton")));
        waitUntil([&] { return more->property("depth").toInt() == 1; });
    }
}

TEST_P(LayoutTest, TodayWithALungTestFits) {
    ModelContext& context = app->history().mainContext();
    context.insert(std::make_shared<LungTestRecord>(clock.now() - 3600, 4.61, 104, 152, 0, 0, 0));
    context.save();
    checkScrolled(QStringLiteral("today-lung-test"), QStringLiteral("todayScroll"));
}

TEST_P(LayoutTest, TheTrainingFlowFitsFromSetupToResult) {
    connectTrainer();
    connectOximeter();
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::co2Table(), std::nullopt));
    settle();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    checkScrolled(QStringLiteral("setup"), QStringLiteral("setupScroll"));
    click(findItem(layer, QStringLiteral("startButton")));
    check(QStringLiteral("player-zeroing"));
    send(1000, 10);
    for (int second = 0; second < 8; ++second) breathe(second % 4 < 2 ? 995 : 1005, std::uint8_t(60 + second));
    check(QStringLiteral("player-running"));
    checkPlayerInView();
    click(findItem(layer, QStringLiteral("pauseButton")));
    check(QStringLiteral("player-paused"));
    checkPlayerInView();
    click(findItem(layer, QStringLiteral("pauseButton")));
    click(findItem(layer, QStringLiteral("endButton")));
    checkScrolled(QStringLiteral("result"), QStringLiteral("resultScroll"));
}

// The player of a session on the trainer, for each live display.
class PlayerLayoutTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        if (IsSkipped()) return;
        layer = findItem(root, QStringLiteral("trainingLayer"));
    }

    // Starts a session of the first exercise with the display and lets it run a moment.
    void start(Exercise::Display display) {
        const auto& all = ExerciseCatalog::all();
        const auto exercise = std::find_if(all.begin(), all.end(), [&](const Exercise& e) { return e.display == display; });
        ASSERT_NE(exercise, all.end());
        app->router().setTraining(TrainingStart::make(*exercise, std::nullopt));
        settle();
        click(findItem(layer, QStringLiteral("startButton")));
        send(1000, 10);
        for (int second = 0; second < 4; ++second) send(second % 2 ? 1012 : 990, 50);
    }
    std::vector<QQuickItem*> scrollAreas() {
        std::vector<QQuickItem*> found;
        for (const char* scroll : {"uprightScroll", "sidewaysScroll", "sidewaysInfo"})
            if (QQuickItem* flickable = findItem(layer, QString::fromLatin1(scroll))) found.push_back(flickable);
        return found;
    }
    // Checks the player at the top of its scrolling parts and at their end.
    void checkPlayer(const QString& screen) {
        for (QQuickItem* flickable : scrollAreas()) flickable->setProperty("contentY", 0);
        check(screen);
        checkPlayerInView();
        checkDisplayWhole();
        for (QQuickItem* flickable : scrollAreas()) scrollToEnd(flickable);
        check(screen + QStringLiteral("-end"));
        checkPlayerInView();
        checkDisplayWhole();
    }
    // The live display gets at least the height it draws in, and what it draws (the ring, the
    // circle, the charts and their labels) lies inside it: nothing is cut at its edges.
    void checkDisplayWhole() {
        QQuickItem* area = findItem(layer, QStringLiteral("playerDisplay"));
        ASSERT_NE(area, nullptr);
        const double least = area->property("leastHeight").toDouble();
        EXPECT_GT(least, 60);
        EXPECT_GE(area->height(), least - 1);
        const QRectF bounds = area->mapRectToScene(QRectF(0, 0, area->width(), area->height())).adjusted(-1, -1, 1, 1);
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!isShown(item)) return;
            const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            EXPECT_TRUE(bounds.contains(place)) << describe(item).toStdString() << " leaves the live display";
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        for (QQuickItem* child : area->childItems()) walk(child);
    }

    QQuickItem* layer = nullptr;
};

TEST_P(PlayerLayoutTest, TheTimerOnlyPlayerAndItsRestartDialogFit) {
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    click(findItem(layer, QStringLiteral("startButton")));
    clock.advance(25);
    check(QStringLiteral("player-timer-only"));
    checkPlayerInView();
    click(findItem(layer, QStringLiteral("restartButton")));
    check(QStringLiteral("player-restart-dialog"));
}

// Each live display keeps the height it draws in, running and paused, centred in its area, at
// every window and text size, and the clock, the sound toggles and the controls stay in view: the
// part between them scrolls instead, and stays where it is when scrolled to its end.
TEST_P(PlayerLayoutTest, ThePlayerFitsWithEveryLiveDisplayRunningAndPaused) {
    connectTrainer();
    for (const Exercise::Display display : allCases<Exercise::Display>()) {
        const std::string_view raw = rawValue(display);
        const QString name = QStringLiteral("player-") + QString::fromLatin1(raw.data(), qsizetype(raw.size()));
        SCOPED_TRACE(name.toStdString());
        start(display);
        checkPlayer(name);
        QQuickItem* area = findItem(layer, QStringLiteral("playerDisplay"));
        for (const char* shown : {"repetitionDisplay", "pressureBarDisplay"}) {
            if (QQuickItem* item = findItem(area, QString::fromLatin1(shown))) {
                const QPointF middle = item->mapToScene(QPointF(item->width() / 2, 0));
                EXPECT_NEAR(middle.x(), area->mapToScene(QPointF(area->width() / 2, 0)).x(), 1) << shown;
            }
        }
        click(findItem(layer, QStringLiteral("pauseButton")));
        checkPlayer(name + QStringLiteral("-paused"));
        click(findItem(layer, QStringLiteral("endButton")));
        click(findItem(layer, QStringLiteral("doneButton")));
        ASSERT_FALSE(app->router().hasTraining());
    }
}

// The part between the clock and the controls holds nothing Tab reaches: Down and Page Down move
// it on, Up and Home back, End to its end, whatever has the focus in the player.
TEST_P(PlayerLayoutTest, ThePageKeysScrollThePlayersMiddlePart) {
    connectTrainer();
    start(Exercise::Display::circularRepetition);
    click(findItem(layer, QStringLiteral("pauseButton")));
    settle();
    std::vector<QQuickItem*> scrolling;
    for (QQuickItem* flickable : scrollAreas())
        if (flickable->property("contentHeight").toDouble() > flickable->height() + 1) scrolling.push_back(flickable);
    if (scrolling.empty()) GTEST_SKIP() << "the player shows all it holds at this size";
    QQuickItem* moved = scrolling.front();
    const auto position = [&] { return moved->property("contentY").toDouble(); };
    const double end = moved->property("contentHeight").toDouble() - moved->height();
    for (const bool fromPauseButton : {false, true}) {
        SCOPED_TRACE(fromPauseButton ? "from the pause button" : "from the player");
        if (fromPauseButton) findItem(layer, QStringLiteral("pauseButton"))->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Home);
        EXPECT_EQ(position(), 0);
        key(Qt::Key_Down);
        const double line = position();
        EXPECT_GT(line, 0);
        key(Qt::Key_PageDown);
        EXPECT_GE(position(), std::min(end, 2 * line) - 1);
        key(Qt::Key_End);
        EXPECT_NEAR(position(), end, 1);
        key(Qt::Key_Up);
        EXPECT_LT(position(), end - 1);
        key(Qt::Key_Home);
        EXPECT_EQ(position(), 0);
    }
}

TEST_P(LayoutTest, TheGamesSetupScreensFit) {
    app->router().setTab(AppTab::more);
    settle();
    QQuickItem* more = stack(QStringLiteral("more"));
    click(findItem(more, QStringLiteral("moreRow_GamesAndTestsScreen")));
    for (const auto& [game, scroll] : {std::pair{"vexoGame", "gameSetupScroll"}, std::pair{"tracking", "gameSetupScroll"},
                                       std::pair{"tire", "tireIntro"}}) {
        click(findItem(more, QStringLiteral("gamesRow_") + QString::fromLatin1(game)));
        checkScrolled(QStringLiteral("games-") + QString::fromLatin1(game), QString::fromLatin1(scroll));
        if (QString::fromLatin1(game) != QStringLiteral("tire")) {
            checkInView(more, {"startGameButton"});
            findItem(more, QString::fromLatin1(scroll))->setProperty("contentY", 0);
            settle();
            checkInView(more, {"startGameButton"});
        }
        click(findItem(more, QStringLiteral("backButton")));
        waitUntil([&] { return more->property("depth").toInt() == 2; });
    }
}

TEST_P(LayoutTest, TheExerciseBuildersStepsFit) {
    app->router().setTab(AppTab::training);
    settle();
    click(findItem(stack(QStringLiteral("training")), QStringLiteral("newExercise")));
    QQuickItem* builder = findItem(root, QStringLiteral("builderLayer"));
    for (int step = 1; step <= 5; ++step) {
        checkScrolled(QStringLiteral("builder-%1").arg(step), QStringLiteral("builderScroll"));
        if (step == 2) {
            click(findItem(builder, QStringLiteral("phaseRow_1")));
            check(QStringLiteral("builder-phase"));
            click(findItem(builder, QStringLiteral("backButton")));
        }
        if (step < 5) click(findItem(builder, QStringLiteral("nextButton")));
    }
}

TEST_P(LayoutTest, TheProgramPagesFit) {
    QQuickItem* sports = stack(QStringLiteral("sports"));
    for (const char* category : {"golf", "freediving"}) {
        app->router().open(category);
        settle();
        const QString name = QStringLiteral("category-") + QString::fromUtf8(category);
        check(name);
        QQuickItem* page = findItem(sports, QStringLiteral("navigationStack"))->property("currentItem").value<QQuickItem*>();
        scrollToEnd(findItem(page, QStringLiteral("categoryScroll")));
        check(name + QStringLiteral("-end"));
        click(findItem(sports, QStringLiteral("backButton")));
        waitUntil([&] { return sports->property("depth").toInt() == 1; });
    }
}

// Phones, a laptop with its text scaled 1.5 times (390 x 512, its free area below the title bar), a
// desktop's window.
const auto windows = ::testing::Values(
    WindowLayout{{360, 440}}, WindowLayout{{360, 440}, largeText}, WindowLayout{{360, 640}},
    WindowLayout{{360, 640}, largeText}, WindowLayout{{585, 768}}, WindowLayout{{585, 768}, largeText},
    WindowLayout{{390, 844}}, WindowLayout{{390, 844}, largeText}, WindowLayout{{800, 600}},
    WindowLayout{{800, 600}, largeText}, WindowLayout{{1280, 800}}, WindowLayout{{1280, 800}, largeText});

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest, windows, layoutName);
INSTANTIATE_TEST_SUITE_P(Windows, PlayerLayoutTest, windows, layoutName);
// The window the app opens on a 1366 x 768 laptop and its smallest, with the desktop's text scaled
// 1.5 times; sideways windows with the app's text at 24 and 30 pixels.
INSTANTIATE_TEST_SUITE_P(ScaledDesktop, PlayerLayoutTest,
                         ::testing::Values(WindowLayout{{390, 512}, 0, 1.5}, WindowLayout{{360, 440}, 0, 1.5}),
                         layoutName);
INSTANTIATE_TEST_SUITE_P(LargeTextSideways, PlayerLayoutTest,
                         ::testing::Values(WindowLayout{{390, 512}}, WindowLayout{{640, 480}, 24},
                                           WindowLayout{{640, 480}, 30}, WindowLayout{{600, 440}, 24},
                                           WindowLayout{{600, 440}, 30}, WindowLayout{{441, 440}, 24},
                                           WindowLayout{{441, 440}, 30}),
                         layoutName);

}  // namespace
}  // namespace ventaro
