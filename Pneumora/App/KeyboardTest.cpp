// The app by keyboard alone: Tab reaches every control of a screen in reading order and shows a
// ring on it, a sheet or page takes the keyboard and gives it back, keys never reach what lies
// behind a sheet, Escape closes the topmost sheet or goes back one screen, and the main road from
// Today to a saved session and back. Any QML warning fails.

#include <functional>
#include <set>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/MoreMenu.h"
#include "Pneumora/App/RootTabs.h"
#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/History/HistoryTestSupport.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::IsEmpty;

class KeyboardTest : public ScreenFixture {
protected:
    QQuickItem* focused() const { return window->activeFocusItem(); }
    // A key at once, without waiting for a frame: focus moves synchronously.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(window, &down);
        QCoreApplication::sendEvent(window, &up);
        QCoreApplication::processEvents();
    }
    // Presses Tab until the item has the focus; false when it never gets it.
    bool tabTo(QQuickItem* item, int limit = 150) {
        for (int i = 0; i < limit && item != nullptr; ++i) {
            if (focused() == item) return true;
            press(Qt::Key_Tab);
        }
        return item != nullptr && focused() == item;
    }
    bool inside(QQuickItem* item, QQuickItem* container) const {
        return item != nullptr && container != nullptr && (item == container || container->isAncestorOf(item));
    }
    // The controls a user works with under the item, shown and enabled.
    static std::vector<QQuickItem*> controls(QQuickItem* under) {
        std::vector<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible() || !item->isEnabled()) return;
            const bool editable = (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
                                  && !item->property("readOnly").toBool();
            if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox") ||
                item->inherits("QQuickSlider") || item->inherits("QQuickSpinBox") || editable) {
                found.push_back(item);
                return;  // a control's own parts are not controls of the screen
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(under);
        return found;
    }
    // Walks Tab once around from the current focus; the names of the controls left out.
    std::vector<QString> missedByTab(QQuickItem* screen) {
        const std::vector<QQuickItem*> wanted = controls(screen);
        std::set<QQuickItem*> reached;
        QQuickItem* first = nullptr;
        for (int i = 0; i < 400; ++i) {
            press(Qt::Key_Tab);
            QQuickItem* now = focused();
            if (now == first) break;
            if (first == nullptr) first = now;
            for (QQuickItem* item = now; item != nullptr; item = item->parentItem()) reached.insert(item);
        }
        std::vector<QString> missed;
        for (QQuickItem* control : wanted)
            if (!reached.contains(control))
                missed.push_back(control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                                 + QStringLiteral(" ") + control->property("text").toString()
                                                                 : control->objectName());
        return missed;
    }
    // Waits until the tab's stack has the depth and its transition has ended.
    bool settledAt(QQuickItem* tab, int depth) {
        QQuickItem* stack = findItem(tab, QStringLiteral("navigationStack"));
        return waitUntil([&] { return tab->property("depth").toInt() == depth && !stack->property("busy").toBool(); });
    }
    QQuickItem* layer() { return findItem(root, QStringLiteral("trainingLayer")); }
    QQuickItem* builderLayer() { return findItem(root, QStringLiteral("builderLayer")); }
    QQuickItem* ring() { return findItem(root, QStringLiteral("focusRing")); }
};

// Tab goes from the search field through every row and "New exercise" before it reaches the tab
// bar, filtered or not, and the focused row scrolls into view.
TEST_F(KeyboardTest, TabWalksTheTrainingTabsRowsInReadingOrder) {
    app->router().setTab(AppTab::training);
    settle();
    QQuickItem* training = stack(QStringLiteral("training"));
    QQuickItem* search = findItem(training, QStringLiteral("searchField"));
    for (const QString& query : {QString(), QStringLiteral("table")}) {
        SCOPED_TRACE(query.toStdString());
        search->setProperty("text", query);
        settle();
        search->forceActiveFocus(Qt::TabFocusReason);
        std::vector<QString> rows;
        QQuickItem* scroll = findItem(training, QStringLiteral("catalogList"));
        for (int i = 0; i < 100 && !inside(focused(), findItem(root, QStringLiteral("tabBar"))); ++i) {
            press(Qt::Key_Tab);
            if (focused()->objectName().startsWith(QStringLiteral("exercise_")) ||
                focused()->objectName() == QStringLiteral("newExercise")) {
                rows.push_back(focused()->objectName());
                const QRectF shown = focused()->mapRectToItem(scroll, QRectF(0, 0, focused()->width(), focused()->height()));
                EXPECT_GE(shown.top(), 0) << rows.back().toStdString();
                EXPECT_LE(shown.bottom(), scroll->height()) << rows.back().toStdString();
            }
        }
        std::vector<QString> expected;
        for (QQuickItem* row : findItems(training, QStringLiteral("exercise_"))) expected.push_back(row->objectName());
        expected.push_back(QStringLiteral("newExercise"));
        EXPECT_GT(expected.size(), 2u);
        EXPECT_EQ(rows, expected);
        EXPECT_TRUE(inside(focused(), findItem(root, QStringLiteral("tabBar"))));
    }
}

// Each tab, each screen of the More tab, the setup sheet and the builder: Tab reaches all their
// controls.
TEST_F(KeyboardTest, TabReachesEveryControlOfEveryScreen) {
    for (const QVariant& entry : RootTabs::tabs()) {
        const QString name = entry.toMap().value(QStringLiteral("name")).toString();
        SCOPED_TRACE(name.toStdString());
        app->router().setTabName(name);
        settle();
        EXPECT_THAT(missedByTab(stack(name)), IsEmpty());
    }
    QQuickItem* more = stack(QStringLiteral("more"));
    for (const QVariant& section : MoreMenu::sections()) {
        for (const QVariant& row : section.toList()) {
            const QString screen = row.toMap().value(QStringLiteral("screen")).toString();
            SCOPED_TRACE(screen.toStdString());
            click(findItem(more, QStringLiteral("moreRow_") + screen));
            ASSERT_TRUE(settledAt(more, 2));
            settle();
            EXPECT_THAT(missedByTab(more), IsEmpty());
            click(findItem(more, QStringLiteral("backButton")));
            ASSERT_TRUE(settledAt(more, 1));
        }
    }
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    EXPECT_THAT(missedByTab(layer()), IsEmpty());
    click(findItem(layer(), QStringLiteral("duplicateButton")));
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        EXPECT_THAT(missedByTab(builderLayer()), IsEmpty());
        if (step < 5) click(findItem(builderLayer(), QStringLiteral("nextButton")));
    }
}

// The ring shows on the control Tab reached, whatever it draws as its background, and goes with
// a click.
TEST_F(KeyboardTest, TheFocusRingShowsOnTheControlTabReachedUntilAClick) {
    app->profile().setPinnedCategories({"freediving"});
    settle();
    QQuickItem* today = stack(QStringLiteral("today"));
    for (const QString& name : {QStringLiteral("chip_freediving"), QStringLiteral("startTraining"),
                                QStringLiteral("lungTestButton")}) {
        SCOPED_TRACE(name.toStdString());
        QQuickItem* control = findItem(today, name);
        ASSERT_TRUE(tabTo(control));
        settle();
        ASSERT_NE(ring(), nullptr);
        EXPECT_EQ(ring()->parentItem(), control);
        EXPECT_TRUE(ring()->isVisible());
        EXPECT_GT(ring()->width(), control->width());
    }
    grab(QStringLiteral("keyboard-focus-ring"));
    app->router().setTab(AppTab::training);
    settle();
    QQuickItem* row = findItem(stack(QStringLiteral("training")), QStringLiteral("exercise_3000004"));
    ASSERT_TRUE(tabTo(row));
    EXPECT_EQ(ring()->parentItem(), row);
    grab(QStringLiteral("keyboard-focus-ring-row"));
    window->resize(1280, 800);
    settle();
    grab(QStringLiteral("keyboard-focus-ring-row-desktop"), QSize(1280, 800));
    window->resize(390, 844);
    app->router().setTab(AppTab::today);
    settle();

    QPoint inside = findItem(today, QStringLiteral("statistics"))->mapToScene(QPointF(4, 4)).toPoint();
    QMouseEvent click(QEvent::MouseButtonPress, inside, inside, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &click);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, inside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
    settle();
    EXPECT_FALSE(visible(ring()));  // worn by no control
}

// A sheet opened over a focused control (as a link or a row does) takes the keyboard: Return and
// Space press nothing behind it, and Tab never leaves it.
TEST_F(KeyboardTest, KeysNeverReachWhatLiesBehindASheet) {
    QQuickItem* today = stack(QStringLiteral("today"));
    for (const QString& behind : {QStringLiteral("lungTestButton"), QStringLiteral("startTraining")}) {
        SCOPED_TRACE(behind.toStdString());
        app->router().setTab(AppTab::today);
        settle();
        ASSERT_TRUE(tabTo(findItem(today, behind)));
        app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
        settle();
        EXPECT_TRUE(inside(focused(), layer()));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) press(key);
        for (int i = 0; i < 60; ++i) {
            press(Qt::Key_Tab);
            ASSERT_TRUE(inside(focused(), layer())) << i;
        }
        settle();
        EXPECT_EQ(today->property("depth").toInt(), 1);  // no Lung Test page behind
        EXPECT_EQ(app->router().tab(), AppTab::today);
        ASSERT_TRUE(app->router().hasTraining());
        EXPECT_NE(findItem(layer(), QStringLiteral("startButton")), nullptr);  // still the form
        key(Qt::Key_Escape);
        ASSERT_FALSE(app->router().hasTraining());
        EXPECT_EQ(focused(), findItem(today, behind));  // given back
    }
}

// Escape in the builder: with changes it asks first (Escape again keeps editing, "Discard" closes
// without storing anything), without changes it closes at once; the form under it has the keys
// back either way.
TEST_F(KeyboardTest, EscapeInTheBuilderNeverLosesADraft) {
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    QQuickItem* duplicate = findItem(layer(), QStringLiteral("duplicateButton"));
    ASSERT_TRUE(tabTo(duplicate));
    key(Qt::Key_Return);
    ASSERT_TRUE(builderLayer()->property("active").toBool());

    // Typed into the name field, then Escape: asked, and Escape again keeps editing.
    QQuickItem* name = findItem(builderLayer(), QStringLiteral("nameField"));
    ASSERT_TRUE(tabTo(name));
    name->setProperty("text", QStringLiteral("Box"));
    QMetaObject::invokeMethod(name, "textEdited");
    key(Qt::Key_Escape);
    // Goes with the builder.
    QPointer<QObject> question = builderLayer()->findChild<QObject*>(QStringLiteral("discardConfirmation"));
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->property("visible").toBool());
    EXPECT_TRUE(builderLayer()->property("active").toBool());
    grab(QStringLiteral("builder-discard-question"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !question->property("visible").toBool(); }));
    ASSERT_TRUE(builderLayer()->property("active").toBool());
    EXPECT_EQ(text(findItem(builderLayer(), QStringLiteral("nameField"))), "Box");

    // Asked again; Discard closes the builder, nothing stored, and the form has the keys back.
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return question->property("opened").toBool(); }));
    ASSERT_TRUE(tabTo(findItem(root, QStringLiteral("discardButton"))));
    key(Qt::Key_Return);
    EXPECT_FALSE(builderLayer()->property("active").toBool());
    EXPECT_TRUE(app->history().mainContext().fetch<CustomExerciseRecord>().empty());
    EXPECT_TRUE(question.isNull());
    settle();
    EXPECT_EQ(focused(), duplicate);

    // Without changes Escape closes at once.
    key(Qt::Key_Return);
    ASSERT_TRUE(builderLayer()->property("active").toBool());
    key(Qt::Key_Escape);
    EXPECT_FALSE(builderLayer()->property("active").toBool());
    EXPECT_TRUE(app->router().hasTraining());
}

// A dialog opens with the keys on its safe choice every time, also after the user Tabbed onto its
// other button at an earlier opening and escaped: Return then keeps what the dialog would throw away.
TEST_F(KeyboardTest, ADialogOpensWithTheKeysOnItsSafeChoiceEveryTime) {
    app->history().mainContext().insert(detailedSession(clock.now() - 600));
    app->history().mainContext().save();
    struct Dialog {
        const char* name;
        std::function<void()> prepare;
        std::function<QObject*()> open;
        const char* safe;
        const char* other;
        std::function<bool()> kept;  // after Return on the safe choice
    };
    const Dialog dialogs[] = {
        {"a session's delete dialog",
         [this] {
             app->router().setTab(AppTab::history);
             settle();
             click(findItem(root, QStringLiteral("sessionRow_0")));
         },
         [this] {
             click(findItem(root, QStringLiteral("moreMenuButton")));
             QMetaObject::invokeMethod(findItem(root, QStringLiteral("deleteSessionItem")), "triggered");
             settle();
             return stack(QStringLiteral("history"))->findChild<QObject*>(QStringLiteral("deleteDialog"));
         },
         "Cancel", "Delete",
         [this] { return app->history().mainContext().fetch<TrainingRecord>().size() == 1; }},
        {"the builder's discard question",
         [this] {
             app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
             settle();
             ASSERT_TRUE(tabTo(findItem(layer(), QStringLiteral("duplicateButton"))));
             key(Qt::Key_Return);
             QQuickItem* name = findItem(builderLayer(), QStringLiteral("nameField"));
             ASSERT_TRUE(tabTo(name));
             name->setProperty("text", QStringLiteral("Box"));
             QMetaObject::invokeMethod(name, "textEdited");
         },
         [this] {
             key(Qt::Key_Escape);
             return builderLayer()->findChild<QObject*>(QStringLiteral("discardConfirmation"));
         },
         "Keep editing", "Discard",
         [this] { return builderLayer()->property("active").toBool(); }},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        dialog.prepare();
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            QObject* shown = dialog.open();
            ASSERT_NE(shown, nullptr);
            ASSERT_TRUE(waitUntil([&] { return shown->property("opened").toBool(); }));
            EXPECT_EQ(text(focused()), dialog.safe);
            // Onto the other button, then Escape.
            for (int i = 0; i < 4 && text(focused()) != dialog.other; ++i) press(Qt::Key_Tab);
            ASSERT_EQ(text(focused()), dialog.other);
            key(Qt::Key_Escape);
            ASSERT_TRUE(waitUntil([&] { return !shown->property("visible").toBool(); }));
        }
        QObject* shown = dialog.open();
        ASSERT_TRUE(waitUntil([&] { return shown->property("opened").toBool(); }));
        key(Qt::Key_Return);
        EXPECT_TRUE(waitUntil([&] { return !shown->property("visible").toBool(); }));
        EXPECT_TRUE(dialog.kept());
    }
}

// The game and sync sheets over a tab take the keyboard too; Escape ends a running game, then
// closes it, and closes the sync sheet, each handing the keyboard back to its opener.
TEST_F(KeyboardTest, EscapeClosesTheGameAndSyncSheetsAsTheirButtonsDo) {
    connectTrainer();
    app->router().setTab(AppTab::more);
    settle();
    QQuickItem* more = stack(QStringLiteral("more"));
    click(findItem(more, QStringLiteral("moreRow_GamesAndTestsScreen")));
    click(findItem(more, QStringLiteral("gamesRow_vexoGame")));
    QQuickItem* start = findItem(more, QStringLiteral("startGameButton"));
    ASSERT_TRUE(tabTo(start));
    key(Qt::Key_Return);
    const auto cover = [&] { return findItem(root, QStringLiteral("gameCover")); };
    ASSERT_NE(cover(), nullptr);
    ASSERT_TRUE(cover()->property("active").toBool());
    EXPECT_TRUE(inside(focused(), cover()));
    send(1000, 10);
    send(990, 30);
    for (int i = 0; i < 20; ++i) {
        press(Qt::Key_Tab);
        ASSERT_TRUE(inside(focused(), cover())) << i;
    }
    key(Qt::Key_Escape);
    ASSERT_NE(findItem(cover(), QStringLiteral("shipGameOver")), nullptr);
    key(Qt::Key_Escape);
    EXPECT_FALSE(cover()->property("active").toBool());
    EXPECT_EQ(focused(), start);

    app->router().setTab(AppTab::history);
    settle();
    QObject* sync = stack(QStringLiteral("history"))->findChild<QObject*>(QStringLiteral("syncSheet"));
    ASSERT_NE(sync, nullptr);
    QObject* history = sync->parent();  // the screen, as its menu's "Sync" does
    while (history != nullptr && !history->property("syncing").isValid()) history = history->parent();
    ASSERT_NE(history, nullptr);
    history->setProperty("syncing", true);
    settle();
    QQuickItem* loader = findItem(root, QStringLiteral("syncLoader"));
    ASSERT_TRUE(loader->property("active").toBool());
    EXPECT_TRUE(inside(focused(), loader));
    key(Qt::Key_Escape);
    EXPECT_FALSE(sync->property("visible").toBool());
}

// Escape goes back one screen on a tab, from the pushed screen's controls and from the tab bar,
// and the control that opened it has the keyboard again.
TEST_F(KeyboardTest, EscapeGoesBackFromEveryPushedScreen) {
    app->router().setTab(AppTab::more);
    settle();
    QQuickItem* more = stack(QStringLiteral("more"));
    for (const QVariant& section : MoreMenu::sections()) {
        for (const QVariant& entry : section.toList()) {
            const QString screen = entry.toMap().value(QStringLiteral("screen")).toString();
            SCOPED_TRACE(screen.toStdString());
            QQuickItem* row = findItem(more, QStringLiteral("moreRow_") + screen);
            ASSERT_TRUE(tabTo(row));
            key(Qt::Key_Return);
            ASSERT_TRUE(settledAt(more, 2));
            settle();
            EXPECT_TRUE(inside(focused(), more));
            press(Qt::Key_Tab);
            key(Qt::Key_Escape);
            ASSERT_TRUE(settledAt(more, 1));
            EXPECT_EQ(focused(), row);
        }
    }
    key(Qt::Key_Escape);  // on a tab's first screen: nothing to go back to
    EXPECT_EQ(more->property("depth").toInt(), 1);
}

// The main road by keyboard alone, on a store file: Today → Training → a row → setup → start →
// result (saved) → Done → Today, counted there; and from a setup form the builder opened and
// cancelled, after which Escape closes the form.
class KeyboardEndToEndTest : public KeyboardTest {
protected:
    void SetUp() override {
        openHistory = [file = file] { return test::openStore(file); };
        KeyboardTest::SetUp();
    }
    test::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "history.store";
};

TEST_F(KeyboardEndToEndTest, FromTodayToASavedSessionAndBackWithTheKeyboardAlone) {
    connectTrainer();
    settle();
    QQuickItem* today = stack(QStringLiteral("today"));
    ASSERT_TRUE(tabTo(findItem(today, QStringLiteral("startTraining"))));
    key(Qt::Key_Return);
    ASSERT_EQ(app->router().tab(), AppTab::training);

    QQuickItem* row = findItem(stack(QStringLiteral("training")), QStringLiteral("exercise_3000004"));
    ASSERT_TRUE(tabTo(row));
    key(Qt::Key_Return);
    ASSERT_TRUE(app->router().hasTraining());
    EXPECT_EQ(app->router().training()->exercise.id, 3000004);
    EXPECT_TRUE(inside(focused(), layer()));

    // The builder from the form, cancelled: the form has the keys again and Escape closes it.
    ASSERT_TRUE(tabTo(findItem(layer(), QStringLiteral("duplicateButton"))));
    key(Qt::Key_Return);
    ASSERT_TRUE(builderLayer()->property("active").toBool());
    ASSERT_TRUE(tabTo(findItem(builderLayer(), QStringLiteral("cancelButton"))));
    key(Qt::Key_Return);
    ASSERT_FALSE(builderLayer()->property("active").toBool());
    EXPECT_TRUE(inside(focused(), layer()));
    key(Qt::Key_Escape);
    ASSERT_FALSE(app->router().hasTraining());
    EXPECT_EQ(focused(), row);

    key(Qt::Key_Return);
    ASSERT_TRUE(app->router().hasTraining());
    ASSERT_TRUE(tabTo(findItem(layer(), QStringLiteral("startButton"))));
    key(Qt::Key_Return);
    ASSERT_NE(findItem(layer(), QStringLiteral("zeroingView")), nullptr);
    send(1000, 10);
    for (int second = 0; second < 20; ++second) send(second % 4 < 2 ? 995 : 1005, 50);
    settle();
    ASSERT_NE(findItem(layer(), QStringLiteral("uprightView")), nullptr);
    ASSERT_TRUE(tabTo(findItem(layer(), QStringLiteral("endButton"))));
    key(Qt::Key_Return);
    ASSERT_NE(findItem(layer(), QStringLiteral("doneButton")), nullptr);
    EXPECT_EQ(text(findItem(layer(), QStringLiteral("saveButton"))), "Undo save");
    ASSERT_TRUE(tabTo(findItem(layer(), QStringLiteral("doneButton"))));
    key(Qt::Key_Space);
    ASSERT_FALSE(app->router().hasTraining());

    QQuickItem* todayTab = findItem(root, QStringLiteral("todayTab"));
    ASSERT_TRUE(tabTo(todayTab));
    key(Qt::Key_Return);
    ASSERT_EQ(app->router().tab(), AppTab::today);
    const auto tiles = findItems(today, QStringLiteral("statistic_"));
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(text(findItem(tiles[2], QStringLiteral("statisticValue"))), "1");

    ModelContainer reader = test::openStore(file, true);
    const auto records = reader.mainContext().fetch<TrainingRecord>();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->exerciseID(), 3000004);
}

}  // namespace
}  // namespace ventaro
