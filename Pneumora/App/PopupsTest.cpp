// Opens the menus, context menus, swipe actions, lists and dialogs of the screens at phone width
// and looks at what the window draws while each is open: no words set in the symbol font, and the
// popup's own colour behind its entries rather than the page. A picture of each open popup is
// saved under screens/ beside the other screen pictures. Any QML warning fails.

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <memory>

#include <QPointer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/AppTab.h"
#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/Training/TrainingStart.h"
#include "VentaroBluetooth/ScriptedTrainer.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroUI/DrawingChecks.h"

namespace ventaro {
namespace {

using namespace fixtures;

class PopupsTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        storeOneRowOfEachKind();
    }

    // What the window draws now, with at least one popup open: saved as screens/popup-<name>.png.
    void look(const QString& name) {
        SCOPED_TRACE(name.toStdString());
        waitUntil([&] { return !openPopups(*window).empty(); }, 2000);
        waitUntil([] { return false; }, 300);  // the rest of the popups' opening animations
        const QImage picture = savePicture(*window, QStringLiteral("screens"), QStringLiteral("popup-") + name);
        ASSERT_FALSE(picture.isNull());
        EXPECT_FALSE(openPopups(*window).empty());
        const QStringList words = symbolFontWords(*window);
        EXPECT_TRUE(words.isEmpty()) << words.join('\n').toStdString();
        const QStringList problems = popupBackgroundProblems(*window, picture);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }

    // Opens a popup, looks at it and closes it again.
    void lookAt(QObject* popup, const QString& name) {
        ASSERT_NE(popup, nullptr) << name.toStdString();
        QMetaObject::invokeMethod(popup, "open");
        ASSERT_TRUE(waitUntil([&] { return popup->property("opened").toBool(); })) << name.toStdString();
        look(name);
        close(popup);
    }

    void close(QObject* popup) {
        ASSERT_NE(popup, nullptr);
        QMetaObject::invokeMethod(popup, "close");
        ASSERT_TRUE(waitUntil([&] { return !popup->property("visible").toBool(); }));
    }

    // The list of every combo box shown under an item, one after the other.
    void lookAtLists(QQuickItem* under, const QString& name) {
        std::vector<QQuickItem*> boxes;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->inherits("QQuickComboBox")) boxes.push_back(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(under);
        ASSERT_FALSE(boxes.empty()) << name.toStdString();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            lookAt(boxes[i]->property("popup").value<QObject*>(), name + QStringLiteral("-list-") + QString::number(i));
    }

    // The menu that a right click on the named item opens; null when none opens.
    QObject* rightClick(const QString& name) {
        QQuickItem* item = scrollUntilMade(name);
        if (item == nullptr) return nullptr;
        showInFlickable(item);
        // A list may have made its rows anew on the way.
        item = findItem(root, name);
        if (item == nullptr) return nullptr;
        // Until the list stands still.
        QPointF place = item->mapToScene(QPointF(0, 0));
        waitUntil([&] {
            settle();
            const QPointF now = item->mapToScene(QPointF(0, 0));
            return std::exchange(place, now) == now;
        }, 3000);
        const QPointF local(item->width() / 2, item->height() / 2);
        const QPointF scene = item->mapToScene(local);
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, scene.toPoint());
        // A menu fades in: it shows once it has drawn a first frame.
        waitUntil([this] { return topPopup() != nullptr; }, 2000);
        settle();
        return topPopup();
    }

    // The named item, scrolling the lists shown down until one has made it: a list makes only
    // the rows near what it shows.
    QQuickItem* scrollUntilMade(const QString& name) {
        std::vector<QQuickItem*> lists;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->inherits("QQuickListView")) lists.push_back(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(root);
        for (QQuickItem* list : lists)
            for (int step = 0; findItem(root, name) == nullptr && step < 50; ++step) {
                const double y = list->property("contentY").toDouble();
                const double end = list->property("originY").toDouble() + list->property("contentHeight").toDouble() -
                                   list->height();
                if (y >= end) break;
                list->setProperty("contentY", std::min(end, y + list->height() / 2));
                settle();
            }
        return findItem(root, name);
    }

    // Scrolls the list or page that holds the item so that its top shows.
    void showInFlickable(QQuickItem* item) {
        for (QQuickItem* parent = item->parentItem(); parent != nullptr; parent = parent->parentItem()) {
            if (!parent->inherits("QQuickFlickable")) continue;
            auto* content = parent->property("contentItem").value<QQuickItem*>();
            // A list learns its full height only as it makes the rows on the way.
            for (int tries = 0; tries < 20; ++tries) {
                const QRectF shown = parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
                const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                if (shown.contains(place)) break;
                const double top = item->mapToItem(content, QPointF(0, 0)).y();
                const double origin = parent->property("originY").toDouble();
                const double end = origin + parent->property("contentHeight").toDouble() - parent->height();
                parent->setProperty("contentY", std::clamp(top - 80, origin, std::max(origin, end)));
                settle();
            }
        }
    }

    // The popup opened last, which the window draws on top of the others; null when none is open.
    QObject* topPopup() {
        const auto popups = openPopups(*window);
        if (popups.empty()) return nullptr;
        // An item draws the popup; its background belongs to the popup itself.
        auto* background = popups.back()->property("background").value<QQuickItem*>();
        return background != nullptr ? background->parent() : nullptr;
    }

    // Swipes a row open to the side that shows its action ("SwipeDelegate.Left" or ".Right").
    void swipeOpen(QQuickItem* row, const char* side) {
        ASSERT_NE(row, nullptr);
        QQmlExpression expression(qmlContext(row), row, QStringLiteral("swipe.open(%1)").arg(QLatin1String(side)));
        expression.evaluate();
        ASSERT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
        settle();
    }

    void swipeClose(QQuickItem* row) {
        QQmlExpression expression(qmlContext(row), row, QStringLiteral("swipe.close()"));
        expression.evaluate();
        settle();
    }

    // The words of a swipe action are checked as a menu's are; it has no popup of its own. Its
    // own colour shows under its white words and symbol where the row slid away: not the page's
    // light background, against which they would not show.
    // A row whose full swipe acts (deletes it, pins it) is looked at while it slides: once open,
    // it has acted.
    void lookAtSwipe(QQuickItem* row, const char* side, const QString& name, bool actsWhenOpen = false) {
        const bool left = QLatin1String(side).endsWith(QLatin1String("Left"));
        const QPointF corner = row->mapToScene(QPointF(left ? 3 : row->width() - 3, 3)) * window->devicePixelRatio();
        const QPointer<QQuickItem> alive(row);
        swipeOpen(row, side);
        if (!actsWhenOpen)
            waitUntil([&] { return std::abs(row->property("swipe").value<QObject*>()->property("position").toDouble()) >= 1; }, 1000);
        const QImage picture = savePicture(*window, QStringLiteral("screens"), QStringLiteral("swipe-") + name);
        EXPECT_FALSE(picture.isNull());
        const QStringList words = symbolFontWords(*window);
        EXPECT_TRUE(words.isEmpty()) << name.toStdString() << ": " << words.join('\n').toStdString();
        const QColor under = picture.pixelColor(corner.toPoint());
        EXPECT_LT(under.lightnessF(), 0.75) << name.toStdString() << ": " << under.name().toStdString();
        // A full swipe deletes some rows: the row is gone then.
        if (alive) swipeClose(row);
    }


    QQuickItem* page(const QString& tab) {
        return findItem(stack(tab), QStringLiteral("navigationStack"))->property("currentItem").value<QQuickItem*>();
    }
};

// A right click on a row opens its menu and nothing else: the row's own page stays closed, so a
// "Delete" chosen from the menu never leaves a page open on a deleted record.
TEST_F(PopupsTest, ARightClickOnARowOpensOnlyItsMenu) {
    struct Row {
        const char* name;
        AppTab tab;
        const char* item;
        std::function<bool()> openedMore;
    };
    const Row rows[] = {
        {"session", AppTab::history, "sessionRow_0",
         [this] { return stack(QStringLiteral("history"))->property("depth").toInt() > 1; }},
        {"your exercise", AppTab::training, "yourExercise_0", [this] { return app->router().hasTraining(); }},
        {"pinned chip", AppTab::today, "chip_running", [this] { return app->router().tab() != AppTab::today; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app->router().setTab(row.tab);
        settle();
        QObject* menu = rightClick(QString::fromLatin1(row.item));
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(row.openedMore());
        close(menu);
        EXPECT_FALSE(row.openedMore());
    }
}

TEST_F(PopupsTest, TheHistoryMenusAndDialogsDrawTheirOwnBackground) {
    app->router().setTab(AppTab::history);
    settle();
    click(findItem(root, QStringLiteral("exportMenuButton")));
    look(QStringLiteral("history-export"));
    QQuickItem* section = findItem(root, QStringLiteral("moveHistorySection"));
    EXPECT_EQ(text(section), "Move history to another device");
    EXPECT_TRUE(visible(section));
    close(topPopup());

    QObject* menu = rightClick(QStringLiteral("sessionRow_0"));
    ASSERT_NE(menu, nullptr);
    look(QStringLiteral("history-session"));
    close(menu);
    lookAtSwipe(findItem(root, QStringLiteral("sessionRow_0")), "SwipeDelegate.Right", QStringLiteral("history-session"), true);

    // The share sheet (its Save as… and the importer are the desktop's dialogs).
    QMetaObject::invokeMethod(findItem(root, QStringLiteral("historyScreen"))->property("sessions").value<QObject*>(),
                              "shareAllSessions");
    QObject* share = window->findChild<QObject*>(QStringLiteral("shareSheet"));
    ASSERT_NE(share, nullptr);
    ASSERT_TRUE(waitUntil([&] { return share->property("opened").toBool(); }));
    look(QStringLiteral("share-sheet"));
    close(share);

    findItem(root, QStringLiteral("historyScreen"))->setProperty("syncing", true);
    look(QStringLiteral("history-sync"));
    findItem(root, QStringLiteral("historyScreen"))->setProperty("syncing", false);
}

TEST_F(PopupsTest, TheSessionDetailMenusAndItsDeleteDialog) {
    app->router().setTab(AppTab::history);
    settle();
    click(findItem(root, QStringLiteral("sessionRow_0")));
    ASSERT_EQ(stack(QStringLiteral("history"))->property("depth").toInt(), 2);
    click(findItem(root, QStringLiteral("shareMenuButton")));
    look(QStringLiteral("session-share"));
    close(topPopup());
    click(findItem(root, QStringLiteral("moreMenuButton")));
    look(QStringLiteral("session-more"));
    QQuickItem* remove = findItem(root, QStringLiteral("deleteSessionItem"));
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(text(remove), "Delete session…");
    QMetaObject::invokeMethod(remove, "triggered");
    ASSERT_TRUE(waitUntil([&] { return topPopup() != nullptr && topPopup()->objectName() == "deleteDialog"; }));
    QObject* dialog = topPopup();
    look(QStringLiteral("session-delete"));
    close(dialog);
}

TEST_F(PopupsTest, TodaySportsAndTheCategoryPage) {
    QObject* chipMenu = rightClick(QStringLiteral("chip_running"));
    ASSERT_NE(chipMenu, nullptr);
    look(QStringLiteral("today-chip"));
    close(chipMenu);

    app->router().setTab(AppTab::sports);
    settle();
    QObject* rowMenu = rightClick(QStringLiteral("category_running"));
    ASSERT_NE(rowMenu, nullptr);
    look(QStringLiteral("sports-row"));
    close(rowMenu);
    lookAtSwipe(findItem(root, QStringLiteral("category_running")), "SwipeDelegate.Left", QStringLiteral("sports-row"), true);

    app->router().open("freediving");
    settle();
    lookAtLists(page(QStringLiteral("sports")), QStringLiteral("category-freediving"));
}

TEST_F(PopupsTest, YourExercisesAndTheBuilder) {
    app->router().setTab(AppTab::training);
    settle();
    QObject* menu = rightClick(QStringLiteral("yourExercise_0"));
    ASSERT_NE(menu, nullptr);
    look(QStringLiteral("your-exercise"));
    close(menu);
    lookAtSwipe(findItem(root, QStringLiteral("yourExercise_0")), "SwipeDelegate.Right", QStringLiteral("your-exercise"));
    lookAt(findItem(root, QStringLiteral("yourExercisesSection"))->property("deleteConfirmation").value<QObject*>(),
           QStringLiteral("your-exercise-delete"));

    app->builders().openNew();
    settle();
    QQuickItem* builder = findItem(root, QStringLiteral("builderLayer"));
    click(findItem(builder, QStringLiteral("nextButton")));
    click(findItem(builder, QStringLiteral("partActions_0")));
    look(QStringLiteral("builder-part"));
    close(topPopup());
    lookAtLists(builder, QStringLiteral("builder-parts"));
    click(findItem(builder, QStringLiteral("nextButton")));
    click(findItem(builder, QStringLiteral("nextButton")));
    lookAtLists(builder, QStringLiteral("builder-dials"));
}

TEST_F(PopupsTest, TheProfileAndTheTrainingSetupLists) {
    app->router().setTab(AppTab::more);
    settle();
    click(findItem(root, QStringLiteral("moreRow_ProfileScreen")));
    lookAtLists(page(QStringLiteral("more")), QStringLiteral("profile"));

    // An exercise of a chosen length, which the form picks from a list.
    const auto& all = ExerciseCatalog::all();
    const auto chosen = std::find_if(all.cbegin(), all.cend(), [](const Exercise& e) { return !e.rounds; });
    ASSERT_NE(chosen, all.cend());
    app->router().setTraining(TrainingStart::make(*chosen, std::nullopt));
    settle();
    lookAtLists(findItem(root, QStringLiteral("trainingLayer")), QStringLiteral("training-setup"));
}

TEST_F(PopupsTest, TheTestRecordMenusAndTheirSwipes) {
    app->router().setTab(AppTab::history);
    settle();
    QObject* lungMenu = rightClick(QStringLiteral("lungTestRow_0"));
    ASSERT_NE(lungMenu, nullptr);
    look(QStringLiteral("history-lung-test"));
    close(lungMenu);
    lookAtSwipe(findItem(root, QStringLiteral("lungTestRow_0")), "SwipeDelegate.Right", QStringLiteral("history-lung-test"), true);

    app->router().setTab(AppTab::more);
    settle();
    QQuickItem* more = stack(QStringLiteral("more"));
    click(findItem(more, QStringLiteral("moreRow_FreedivingScreen")));
    QObject* apneaMenu = rightClick(QStringLiteral("historyRow_0"));
    ASSERT_NE(apneaMenu, nullptr);
    look(QStringLiteral("freediving-apnea"));
    close(apneaMenu);
    lookAtSwipe(findItem(root, QStringLiteral("historyRow_0")), "SwipeDelegate.Right", QStringLiteral("freediving-apnea"), true);
    click(findItem(more, QStringLiteral("backButton")));

    click(findItem(more, QStringLiteral("moreRow_GamesAndTestsScreen")));
    click(findItem(more, QStringLiteral("gamesRow_tire")));
    QObject* tireMenu = rightClick(QStringLiteral("tireRow_0"));
    ASSERT_NE(tireMenu, nullptr);
    look(QStringLiteral("tire"));
    close(tireMenu);
    lookAtSwipe(findItem(root, QStringLiteral("tireRow_0")), "SwipeDelegate.Right", QStringLiteral("tire"), true);
}

TEST_F(PopupsTest, TheRestartDialogOfASession) {
    connectTrainer();
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    click(findItem(root, QStringLiteral("startButton")));
    send(1000, 10);
    // Past the first 20 seconds, after which a restart asks first.
    for (int second = 0; second < 22; ++second) send(second % 4 < 2 ? 995 : 1005, 50);
    settle();
    click(findItem(root, QStringLiteral("restartButton")));
    QObject* dialog = findItem(root, QStringLiteral("trainingLayer"))->findChild<QObject*>(QStringLiteral("restartDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
    look(QStringLiteral("session-restart"));
    close(dialog);
}

TEST_F(PopupsTest, TheBuildersListsAndItsDiscardQuestion) {
    app->builders().openNew();
    settle();
    QQuickItem* builder = findItem(root, QStringLiteral("builderLayer"));
    lookAtLists(builder, QStringLiteral("builder-name"));
    lookAt(builder->findChild<QObject*>(QStringLiteral("discardConfirmation")), QStringLiteral("builder-discard"));
    click(findItem(builder, QStringLiteral("nextButton")));
    lookAtSwipe(findItem(builder, QStringLiteral("phaseRow_1")), "SwipeDelegate.Right", QStringLiteral("builder-phase"));
    click(findItem(builder, QStringLiteral("phaseRow_1")));
    QQuickItem* field = findItem(builder, QStringLiteral("instructionField"));
    ASSERT_NE(field, nullptr);
    waitUntil([] { return false; }, 500);  // the phase's page has slid in and the steps' gone
    QQuickItem* phasePage = field;
    while (phasePage->parentItem() != nullptr && !phasePage->inherits("QQuickFlickable")) phasePage = phasePage->parentItem();
    lookAtLists(phasePage, QStringLiteral("builder-phase"));
}

TEST_F(PopupsTest, TheDeviceFormulaList) {
    app->router().setTab(AppTab::more);
    settle();
    QQuickItem* more = stack(QStringLiteral("more"));

    // A second-generation trainer, whose pressure formula the Device screen offers.
    connectTrainer(ScriptedTrainer::firmware2(trainerID));
    click(findItem(more, QStringLiteral("moreRow_DeviceScreen")));
    QQuickItem* formula = findItem(more, QStringLiteral("formulaPicker"));
    ASSERT_TRUE(visible(formula));
    lookAt(formula->property("popup").value<QObject*>(), QStringLiteral("device-formula"));
}

}  // namespace
}  // namespace ventaro
