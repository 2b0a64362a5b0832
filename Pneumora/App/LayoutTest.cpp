// Renders every screen the app reaches (each tab, each row of the More list, the training flow
// from its setup form to the result and its player with every live display, the builder, the
// program pages, the games' setup screens) at phone and desktop widths, with the standard font and
// a large one, and fails when a text or control does not fit the window, is cut by its parent, is
// elided or clipped, or when two texts draw over each other, and when a control that must stay in
// view (the player's clock, sound toggles and controls, a game's Start) lies outside the window,
// under a bar or in a part that scrolls. The pictures go to layout/ in the working folder for
// review.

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

struct WindowLayout {
    QSize size;
    bool largeText;
};

std::string layoutName(const ::testing::TestParamInfo<WindowLayout>& info) {
    return std::to_string(info.param.size.width()) + "x" + std::to_string(info.param.size.height()) +
           (info.param.largeText ? "_large" : "_standard");
}

class LayoutTest : public ScreenFixture, public ::testing::WithParamInterface<WindowLayout> {
protected:
    // Well past the large-text threshold, and more than 1.5 times the desktop's standard text.
    static constexpr int largePixelSize = 22;

    void SetUp() override {
        if (GetParam().largeText) {
            QFont large = standardFont;
            large.setPixelSize(largePixelSize);
            QGuiApplication::setFont(large);
        }
        ScreenFixture::SetUp();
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

TEST_P(LayoutTest, TheTimerOnlyPlayerAndItsRestartDialogFit) {
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    click(findItem(layer, QStringLiteral("startButton")));
    clock.advance(25);
    check(QStringLiteral("player-timer-only"));
    checkPlayerInView();
    click(findItem(layer, QStringLiteral("restartButton")));
    check(QStringLiteral("player-restart-dialog"));
}

// Each live display keeps its least height, centred in its area, at every window and text size,
// and the clock, the sound toggles and the controls stay in view: the part between them scrolls
// instead, and stays where it is when scrolled to its end.
TEST_P(LayoutTest, ThePlayerFitsWithEveryLiveDisplay) {
    connectTrainer();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    for (const Exercise::Display display : allCases<Exercise::Display>()) {
        const std::string name(rawValue(display));
        SCOPED_TRACE(name);
        const auto& all = ExerciseCatalog::all();
        const auto exercise = std::find_if(all.begin(), all.end(), [&](const Exercise& e) { return e.display == display; });
        ASSERT_NE(exercise, all.end());
        app->router().setTraining(TrainingStart::make(*exercise, std::nullopt));
        settle();
        click(findItem(layer, QStringLiteral("startButton")));
        send(1000, 10);
        for (int second = 0; second < 4; ++second) send(second % 2 ? 1012 : 990, 50);
        check(QStringLiteral("player-") + QString::fromStdString(name));
        checkPlayerInView();
        for (const char* scroll : {"uprightScroll", "sidewaysScroll", "sidewaysInfo"})
            if (QQuickItem* flickable = findItem(layer, QString::fromLatin1(scroll))) scrollToEnd(flickable);
        check(QStringLiteral("player-") + QString::fromStdString(name) + QStringLiteral("-end"));
        checkPlayerInView();

        QQuickItem* area = findItem(layer, QStringLiteral("playerDisplay"));
        ASSERT_NE(area, nullptr);
        const double least = area->property("leastHeight").toDouble();
        EXPECT_GT(least, 60);
        EXPECT_GE(area->height(), least - 1);
        for (const char* shown : {"repetitionDisplay", "pressureBarDisplay"}) {
            if (QQuickItem* item = findItem(area, QString::fromLatin1(shown))) {
                const QPointF middle = item->mapToScene(QPointF(item->width() / 2, 0));
                EXPECT_NEAR(middle.x(), area->mapToScene(QPointF(area->width() / 2, 0)).x(), 1) << shown;
            }
        }
        click(findItem(layer, QStringLiteral("endButton")));
        click(findItem(layer, QStringLiteral("doneButton")));
        ASSERT_FALSE(app->router().hasTraining());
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

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest,
                         ::testing::Values(WindowLayout{{360, 440}, false}, WindowLayout{{360, 440}, true},
                                           WindowLayout{{360, 640}, false}, WindowLayout{{360, 640}, true},
                                           WindowLayout{{585, 768}, false}, WindowLayout{{585, 768}, true},
                                           WindowLayout{{390, 844}, false}, WindowLayout{{390, 844}, true},
                                           WindowLayout{{800, 600}, false}, WindowLayout{{800, 600}, true},
                                           WindowLayout{{1280, 800}, false}, WindowLayout{{1280, 800}, true}),
                         layoutName);

}  // namespace
}  // namespace ventaro
