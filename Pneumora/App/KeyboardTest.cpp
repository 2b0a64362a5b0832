// The app by keyboard alone: Tab reaches every control of a screen in reading order and shows a
// ring on it, a sheet or page takes the keyboard and gives it back, keys never reach what lies
// behind a sheet, Escape closes the topmost sheet or goes back one screen, and the main road from
// Today to a saved session and back. Any QML warning fails.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/MoreMenu.h"
#include "Pneumora/App/RootTabs.h"
#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/Controls/FileDialogTestSupport.h"
#include "Pneumora/History/HistoryTestSupport.h"
#include "VentaroCore/CustomExerciseDraft.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroStorage/TIRERecord.h"
#include "VentaroStorage/TrainingRecord.h"
#include "VentaroUI/DrawingChecks.h"
#include "VentaroUI/MenuPlacement.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::IsEmpty;

// The contrast of two colours as the accessibility guidelines define it, from 1 to 21.
double contrast(QColor a, QColor b) {
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// What is wrong with the ring in the picture, one line per fault. Along the straight middle of
// each side its outer tone must show (nothing drew over it, nothing cut it); and it must stand out
// at 3:1 at least from what lies just outside it, at three points of four (a text may come close
// on one side).
QStringList ringProblems(const QImage& picture, QRectF ring, double radius, double scale) {
    QStringList problems;
    const QRect r = QRectF(ring.topLeft() * scale, ring.size() * scale).toAlignedRect();
    const int corner = static_cast<int>(std::ceil(radius * scale)) + 2;
    struct Side {
        const char* name;
        QPoint from;
        QPoint to;
        QPoint out;
    };
    const Side sides[] = {
        {"top", {r.left() + corner, r.top() + 1}, {r.right() - corner, r.top() + 1}, {0, -3}},
        {"bottom", {r.left() + corner, r.bottom() - 1}, {r.right() - corner, r.bottom() - 1}, {0, 3}},
        {"left", {r.left() + 1, r.top() + corner}, {r.left() + 1, r.bottom() - corner}, {-3, 0}},
        {"right", {r.right() - 1, r.top() + corner}, {r.right() - 1, r.bottom() - corner}, {3, 0}},
    };
    const QColor tone = picture.pixelColor(r.left() + r.width() / 2, r.top() + 1);
    int faint = 0;
    int outsides = 0;
    for (const Side& side : sides) {
        for (int i = 0; i <= 4; ++i) {
            // Straight sides too short for five points give their middle.
            const QPoint band = side.from.x() > side.to.x() || side.from.y() > side.to.y()
                                    ? (side.from + side.to) / 2
                                    : side.from + (side.to - side.from) * i / 4;
            const QColor shown = picture.pixelColor(band);
            if (contrast(shown, tone) > 1.2)
                problems << QStringLiteral("%1: %2 where the ring's %3 should show").arg(side.name, shown.name(), tone.name());
            if (!picture.rect().contains(band + side.out)) continue;
            ++outsides;
            if (contrast(shown, picture.pixelColor(band + side.out)) < 3) ++faint;
        }
    }
    if (faint * 4 > outsides) problems << QStringLiteral("faint against what lies outside at %1 of %2 points").arg(faint).arg(outsides);
    return problems;
}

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
    // Presses Tab until the item has the focus, as a user does; a row of a list (one Tab stop),
    // until the list has the keys, then Home and Down. False when it never gets them.
    bool tabTo(QQuickItem* item, int limit = 150) {
        QQuickItem* list = item != nullptr && !item->activeFocusOnTab() ? listOf(item) : nullptr;
        for (int i = 0; i < limit && item != nullptr; ++i) {
            if (focused() == item) return true;
            if (list != nullptr && inside(focused(), list)) return arrowTo(list, [&] { return focused() == item; });
            press(Qt::Key_Tab);
        }
        return item != nullptr && focused() == item;
    }
    // The list of rows that holds the item.
    static QQuickItem* listOf(QQuickItem* item) {
        for (QQuickItem* up = item; up != nullptr; up = up->parentItem())
            if (up->inherits("QQuickItemView")) return up;
        return nullptr;
    }
    // Moves the list's current row from its first with Down until the keys are where wanted.
    bool arrowTo(QQuickItem* list, const std::function<bool()>& there) {
        press(Qt::Key_Home);
        for (int i = 0; i < list->property("count").toInt() && !there(); ++i) press(Qt::Key_Down);
        return there();
    }
    // The row of that name in the list, Tab and the arrows bringing the keys there.
    bool keysToRow(QQuickItem* list, const QString& row) {
        for (int i = 0; i < 150 && !inside(focused(), list); ++i) press(Qt::Key_Tab);
        return inside(focused(), list) && arrowTo(list, [&] { return focused()->objectName() == row; });
    }
    bool inside(QQuickItem* item, QQuickItem* container) const {
        return item != nullptr && container != nullptr && (item == container || container->isAncestorOf(item));
    }
    // The controls a user works with under the item, shown and enabled; a list of rows as one.
    static std::vector<QQuickItem*> controls(QQuickItem* under) {
        std::vector<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible() || !item->isEnabled()) return;
            // A list of rows is one stop: the arrows reach its rows.
            if (item->inherits("QQuickItemView") && item->activeFocusOnTab()) {
                found.push_back(item);
                return;
            }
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
    // Tabs to the open builder's name field and types the name there.
    void typeBuilderName(const QString& name) {
        QQuickItem* field = findItem(builderLayer(), QStringLiteral("nameField"));
        ASSERT_TRUE(tabTo(field));
        field->setProperty("text", name);
        QMetaObject::invokeMethod(field, "textEdited");
    }
    // Turns the mouse wheel over the middle of the item by the notches (down when negative), one
    // every 10 ms as a user turns it.
    void turnWheel(QQuickItem* over, int notches) {
        const QPoint at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2)).toPoint();
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, notches < 0 ? -120 : 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            wheel.setTimestamp(static_cast<quint64>(sinceStart.elapsed()) + 1);
            QCoreApplication::sendEvent(window, &wheel);
            QTest::qWait(10);
        }
    }
    // Presses the scroll bar's handle and drags it along the bar to where its middle stands at the
    // share of the bar given.
    // The scroll positions of the bar's list after each step of the drag.
    std::vector<double> dragScrollBar(QQuickItem* bar, double share) {
        const double position = bar->property("position").toDouble();
        const double size = bar->property("size").toDouble();
        const QPoint handle = bar->mapToScene(QPointF(bar->width() / 2, bar->height() * (position + size / 2))).toPoint();
        const QPoint end = bar->mapToScene(QPointF(bar->width() / 2, std::min(bar->height() * share, bar->height() - 1))).toPoint();
        QTest::mouseMove(window, handle);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, handle);
        std::vector<double> positions;
        for (int step = 1; step <= 20; ++step) {
            QTest::mouseMove(window, handle + (end - handle) * step / 20);
            QTest::qWait(20);
            positions.push_back(bar->parentItem()->property("contentY").toDouble());
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end);
        return positions;
    }
    QElapsedTimer sinceStart = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    // Whether the ring shows around the control: the control's middle lies inside it.
    bool worn(QQuickItem* control) {
        if (!visible(ring())) return false;
        const QRectF around = ring()->mapRectToScene(QRectF(0, 0, ring()->width(), ring()->height()));
        return around.contains(control->mapToScene(QPointF(control->width() / 2, control->height() / 2))) &&
               around.width() >= std::min(control->width(), window->width() - 1.0);
    }
};

// Tab goes from the search field to each list of exercises, one stop each on its first row, then
// "New exercise", before it reaches the tab bar, filtered or not; in a list Down walks its rows in
// order, each shown whole in the page as it scrolls.
TEST_F(KeyboardTest, TabWalksTheTrainingTabsListsAndTheArrowsTheirRows) {
    app->router().setTab(AppTab::training);
    settle();
    QQuickItem* training = stack(QStringLiteral("training"));
    QQuickItem* search = findItem(training, QStringLiteral("searchField"));
    QQuickItem* scroll = findItem(training, QStringLiteral("catalogList"));
    QQuickItem* tabBar = findItem(root, QStringLiteral("tabBar"));
    const auto shownWhole = [&] {
        const QRectF shown = focused()->mapRectToItem(scroll, QRectF(0, 0, focused()->width(), focused()->height()));
        return shown.top() >= 0 && shown.bottom() <= scroll->height();
    };
    for (const QString& query : {QString(), QStringLiteral("table")}) {
        SCOPED_TRACE(query.toStdString());
        search->setProperty("text", query);
        settle();
        search->forceActiveFocus(Qt::TabFocusReason);
        std::vector<QString> stops;
        std::vector<QString> rows;
        for (int i = 0; i < 40; ++i) {
            press(Qt::Key_Tab);
            settle();
            if (inside(focused(), tabBar)) break;
            stops.push_back(focused()->objectName());
            QQuickItem* list = focused()->activeFocusOnTab() ? nullptr : listOf(focused());
            for (int row = 0; list != nullptr && row < list->property("count").toInt(); ++row) {
                if (row > 0) press(Qt::Key_Down);
                rows.push_back(focused()->objectName());
                EXPECT_TRUE(shownWhole()) << rows.back().toStdString();
            }
        }
        std::vector<QString> firstRows;
        for (QQuickItem* list : findItems(training, QStringLiteral("catalogRows")))
            if (list->isVisible() && list->property("count").toInt() > 0)
                firstRows.push_back(findItems(list, QStringLiteral("exercise_")).front()->objectName());
        firstRows.push_back(QStringLiteral("newExercise"));
        std::vector<QString> expected;
        for (QQuickItem* row : findItems(training, QStringLiteral("exercise_"))) expected.push_back(row->objectName());
        EXPECT_GE(expected.size(), 2u);
        EXPECT_EQ(stops, firstRows);
        EXPECT_EQ(rows, expected);
        EXPECT_TRUE(inside(focused(), tabBar));
    }

    // After the keys went down a list, the wheel takes the page back up and it stays there.
    search->setProperty("text", QString());
    settle();
    ASSERT_TRUE(tabTo(findItems(training, QStringLiteral("exercise_")).back()));
    settle();
    const double down = scroll->property("contentItem").value<QQuickItem*>()->property("contentY").toDouble();
    ASSERT_GT(down, 200);
    QQuickItem* page = scroll->property("contentItem").value<QQuickItem*>();
    turnWheel(scroll, 10);
    ASSERT_TRUE(waitUntil([&] { return !page->property("moving").toBool(); }, 5000));
    const double up = page->property("contentY").toDouble();
    EXPECT_LT(up, down - 200);
    settle();
    EXPECT_EQ(page->property("contentY").toDouble(), up);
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
        EXPECT_TRUE(ring()->isVisible());
        EXPECT_TRUE(worn(control));
    }
    grab(QStringLiteral("keyboard-focus-ring"));
    app->router().setTab(AppTab::training);
    settle();
    QQuickItem* row = findItem(stack(QStringLiteral("training")), QStringLiteral("exercise_3000004"));
    ASSERT_TRUE(tabTo(row));
    settle();
    EXPECT_TRUE(worn(row));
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
    typeBuilderName(QStringLiteral("Box"));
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
             typeBuilderName(QStringLiteral("Box"));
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

// The mouse takes the History list where the user takes it, also after a session was opened from
// it and left: the wheel turned over a history of 60 imported sessions reaches its end, as it does
// without the visit, and so does the scroll bar dragged to its bottom. The rows the list lets go
// of while it scrolls take the keys nowhere.
TEST_F(KeyboardTest, TheWheelAndTheScrollBarTakeTheHistoryListWhereTheUserTakesIt) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("history.json"));
    HistoryArchive archive;
    archive.exported = clock.now();
    for (int i = 1; i <= 60; ++i)
        archive.training.push_back(TrainingRecord(clock.now() - 3600.0 * i, 2, "Session " + std::to_string(i) + " of 60",
                                                  "beginner", 300, std::nullopt, std::nullopt, std::nullopt,
                                                  std::nullopt, 0, DialSetting{"F", "6"})
                                       .backingData());
    {
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(QByteArray::fromStdString(archive.encoded()));
    }
    app->router().setTab(AppTab::history);
    settle();
    QQuickItem* history = stack(QStringLiteral("history"));
    QObject* transfer = findItem(history, QStringLiteral("historyScreen"))->property("transfer").value<QObject*>();
    QMetaObject::invokeMethod(transfer, "importFile", Q_ARG(QUrl, QUrl::fromLocalFile(file)));
    ASSERT_TRUE(waitUntil([&] { return transfer->property("hasMessage").toBool(); }, 10'000));
    ASSERT_EQ(transfer->property("messageTitle").toString(), "History imported");
    QMetaObject::invokeMethod(transfer, "dismissMessage");
    settle();
    QQuickItem* list = findItem(history, QStringLiteral("historyList"));
    ASSERT_EQ(list->property("count").toInt(), 60);
    // The list, made before its rows arrived, takes the keys on its first row.
    for (int i = 0; i < 150 && !inside(focused(), list); ++i) press(Qt::Key_Tab);
    settle();
    EXPECT_EQ(focused(), findItem(list, QStringLiteral("sessionRow_0")));
    EXPECT_TRUE(worn(focused()));
    findItem(root, QStringLiteral("tabBar"))->forceActiveFocus(Qt::TabFocusReason);

    const auto still = [&] {
        return waitUntil([&] { return !list->property("moving").toBool() && !list->property("flicking").toBool(); }, 5000);
    };
    const auto turnTheWheel = [&] {
        turnWheel(list, -120);
        return still();
    };
    // The drag to the bar's bottom moves the list down all the way, never back.
    const auto dragTheScrollBar = [&] {
        QQuickItem* bar = findItem(list, QStringLiteral("historyScrollBar"));
        if (bar == nullptr) return false;
        const std::vector<double> positions = dragScrollBar(bar, 1);
        for (std::size_t i = 1; i < positions.size(); ++i)
            EXPECT_GE(positions[i], positions[i - 1] - 1) << "step " << i;
        return still();
    };
    const auto atTheEnd = [&] {
        settle();
        QQuickItem* last = findItem(list, QStringLiteral("sessionRow_59"));
        return list->property("atYEnd").toBool() && last != nullptr && last->mapToItem(list, QPointF(0, 0)).y() < list->height();
    };
    // Opens the session at the top with a click and goes back with the arrow.
    const auto visit = [&] {
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        settle();
        ScreenFixture::press(findItem(list, QStringLiteral("sessionRow_0")));
        ASSERT_TRUE(settledAt(history, 2));
        ScreenFixture::press(findItem(history, QStringLiteral("backButton")));
        ASSERT_TRUE(settledAt(history, 1));
        settle();
    };

    ASSERT_TRUE(turnTheWheel());
    EXPECT_TRUE(atTheEnd()) << list->property("contentY").toDouble();
    visit();
    ASSERT_TRUE(turnTheWheel());
    EXPECT_TRUE(atTheEnd()) << list->property("contentY").toDouble();
    // The row opened is the current one, kept while it is scrolled out of view.
    EXPECT_EQ(list->property("currentIndex").toInt(), 0);
    EXPECT_EQ(focused(), findItem(list, QStringLiteral("sessionRow_0")));
    visit();
    ASSERT_TRUE(dragTheScrollBar());
    EXPECT_TRUE(atTheEnd()) << list->property("contentY").toDouble();
}

// End and Home reach the last and the first of many rows, Page Down and Page Up move the current
// row by what the list shows, and Down and Up by one: each time the row is ringed and shows whole.
TEST_F(KeyboardTest, TheKeysCrossALongListByThePageAndToItsEnds) {
    ModelContext& context = app->history().mainContext();
    for (int i = 0; i < 300; ++i) context.insert(fixtures::timerOnlySession(clock.now() - 600.0 * (i + 1)));
    context.save();
    app->router().setTab(AppTab::history);
    settle();
    QQuickItem* list = findItem(root, QStringLiteral("historyList"));
    const auto current = [&] { return list->property("currentIndex").toInt(); };
    const auto ringedAndShown = [&](int index) {
        settle();
        QQuickItem* row = findItem(list, QStringLiteral("sessionRow_%1").arg(index));
        if (row == nullptr || focused() != row || !worn(row)) return false;
        const QRectF place = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
        return place.top() >= 0 && place.bottom() <= list->height();
    };
    for (int i = 0; i < 150 && !inside(focused(), list); ++i) press(Qt::Key_Tab);
    ASSERT_TRUE(inside(focused(), list));
    settle();
    EXPECT_TRUE(ringedAndShown(0));

    key(Qt::Key_End);
    EXPECT_EQ(current(), 299);
    EXPECT_TRUE(ringedAndShown(299));
    key(Qt::Key_Home);
    EXPECT_EQ(current(), 0);
    EXPECT_TRUE(ringedAndShown(0));

    key(Qt::Key_PageDown);
    const int page = current();
    QQuickItem* first = findItem(list, QStringLiteral("sessionRow_0"));
    // A screenful: the rows that showed with the first one at the top.
    EXPECT_GE(page, static_cast<int>(list->height() / first->height()) - 2);
    EXPECT_LE(page, static_cast<int>(list->height() / first->height()) + 1);
    EXPECT_TRUE(ringedAndShown(page));
    key(Qt::Key_PageDown);
    EXPECT_GE(current(), 2 * page - 1);
    EXPECT_TRUE(ringedAndShown(current()));
    key(Qt::Key_PageUp);
    EXPECT_LE(current(), page + 1);
    EXPECT_TRUE(ringedAndShown(current()));
    const int before = current();
    key(Qt::Key_Down);
    EXPECT_EQ(current(), before + 1);
    EXPECT_TRUE(ringedAndShown(before + 1));
    key(Qt::Key_Up);
    EXPECT_TRUE(ringedAndShown(before));
    key(Qt::Key_End);
    key(Qt::Key_PageDown);
    EXPECT_TRUE(ringedAndShown(299));
    grab(QStringLiteral("keyboard-history-end"));

    // The wheel and the scroll bar then take the list where the user takes them, the current row
    // staying; Up goes on from it and shows it again.
    const auto place = [&] { return list->property("contentY").toDouble(); };
    const double atEnd = place();
    turnWheel(list, 15);
    ASSERT_TRUE(waitUntil([&] { return !list->property("moving").toBool(); }, 5000));
    const double turned = place();
    EXPECT_LT(turned, atEnd - 200);
    settle();
    EXPECT_EQ(place(), turned);
    EXPECT_EQ(current(), 299);
    dragScrollBar(findItem(list, QStringLiteral("historyScrollBar")), 0.5);
    settle();
    const double dragged = place();
    EXPECT_LT(dragged, turned - 200);
    settle();
    EXPECT_EQ(place(), dragged);
    EXPECT_EQ(current(), 299);
    key(Qt::Key_Up);
    EXPECT_TRUE(ringedAndShown(298));
}

// Sports by keys: the arrows go on from the program the keys are on, one reached by keys or one
// the user opened by a click and came back from: Down from Combat Sports goes to the program below
// it, ringed, and Return opens that one.
TEST_F(KeyboardTest, TheArrowsGoOnFromTheSportTheKeysAreOn) {
    app->router().setTab(AppTab::sports);
    settle();
    QQuickItem* sports = stack(QStringLiteral("sports"));
    QQuickItem* list = findItem(sports, QStringLiteral("sportsList"));
    auto* programs = list->property("model").value<QAbstractItemModel*>();
    ASSERT_NE(programs, nullptr);
    QStringList ids;
    for (int i = 0; i < programs->rowCount(); ++i)
        ids << programs->index(i, 0).data(programs->roleNames().key("categoryID")).toString();
    const qsizetype combat = ids.indexOf(QStringLiteral("combatsports"));
    ASSERT_GE(combat, 0);
    ASSERT_LT(combat + 1, ids.size());
    const QString below = QStringLiteral("category_") + ids.at(combat + 1);

    ASSERT_TRUE(tabTo(findItem(list, QStringLiteral("category_combatsports"))));
    key(Qt::Key_Down);
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->objectName(), below);
    EXPECT_TRUE(worn(focused()));

    findItem(root, QStringLiteral("tabBar"))->forceActiveFocus(Qt::MouseFocusReason);
    ScreenFixture::press(findItem(list, QStringLiteral("category_combatsports")));
    ASSERT_TRUE(settledAt(sports, 2));
    key(Qt::Key_Escape);
    ASSERT_TRUE(settledAt(sports, 1));
    ASSERT_EQ(focused()->objectName(), "category_combatsports");
    key(Qt::Key_Down);
    EXPECT_EQ(focused()->objectName(), below);
    EXPECT_TRUE(worn(focused()));
    grab(QStringLiteral("keyboard-sports-row"));
    key(Qt::Key_Return);
    ASSERT_TRUE(settledAt(sports, 2));
    EXPECT_EQ(findItem(sports, QStringLiteral("navigationStack"))->property("currentItem").value<QObject*>()->property("categoryID").toString(),
              ids.at(combat + 1));
}

// Rows with a context menu, one of each kind, in a history that holds one of each record.
class KeyboardRowsTest : public KeyboardTest {
protected:
    void SetUp() override {
        KeyboardTest::SetUp();
        storeOneRowOfEachKind();
    }
    // A key as the window system hands it over, through the window's shortcuts first.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window, key, modifiers);
        settle();
    }
    QQuickItem* openMenu() {
        const auto popups = openPopups(*window);
        return popups.empty() ? nullptr : popups.back();
    }
    // Walks Tab once around the container from the container itself, as it has the keyboard when
    // it opens; the steps that go back against where the controls stand (up, or to the start on
    // one line), one line each.
    std::vector<std::string> backwardSteps(QQuickItem* container) {
        // A sheet's screen itself, as when it opens: a focus scope would hand the keyboard on to
        // the control it had last, so each scope lets go of it up to the screen.
        auto* screen = container->property("item").value<QQuickItem*>();
        if (screen == nullptr) screen = container;
        screen->forceActiveFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 20 && focused() != screen && inside(focused(), screen); ++i) focused()->setFocus(false);
        std::vector<QQuickItem*> cycle;
        for (int i = 0; i < 200; ++i) {
            press(Qt::Key_Tab);
            QQuickItem* now = focused();
            if (!inside(now, container) || (!cycle.empty() && now == cycle.front())) break;
            cycle.push_back(now);
        }
        const auto place = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        const auto name = [](QQuickItem* item) {
            return (item->objectName().isEmpty() ? item->property("text").toString() : item->objectName()).toStdString();
        };
        std::vector<std::string> steps;
        if (cycle.size() < 2) steps.push_back("Tab reached " + std::to_string(cycle.size()) + " controls");
        for (std::size_t i = 0; i + 1 < cycle.size(); ++i) {
            QQuickItem* from = cycle[i];
            QQuickItem* to = cycle[i + 1];
            const QRectF a = place(from);
            const QRectF b = place(to);
            const double overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
            const bool oneLine = overlap > 0.5 * std::min(a.height(), b.height());
            if (oneLine ? b.center().x() < a.center().x() : b.center().y() < a.center().y())
                steps.push_back(name(from) + " → " + name(to));
        }
        return steps;
    }
    QQuickItem* exerciseRow() { return findItem(stack(QStringLiteral("training")), QStringLiteral("yourExercise_0")); }
    std::size_t storedExercises() { return app->history().mainContext().fetch<CustomExerciseRecord>().size(); }
    // Whether the item shows whole in the window, inside whatever clips it and clear of the tab bar.
    bool shownWhole(QQuickItem* item) {
        QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem())
            if (up->clip()) place &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        QQuickItem* tabBar = findItem(root, QStringLiteral("tabBar"));
        const QRectF bar = tabBar->mapRectToScene(QRectF(0, 0, tabBar->width(), tabBar->height()));
        return place.height() >= item->height() - 1 && !place.intersects(bar) &&
               QRectF(0, 0, window->width(), window->height()).contains(place);
    }
    // Where the keys are now: on the item, with the ring, shown whole.
    void keysOn(QQuickItem* item) {
        settle();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(focused(), nullptr);
        EXPECT_EQ(focused(), item) << describe(focused()).toStdString();
        EXPECT_TRUE(worn(item));
        EXPECT_TRUE(shownWhole(item)) << describe(item).toStdString();
    }
    // Picks the entry of the menu that just opened with the arrows and Return.
    void chooseInMenu(const QString& entry) {
        ASSERT_TRUE(waitUntil([&] { return openMenu() != nullptr; }, 2000));
        for (int i = 0; i < 4 && text(focused()) != entry; ++i) type(Qt::Key_Down);
        ASSERT_EQ(text(focused()), entry);
        type(Qt::Key_Return);
    }
};

// The Menu key and Shift+F10 open the focused row's menu with the keyboard in it; Escape closes it
// and the row has the keyboard again.
TEST_F(KeyboardRowsTest, TheMenuKeyAndShiftF10OpenEveryRowsMenu) {
    struct Row {
        const char* name;
        std::function<void()> show;
    };
    const auto moreScreen = [this](const char* row, const char* next) {
        return [this, row, next] {
            app->router().setTab(AppTab::more);
            settle();
            click(findItem(stack(QStringLiteral("more")), QString::fromLatin1(row)));
            if (next != nullptr) click(findItem(stack(QStringLiteral("more")), QString::fromLatin1(next)));
            settle();
        };
    };
    const auto onTab = [this](AppTab tab) {
        return [this, tab] {
            app->router().setTab(tab);
            settle();
        };
    };
    // Running stands below the first screenful of sports. A list makes the rows below its view in
    // idle time, part by part, so the list is scrolled until the row shows, made whole.
    const auto sportsEnd = [this] {
        app->router().setTab(AppTab::sports);
        settle();
        QQuickItem* list = findItem(stack(QStringLiteral("sports")), QStringLiteral("sportsList"));
        const auto shows = [&] {
            const QQuickItem* row = findItem(list, QStringLiteral("category_running"));
            return row != nullptr && row->mapToItem(list, QPointF(0, row->height())).y() <= list->height();
        };
        for (int step = 0; step < 20 && !shows(); ++step) {
            list->setProperty("contentY", list->property("contentY").toReal() + list->height() / 2);
            settle();
        }
    };
    const Row rows[] = {
        {"sessionRow_0", onTab(AppTab::history)},
        {"lungTestRow_0", onTab(AppTab::history)},
        {"yourExercise_0", onTab(AppTab::training)},
        {"chip_running", onTab(AppTab::today)},
        {"category_running", sportsEnd},
        {"historyRow_0", moreScreen("moreRow_FreedivingScreen", nullptr)},
        {"tireRow_0", moreScreen("moreRow_GamesAndTestsScreen", "gamesRow_tire")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.show();
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
                                             std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
            SCOPED_TRACE(key == Qt::Key_Menu ? "Menu" : "Shift+F10");
            QQuickItem* item = findItem(root, QString::fromLatin1(row.name));
            ASSERT_NE(item, nullptr);
            item->forceActiveFocus(Qt::TabFocusReason);
            ASSERT_EQ(focused(), item);
            type(key, modifiers);
            ASSERT_TRUE(waitUntil([&] { return openMenu() != nullptr; }, 2000));
            EXPECT_TRUE(inside(focused(), openMenu()));
            // Arrows walk its entries.
            type(Qt::Key_Down);
            EXPECT_TRUE(focused()->inherits("QQuickMenuItem")) << focused()->metaObject()->className();
            type(Qt::Key_Escape);
            // Once the menu has faded out.
            EXPECT_TRUE(waitUntil([&] { return openMenu() == nullptr && focused() == item; }, 2000));
        }
        // Without the keyboard on the row the keys open nothing.
        findItem(root, QStringLiteral("tabBar"))->forceActiveFocus(Qt::TabFocusReason);
        type(Qt::Key_Menu);
        EXPECT_EQ(openMenu(), nullptr);
    }
    // A picture of a menu opened by key, under its row's start, at phone and desktop width.
    for (const QSize size : {QSize(390, 844), QSize(1280, 800)}) {
        window->resize(size);
        app->router().setTab(AppTab::training);
        settle();
        ASSERT_TRUE(tabTo(exerciseRow()));
        type(Qt::Key_Menu);
        ASSERT_TRUE(waitUntil([&] { return openMenu() != nullptr; }, 2000));
        waitUntil([] { return false; }, 300);  // faded in
        savePicture(*window, QStringLiteral("screens"), QStringLiteral("keyboard-row-menu-%1").arg(size.width()));
        type(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return openMenu() == nullptr; }, 2000));
    }
    window->resize(390, 844);
}

// A row's menu opened by key stands whole in the window with all its entries: on the last row of
// a long list, above the row, which it leaves uncovered; the apnea record's "…" menu opened by key
// stands under its button.
TEST_F(KeyboardRowsTest, AMenuOpenedByKeyStandsWholeInTheWindow) {
    ModelContext& context = app->history().mainContext();
    // The oldest, the last row, has breaths: its menu has two entries.
    for (int i = 0; i < 12; ++i) context.insert(detailedSession(clock.now() - 2 * 86'400 - 3600 * i));
    context.save();
    bool aboveOnce = false;
    const auto place = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    // What of the open menu's entries does not show whole in the window.
    const auto hiddenEntries = [&](QQuickItem* menu) {
        QStringList hidden;
        const QRectF shown = place(menu) & QRectF(0, 0, window->width(), window->height());
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->inherits("QQuickMenuItem") && item->height() > 0) {
                if (!shown.adjusted(-1, -1, 1, 1).contains(place(item))) hidden << describe(item);
                return;
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(menu);
        return hidden;
    };
    for (const QSize size : {QSize(390, 844), QSize(360, 640)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        app->router().setTab(AppTab::history);
        settle();
        QQuickItem* list = findItem(root, QStringLiteral("historyList"));
        scrollToEnd(list);
        const int last = findItem(root, QStringLiteral("historyScreen"))->property("sessions").value<QObject*>()->property("count").toInt() - 1;
        QQuickItem* row = findItem(list, QStringLiteral("sessionRow_%1").arg(last));
        ASSERT_NE(row, nullptr);
        row->forceActiveFocus(Qt::TabFocusReason);
        type(Qt::Key_Menu);
        ASSERT_TRUE(waitUntil([&] { return openMenu() != nullptr; }, 2000));
        waitUntil([] { return false; }, 300);  // faded in
        QQuickItem* menu = openMenu();
        EXPECT_THAT(hiddenEntries(menu), IsEmpty());
        EXPECT_TRUE(visible(findItem(menu, QStringLiteral("shareBreathsItem"))));
        EXPECT_FALSE(place(menu).adjusted(1, 1, -1, -1).intersects(place(row)));
        if (place(row).bottom() + place(menu).height() > window->height() - MenuPlacement::margin) {
            EXPECT_LE(place(menu).bottom(), place(row).top() + 1);
            aboveOnce = true;
        }
        savePicture(*window, QStringLiteral("screens"), QStringLiteral("keyboard-last-row-menu-%1").arg(size.width()));
        type(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return openMenu() == nullptr; }, 2000));
    }
    window->resize(390, 844);
    EXPECT_TRUE(aboveOnce);

    app->router().setTab(AppTab::more);
    settle();
    QQuickItem* more = stack(QStringLiteral("more"));
    click(findItem(more, QStringLiteral("moreRow_FreedivingScreen")));
    ASSERT_TRUE(tabTo(findItem(more, QStringLiteral("historyRow_0"))));
    type(Qt::Key_Return);
    ASSERT_TRUE(settledAt(more, 3));
    QQuickItem* button = findItem(more, QStringLiteral("moreButton"));
    ASSERT_TRUE(tabTo(button));
    type(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return openMenu() != nullptr; }, 2000));
    waitUntil([] { return false; }, 300);
    QQuickItem* menu = openMenu();
    EXPECT_THAT(hiddenEntries(menu), IsEmpty());
    EXPECT_NEAR(place(menu).top(), place(button).bottom(), 2);
    EXPECT_LT(place(menu).left(), place(button).right());
    EXPECT_GT(place(menu).right(), place(button).left());
    type(Qt::Key_Escape);
}

// Your own exercise by keys alone: its menu's "Edit" opens the builder on it, its "Delete" and the
// Delete key ask first (Escape keeps it); the swipe's actions, which the menu offers, stay off the
// Tab road.
TEST_F(KeyboardRowsTest, YourExercisesAreEditedAndDeletedByKeys) {
    app->router().setTab(AppTab::training);
    settle();
    ASSERT_TRUE(tabTo(exerciseRow()));
    type(Qt::Key_Menu);
    type(Qt::Key_Down);
    type(Qt::Key_Return);
    ASSERT_TRUE(builderLayer()->property("active").toBool());
    EXPECT_EQ(text(findItem(builderLayer(), QStringLiteral("nameField"))), "Evening calm");
    type(Qt::Key_Escape);
    ASSERT_FALSE(builderLayer()->property("active").toBool());
    EXPECT_EQ(focused(), exerciseRow());
    waitUntil([] { return false; }, 300);  // until the menu has faded out: it opens again only then

    QObject* question = findItem(root, QStringLiteral("yourExercisesSection"))->property("deleteConfirmation").value<QObject*>();
    ASSERT_NE(question, nullptr);
    type(Qt::Key_Menu);
    type(Qt::Key_Down);
    type(Qt::Key_Down);
    type(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return question->property("opened").toBool(); }));
    type(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !question->property("visible").toBool(); }));
    EXPECT_EQ(storedExercises(), 1u);
    EXPECT_EQ(focused(), exerciseRow());

    // The swipe's actions are for the mouse: shown, Tab goes from the row on to "New exercise", and
    // the row's menu offers them.
    QQmlExpression open(qmlContext(exerciseRow()), exerciseRow(), QStringLiteral("swipe.open(SwipeDelegate.Right)"));
    open.evaluate();
    settle();
    type(Qt::Key_Tab);
    EXPECT_EQ(focused(), findItem(root, QStringLiteral("newExercise")));
    QQmlExpression close(qmlContext(exerciseRow()), exerciseRow(), QStringLiteral("swipe.close()"));
    close.evaluate();
    settle();

    exerciseRow()->forceActiveFocus(Qt::TabFocusReason);
    type(Qt::Key_Delete);
    ASSERT_TRUE(waitUntil([&] { return question->property("opened").toBool(); }));
    ASSERT_TRUE(tabTo(findItem(root, QStringLiteral("confirmDeleteButton"))));
    type(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return storedExercises() == 0; }));
    EXPECT_EQ(exerciseRow(), nullptr);
}

// The keys keep their place after each action on a row: after a delete on the next row (the one
// before at the end, the section's first control once it is empty), after an edit on its row,
// after "Move down" and "Move up" on the moved part, after a new exercise's save on "New
// exercise"; each time with the ring on it, shown whole in the window, and a list that stays
// where it was.
TEST_F(KeyboardRowsTest, TheKeysKeepTheirPlaceAfterEveryAction) {
    ModelContext& context = app->history().mainContext();
    for (const char* name : {"Morning calm", "Noon calm"}) {
        CustomExerciseDraft draft;
        draft.name = name;
        context.insert(std::make_shared<CustomExerciseRecord>(draft.build(9'000'001 + int(storedExercises())),
                                                              clock.now() - 500 + 100 * double(storedExercises())));
        context.save();
    }
    context.insert(std::make_shared<TIRERecord>(clock.now() - 2 * 86'400, std::vector<TIRETest::Breath>{{120, 50, 2}}));
    for (int i = 0; i < 12; ++i) context.insert(detailedSession(clock.now() - 7200 - 3600 * i));
    context.save();
    settle();
    const auto named = [this](const char* name) { return findItem(root, QString::fromLatin1(name)); };
    QObject* question = named("yourExercisesSection")->property("deleteConfirmation").value<QObject*>();
    const auto confirmDelete = [&] {
        ASSERT_TRUE(waitUntil([&] { return question->property("opened").toBool(); }));
        ASSERT_TRUE(tabTo(named("confirmDeleteButton")));
        type(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return !question->property("visible").toBool(); }));
    };
    const auto rowName = [](QQuickItem* row) { return row != nullptr ? row->property("name").toString() : QString(); };

    // Your exercises: an edit saved, then deletes by the Delete key and by the menu.
    app->router().setTab(AppTab::training);
    settle();
    ASSERT_TRUE(tabTo(named("yourExercise_0")));
    type(Qt::Key_Menu);
    chooseInMenu(QStringLiteral("Edit"));
    ASSERT_TRUE(builderLayer()->property("active").toBool());
    for (int step = 1; step < 5; ++step) click(findItem(builderLayer(), QStringLiteral("nextButton")));
    ASSERT_TRUE(tabTo(findItem(builderLayer(), QStringLiteral("saveButton"))));
    type(Qt::Key_Return);
    ASSERT_FALSE(builderLayer()->property("active").toBool());
    keysOn(named("yourExercise_0"));
    EXPECT_EQ(rowName(focused()), "Evening calm");

    type(Qt::Key_Delete);
    confirmDelete();
    keysOn(named("yourExercise_0"));
    EXPECT_EQ(rowName(focused()), "Morning calm");
    ASSERT_TRUE(tabTo(named("yourExercise_1")));
    type(Qt::Key_Menu);
    chooseInMenu(QStringLiteral("Delete"));
    confirmDelete();
    keysOn(named("yourExercise_0"));
    EXPECT_EQ(rowName(focused()), "Morning calm");
    grab(QStringLiteral("keyboard-after-delete"));
    type(Qt::Key_Delete);
    confirmDelete();
    EXPECT_EQ(storedExercises(), 0u);
    keysOn(named("newExercise"));

    // A new exercise saved: back on "New exercise", in view above the tab bar.
    type(Qt::Key_Return);
    ASSERT_TRUE(builderLayer()->property("active").toBool());
    typeBuilderName(QStringLiteral("Box"));
    for (int step = 1; step < 5; ++step) click(findItem(builderLayer(), QStringLiteral("nextButton")));
    ASSERT_TRUE(tabTo(findItem(builderLayer(), QStringLiteral("saveButton"))));
    type(Qt::Key_Return);
    ASSERT_FALSE(builderLayer()->property("active").toBool());
    EXPECT_EQ(storedExercises(), 1u);
    keysOn(named("newExercise"));

    // The builder's parts: the keys follow the part moved down, then up.
    app->builders().openNew();
    settle();
    click(findItem(builderLayer(), QStringLiteral("nextButton")));
    ASSERT_TRUE(tabTo(findItem(builderLayer(), QStringLiteral("addPart"))));
    type(Qt::Key_Return);
    ASSERT_TRUE(tabTo(findItem(builderLayer(), QStringLiteral("partActions_0"))));
    type(Qt::Key_Return);
    chooseInMenu(QStringLiteral("Move down"));
    keysOn(findItem(builderLayer(), QStringLiteral("partActions_1")));
    type(Qt::Key_Return);
    chooseInMenu(QStringLiteral("Move up"));
    keysOn(findItem(builderLayer(), QStringLiteral("partActions_0")));
    app->builders().builder()->cancel();
    settle();

    // A TIRE test deleted from its menu: the next one.
    app->router().setTab(AppTab::more);
    settle();
    click(findItem(stack(QStringLiteral("more")), QStringLiteral("moreRow_GamesAndTestsScreen")));
    click(findItem(stack(QStringLiteral("more")), QStringLiteral("gamesRow_tire")));
    ASSERT_TRUE(tabTo(named("tireRow_0")));
    const QString second = text(findItem(named("tireRow_1"), QStringLiteral("tireRowValues")));
    type(Qt::Key_Menu);
    chooseInMenu(QStringLiteral("Delete"));
    keysOn(named("tireRow_0"));
    EXPECT_EQ(text(findItem(focused(), QStringLiteral("tireRowValues"))), second);

    // A History session deleted from its menu, far down the list: the next one, and the list
    // stays there.
    app->router().setTab(AppTab::history);
    settle();
    QQuickItem* list = named("historyList");
    ASSERT_TRUE(keysToRow(list, QStringLiteral("sessionRow_11")));
    const double scrolled = list->property("contentY").toDouble();
    EXPECT_GT(scrolled, 100);
    const QString next = text(findItem(named("sessionRow_12"), QStringLiteral("sessionDate")));
    type(Qt::Key_Menu);
    chooseInMenu(QStringLiteral("Delete"));
    keysOn(named("sessionRow_11"));
    EXPECT_EQ(text(findItem(focused(), QStringLiteral("sessionDate"))), next);
    EXPECT_NEAR(list->property("contentY").toDouble(), scrolled, 120);
}

// The keys stay on the History list's next row after every delete of the row at the bottom of the
// view: by the menu, by the Delete key (which asks first, naming the session: Escape keeps it) and
// by the edit mode's minus, clicked; each time on the next row, in view, the list where it was, and
// after a delete by keys with the ring on it. From there Down goes to the row below it, Tab to the
// control after the list and Shift+Tab back to the row. Rows that arriving data (an import, a sync)
// adds above or below keep the keys on their row, and the list where it was; so do rows added to
// Your exercises, whose last row deleted leaves the keys on the one before it, Tab going on to "New
// exercise".
TEST_F(KeyboardRowsTest, TheKeysStayOnTheNextHistoryRowAfterEveryDelete) {
    ModelContext& context = app->history().mainContext();
    for (int i = 0; i < 16; ++i) context.insert(detailedSession(clock.now() - 7200 - 3600 * i));
    context.save();
    app->router().setTab(AppTab::history);
    settle();
    QQuickItem* list = findItem(root, QStringLiteral("historyList"));
    auto* sessions = qobject_cast<QAbstractItemModel*>(
        findItem(root, QStringLiteral("historyScreen"))->property("sessions").value<QObject*>());
    ASSERT_NE(sessions, nullptr);
    const auto role = [&](int row, const char* name) {
        return sessions->index(row, 0).data(sessions->roleNames().key(QByteArray(name))).toString();
    };
    const auto row = [&](int index) { return findItem(list, QStringLiteral("sessionRow_%1").arg(index)); };
    const auto shownAt = [&](QQuickItem* item) { return item != nullptr ? item->mapToItem(list, QPointF(0, 0)).y() : -1e9; };
    // Down from the first row until the keys are on the session row at the bottom of the view; its row.
    const auto keysToTheBottomRow = [&] {
        for (int i = 0; i < 150 && !inside(focused(), list); ++i) press(Qt::Key_Tab);
        press(Qt::Key_Home);
        for (int i = 0; i < 100; ++i) {
            QQuickItem* now = focused();
            if (now->objectName().startsWith(QStringLiteral("sessionRow_")) &&
                now->mapToItem(list, QPointF(0, now->height())).y() >= list->height() - 24)
                return now->objectName().mid(QStringLiteral("sessionRow_").size()).toInt();
            press(Qt::Key_Down);
        }
        return -1;
    };
    QObject* question = findItem(root, QStringLiteral("historyScreen"))->findChild<QObject*>(QStringLiteral("rowDeleteQuestion"));
    ASSERT_NE(question, nullptr);
    const auto asked = [&] { return waitUntil([&] { return question->property("opened").toBool(); }); };
    const auto answered = [&] { return waitUntil([&] { return !question->property("visible").toBool(); }); };
    struct Delete {
        const char* name;
        bool byKeys;
        std::function<void(int)> act;  // on the row the keys are on
    };
    const Delete deletes[] = {
        {"the menu", true, [&](int) {
             type(Qt::Key_Menu);
             chooseInMenu(QStringLiteral("Delete"));
         }},
        {"the Delete key", true, [&](int index) {
             const int before = sessions->rowCount();
             QQuickItem* keys = focused();
             type(Qt::Key_Delete);
             ASSERT_TRUE(asked());
             EXPECT_EQ(question->property("title").toString(),
                       QStringLiteral("Delete \u201c%1\u201d from %2?").arg(role(index, "name"), role(index, "date")));
             EXPECT_EQ(text(focused()), "Cancel");
             grab(QStringLiteral("keyboard-history-delete-question"));
             type(Qt::Key_Escape);
             ASSERT_TRUE(answered());
             EXPECT_EQ(sessions->rowCount(), before);
             EXPECT_EQ(focused(), keys);
             type(Qt::Key_Delete);
             ASSERT_TRUE(asked());
             ASSERT_TRUE(tabTo(findItem(root, QStringLiteral("confirmRowDeleteButton"))));
             type(Qt::Key_Return);
             ASSERT_TRUE(answered());
         }},
        {"the edit mode's minus", false, [&](int index) {
             ScreenFixture::press(findItem(row(index), QStringLiteral("editDeleteButton")));
         }},
    };
    for (const Delete& action : deletes) {
        SCOPED_TRACE(action.name);
        if (!action.byKeys) {
            ASSERT_TRUE(tabTo(findItem(root, QStringLiteral("editButton"))));
            type(Qt::Key_Return);
        }
        const int index = keysToTheBottomRow();
        ASSERT_GT(index, 0);
        ASSERT_LT(index, sessions->rowCount() - 1);
        const double place = shownAt(row(index));
        const double scrolled = list->property("contentY").toDouble();
        const QString next = role(index + 1, "date");
        const int before = sessions->rowCount();
        action.act(index);
        EXPECT_EQ(sessions->rowCount(), before - 1);
        QQuickItem* now = row(index);

        if (action.byKeys) {
            keysOn(now);
        } else {
            settle();
            EXPECT_EQ(focused(), now);
            EXPECT_TRUE(shownWhole(now));
        }
        EXPECT_EQ(text(findItem(now, QStringLiteral("sessionDate"))), next);
        EXPECT_NEAR(shownAt(now), place, 1);
        EXPECT_NEAR(list->property("contentY").toDouble(), scrolled, 1);
        grab(QStringLiteral("keyboard-history-after-delete-by-%1").arg(QString::fromLatin1(action.name).section(' ', -1)));

        // Tab leaves the list for the tab bar below it and Shift+Tab comes back to the row, the
        // list unmoved; Down goes to the row below it and Up back.
        type(Qt::Key_Tab);
        EXPECT_TRUE(inside(focused(), findItem(root, QStringLiteral("tabBar")))) << describe(focused()).toStdString();
        type(Qt::Key_Tab, Qt::ShiftModifier);
        keysOn(now);
        EXPECT_NEAR(list->property("contentY").toDouble(), scrolled, 1);
        type(Qt::Key_Down);
        keysOn(row(index + 1));
        type(Qt::Key_Up);
        keysOn(now);
        if (!action.byKeys) {
            ASSERT_TRUE(tabTo(findItem(root, QStringLiteral("editButton"))));
            type(Qt::Key_Return);
        }
    }

    // The Delete key on a lung test asks about that lung test; Escape keeps it.
    QQuickItem* test = findItem(list, QStringLiteral("lungTestRow_0"));
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(tabTo(test));
    type(Qt::Key_Delete);
    ASSERT_TRUE(asked());
    auto* tests = findItem(root, QStringLiteral("historyScreen"))->property("tests").value<QAbstractItemModel*>();
    EXPECT_EQ(question->property("title").toString(),
              QStringLiteral("Delete the lung test from %1?").arg(tests->index(0, 0).data(tests->roleNames().key("date")).toString()));
    type(Qt::Key_Escape);
    ASSERT_TRUE(answered());
    EXPECT_EQ(focused(), test);
    EXPECT_EQ(context.fetch<LungTestRecord>().size(), 1u);
    // The question for a session on the smallest phone and at desktop width.
    for (const QSize size : {QSize(360, 640), QSize(1280, 800)}) {
        window->resize(size);
        settle();
        ASSERT_TRUE(keysToRow(list, QStringLiteral("sessionRow_0")));
        type(Qt::Key_Delete);
        ASSERT_TRUE(asked());
        waitUntil([] { return false; }, 300);  // faded in
        grab(QStringLiteral("keyboard-history-delete-question-%1").arg(size.width()), size);
        type(Qt::Key_Escape);
        ASSERT_TRUE(answered());
    }
    window->resize(390, 844);
    settle();

    // Sessions arrive (an import, a sync), an older one below and a newer one above: the keys stay
    // on their session, and the list where it was.
    const int index = keysToTheBottomRow();
    ASSERT_GT(index, 0);
    const double place = shownAt(row(index));
    const QString shown = role(index, "date");
    context.insert(detailedSession(clock.now() - 30 * 86'400));
    context.save();
    settle();
    keysOn(row(index));
    EXPECT_EQ(text(findItem(row(index), QStringLiteral("sessionDate"))), shown);
    EXPECT_NEAR(shownAt(row(index)), place, 1);
    context.insert(detailedSession(clock.now() - 60));
    context.save();
    settle();
    keysOn(row(index + 1));
    EXPECT_EQ(text(findItem(row(index + 1), QStringLiteral("sessionDate"))), shown);
    EXPECT_NEAR(shownAt(row(index + 1)), place, 1);

    // The question names its session and deletes that one, also when a newer session arrived while
    // it was open and the session's row moved down.
    type(Qt::Key_Delete);
    ASSERT_TRUE(asked());
    const QString title = question->property("title").toString();
    EXPECT_TRUE(title.contains(shown)) << title.toStdString();
    context.insert(detailedSession(clock.now() - 30));
    context.save();
    settle();
    EXPECT_EQ(role(index + 2, "date"), shown);
    const QString other = role(index + 1, "date");
    ASSERT_TRUE(tabTo(findItem(root, QStringLiteral("confirmRowDeleteButton"))));
    type(Qt::Key_Return);
    ASSERT_TRUE(answered());
    QStringList left;
    for (int i = 0; i < sessions->rowCount(); ++i) left << role(i, "date");
    EXPECT_FALSE(left.contains(shown));
    EXPECT_TRUE(left.contains(other));

    app->router().setTab(AppTab::training);
    settle();
    CustomExerciseDraft draft;
    draft.name = "Noon calm";
    context.insert(std::make_shared<CustomExerciseRecord>(draft.build(9'000'002), clock.now() - 100));
    context.save();
    settle();
    ASSERT_TRUE(tabTo(findItem(root, QStringLiteral("yourExercise_1"))));
    const QString exercise = focused()->property("name").toString();
    draft.name = "Night calm";
    context.insert(std::make_shared<CustomExerciseRecord>(draft.build(9'000'003), clock.now()));
    context.save();
    settle();
    keysOn(findItem(root, QStringLiteral("yourExercise_1")));
    EXPECT_EQ(focused()->property("name").toString(), exercise);

    // The last exercise deleted by the Delete key: the keys on the one before it, Tab on to "New
    // exercise" and Shift+Tab back.
    type(Qt::Key_End);
    keysOn(findItem(root, QStringLiteral("yourExercise_2")));
    QObject* confirmation = findItem(root, QStringLiteral("yourExercisesSection"))->property("deleteConfirmation").value<QObject*>();
    type(Qt::Key_Delete);
    ASSERT_TRUE(waitUntil([&] { return confirmation->property("opened").toBool(); }));
    ASSERT_TRUE(tabTo(findItem(root, QStringLiteral("confirmDeleteButton"))));
    type(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !confirmation->property("visible").toBool(); }));
    keysOn(findItem(root, QStringLiteral("yourExercise_1")));
    EXPECT_EQ(focused()->property("name").toString(), exercise);
    type(Qt::Key_Tab);
    keysOn(findItem(root, QStringLiteral("newExercise")));
    type(Qt::Key_Tab, Qt::ShiftModifier);
    keysOn(findItem(root, QStringLiteral("yourExercise_1")));
}

// Tab follows reading order, top to bottom and start to end, on the setup sheet, in each step of
// the builder, in its discard question and the delete question, and in the share sheet.
TEST_F(KeyboardRowsTest, TabFollowsReadingOrderInSheetsAndDialogs) {
    window->resize(1280, 2400);  // everything shows at once: no scrolling moves a control meanwhile
    settle();
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    {
        SCOPED_TRACE("setup");
        EXPECT_THAT(backwardSteps(layer()), IsEmpty());
    }
    click(findItem(layer(), QStringLiteral("duplicateButton")));
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        EXPECT_THAT(backwardSteps(builderLayer()), IsEmpty());
        if (step < 5) click(findItem(builderLayer(), QStringLiteral("nextButton")));
    }
    QPointer<QObject> discard = builderLayer()->findChild<QObject*>(QStringLiteral("discardConfirmation"));
    ASSERT_NE(discard, nullptr);
    QMetaObject::invokeMethod(discard, "open");
    ASSERT_TRUE(waitUntil([&] { return discard->property("opened").toBool(); }));
    {
        SCOPED_TRACE("discard");
        EXPECT_THAT(backwardSteps(discard->property("contentItem").value<QQuickItem*>()->parentItem()), IsEmpty());
    }
    QMetaObject::invokeMethod(discard, "close");
    app->builders().builder()->cancel();
    app->router().setTraining(std::nullopt);
    settle();

    app->router().setTab(AppTab::training);
    settle();
    exerciseRow()->forceActiveFocus(Qt::TabFocusReason);
    type(Qt::Key_Delete);
    QObject* question = findItem(root, QStringLiteral("yourExercisesSection"))->property("deleteConfirmation").value<QObject*>();
    ASSERT_TRUE(waitUntil([&] { return question->property("opened").toBool(); }));
    {
        SCOPED_TRACE("delete");
        EXPECT_THAT(backwardSteps(question->property("contentItem").value<QQuickItem*>()->parentItem()), IsEmpty());
    }
    type(Qt::Key_Escape);

    app->router().setTab(AppTab::history);
    settle();
    QMetaObject::invokeMethod(findItem(root, QStringLiteral("historyScreen"))->property("sessions").value<QObject*>(),
                              "shareAllSessions");
    QObject* share = window->findChild<QObject*>(QStringLiteral("shareSheet"));
    ASSERT_NE(share, nullptr);
    ASSERT_TRUE(waitUntil([&] { return share->property("opened").toBool(); }));
    {
        SCOPED_TRACE("share");
        EXPECT_THAT(backwardSteps(share->property("contentItem").value<QQuickItem*>()->parentItem()), IsEmpty());
    }
    type(Qt::Key_Escape);
    window->resize(390, 844);
}

// Save as… and Return there, from the share sheet that an entry of the export menu opened: the
// keys come back to the menu's button, for the table shared at once and for the history file,
// offered once written.
TEST_F(KeyboardRowsTest, AfterSaveAsTheKeysComeBackToTheExportButton) {
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/pneumora-home-XXXXXX")};
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    app->router().setTab(AppTab::history);
    settle();
    QQuickItem* button = findItem(root, QStringLiteral("exportMenuButton"));
    QObject* share = window->findChild<QObject*>(QStringLiteral("shareSheet"));
    ASSERT_NE(share, nullptr);
    for (const QString& entry : {QStringLiteral("Share all sessions as CSV"), QStringLiteral("Export history file")}) {
        SCOPED_TRACE(entry.toStdString());
        ASSERT_TRUE(tabTo(button));
        type(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return openMenu() != nullptr; }, 2000));
        for (int i = 0; i < 8 && text(focused()) != entry; ++i) type(Qt::Key_Down);
        ASSERT_EQ(text(focused()), entry);
        type(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return share->property("opened").toBool(); }));
        ASSERT_TRUE(tabTo(findItem(window->contentItem(), QStringLiteral("saveAsButton"))));
        type(Qt::Key_Return);
        ASSERT_NE(shownFileDialog(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        typeKeys(entry.section(QLatin1Char(' '), 0, 0));
        pressKey(Qt::Key_Return);
        ASSERT_TRUE(fileDialogCloses());
        ASSERT_TRUE(waitUntil([&] { return !share->property("visible").toBool(); }));
        settle();
        EXPECT_EQ(focused(), button) << describe(focused()).toStdString();
    }
    EXPECT_EQ(QDir(QDir(home.path()).filePath(QStringLiteral("Documents"))).entryList(QDir::Files),
              QStringList({QStringLiteral("Export.json"), QStringLiteral("Share.csv")}));
    qputenv("HOME", previousHome);
}

// A menu opened by key from a toolbar button and closed by Escape, or by an entry whose sheet or
// dialog is then closed, leaves the keys on that button, ringed: the toolbar stands
// outside the page's content, where a closing popup hands them. The history file's sheet opens
// only once the file is written, after the menu has closed.
TEST_F(KeyboardRowsTest, AClosedToolbarMenuGivesTheKeysBackToItsButton) {
    struct Case {
        const char* button;
        bool onSession;     // on a session's page rather than on the history list
        const char* entry;  // picked instead of pressing Escape; none for Escape
        const char* popup;  // what the entry opens
        const char* closer; // the popup's button that closes it; none for Escape
    };
    const Case cases[] = {
        {"exportMenuButton", false, nullptr, nullptr, nullptr},
        {"exportMenuButton", false, "Export history file", "shareSheet", "closeShareButton"},
        {"shareMenuButton", true, nullptr, nullptr, nullptr},
        {"moreMenuButton", true, nullptr, nullptr, nullptr},
        {"moreMenuButton", true, "Delete session…", "deleteDialog", nullptr},
    };
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/pneumora-home-XXXXXX")};
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    app->router().setTab(AppTab::history);
    settle();
    QQuickItem* history = stack(QStringLiteral("history"));
    const std::size_t stored = app->history().mainContext().fetch<TrainingRecord>().size();
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.button) + " then " + (each.entry ? each.entry : "Escape"));
        if (each.onSession && history->property("depth").toInt() == 1) {
            ASSERT_TRUE(tabTo(findItem(history, QStringLiteral("sessionRow_0"))));
            type(Qt::Key_Return);
            ASSERT_TRUE(settledAt(history, 2));
        }
        QQuickItem* button = findItem(root, QString::fromLatin1(each.button));
        ASSERT_TRUE(tabTo(button));
        type(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return openMenu() != nullptr; }, 2000));
        ASSERT_TRUE(inside(focused(), openMenu()));
        if (each.entry == nullptr) {
            type(Qt::Key_Escape);
        } else {
            const QString entry = QString::fromUtf8(each.entry);
            for (int i = 0; i < 8 && text(focused()) != entry; ++i) type(Qt::Key_Down);
            ASSERT_EQ(text(focused()), entry);
            type(Qt::Key_Return);
            // The share sheet is the window's, a session's dialog its page's.
            auto* popup = window->findChild<QObject*>(QString::fromLatin1(each.popup));
            if (popup == nullptr) popup = history->findChild<QObject*>(QString::fromLatin1(each.popup));
            ASSERT_NE(popup, nullptr);
            ASSERT_TRUE(waitUntil([&] { return popup->property("opened").toBool(); }));
            // The button had the keys when the popup opened: it gives them back there.
            EXPECT_EQ(popup->property("opener").value<QQuickItem*>(), button);
            if (each.closer != nullptr) {
                ASSERT_TRUE(tabTo(findItem(window->contentItem(), QString::fromLatin1(each.closer))));
                type(Qt::Key_Return);
            } else {
                type(Qt::Key_Escape);
            }
            ASSERT_TRUE(waitUntil([&] { return !popup->property("visible").toBool(); }));
        }
        EXPECT_TRUE(waitUntil([&] { return openMenu() == nullptr && focused() == button; }, 2000))
            << describe(focused()).toStdString();
        settle();
        EXPECT_TRUE(worn(button));
    }
    EXPECT_EQ(app->history().mainContext().fetch<TrainingRecord>().size(), stored);
    qputenv("HOME", previousHome);
}

// The keyboard stays where the user works: on the sound toggle just pressed (the row of toggles is
// made anew), on the part "Add part" added; arrows choose the tab or level beside the focused one,
// not beside the chosen one; Return opens a combo box's list as Space does.
TEST_F(KeyboardRowsTest, TheKeyboardStaysWhereTheUserWorks) {
    connectTrainer();
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    click(findItem(layer(), QStringLiteral("startButton")));
    send(1000, 10);  // zeroed: the player shows
    for (int second = 0; second < 3; ++second) send(second % 2 == 0 ? 995 : 1005, 50);
    settle();
    const auto toggles = findItems(layer(), QStringLiteral("soundToggle_"));
    ASSERT_GE(toggles.size(), 2u);
    const QString name = toggles[1]->objectName();
    const bool on = toggles[1]->property("checked").toBool();
    ASSERT_TRUE(tabTo(toggles[1]));
    key(Qt::Key_Space);
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->objectName(), name);
    EXPECT_NE(focused()->property("checked").toBool(), on);
    key(Qt::Key_Return);
    EXPECT_EQ(focused()->objectName(), name);
    EXPECT_EQ(focused()->property("checked").toBool(), on);
    app->router().setTraining(std::nullopt);
    settle();

    app->builders().openNew();
    settle();
    click(findItem(builderLayer(), QStringLiteral("nextButton")));
    const std::size_t parts = findItems(builderLayer(), QStringLiteral("partActions_")).size();
    ASSERT_TRUE(tabTo(findItem(builderLayer(), QStringLiteral("addPart"))));
    key(Qt::Key_Return);
    EXPECT_EQ(findItems(builderLayer(), QStringLiteral("partActions_")).size(), parts + 1);
    EXPECT_EQ(focused(), findItem(builderLayer(), QStringLiteral("partActions_") + QString::number(parts)));
    app->builders().builder()->cancel();
    settle();

    // The tab bar: Today chosen, the keyboard on History; Right chooses More, Left then History.
    QQuickItem* history = findItem(root, QStringLiteral("historyTab"));
    ASSERT_TRUE(tabTo(history));
    ASSERT_EQ(app->router().tab(), AppTab::today);
    key(Qt::Key_Right);
    EXPECT_EQ(app->router().tab(), AppTab::more);
    EXPECT_EQ(focused(), findItem(root, QStringLiteral("moreTab")));
    key(Qt::Key_Left);
    EXPECT_EQ(app->router().tab(), AppTab::history);
    EXPECT_EQ(focused(), history);

    // The level picker: Beginner chosen, the keyboard on Expert; Left chooses Intermediate.
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    QQuickItem* picker = findItem(layer(), QStringLiteral("levelPicker"));
    ASSERT_EQ(picker->property("currentIndex").toInt(), 0);
    QQuickItem* expert = nullptr;
    QMetaObject::invokeMethod(picker, "itemAt", Q_RETURN_ARG(QQuickItem*, expert), Q_ARG(int, 2));
    ASSERT_NE(expert, nullptr);
    ASSERT_TRUE(tabTo(expert));
    key(Qt::Key_Left);
    EXPECT_EQ(picker->property("currentIndex").toInt(), 1);
    EXPECT_EQ(text(focused()), "Intermediate");
    app->router().setTraining(std::nullopt);
    settle();

    app->router().setTab(AppTab::more);
    settle();
    click(findItem(stack(QStringLiteral("more")), QStringLiteral("moreRow_ProfileScreen")));
    QQuickItem* box = findItem(stack(QStringLiteral("more")), QStringLiteral("sexPicker"));
    ASSERT_TRUE(tabTo(box));
    auto* list = box->property("popup").value<QObject*>();
    key(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return list->property("opened").toBool(); }, 2000));
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !list->property("visible").toBool(); }, 2000));
}

// An open list marks one entry only, the one the keys are on and Return picks: the ring of the box
// under it stands aside while it is open. The session's length and the birth day.
TEST_F(KeyboardTest, AnOpenListMarksOnlyTheEntryReturnPicks) {
    const auto lookAt = [this](QQuickItem* box, const QString& picture) {
        ASSERT_TRUE(tabTo(box));
        auto* list = box->property("popup").value<QObject*>();
        key(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return list->property("opened").toBool(); }, 2000));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        settle();
        const int highlighted = box->property("highlightedIndex").toInt();
        auto* entries = list->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(entries, nullptr);
        std::vector<int> marked;
        for (int i = 0; i < box->property("count").toInt(); ++i) {
            QQuickItem* entry = nullptr;
            QMetaObject::invokeMethod(entries, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
            if (entry == nullptr) continue;
            const QRectF place = entry->mapRectToScene(QRectF(0, 0, entry->width(), entry->height()));
            const bool ringed = visible(ring()) && ring()->mapRectToScene(QRectF(0, 0, ring()->width(), ring()->height()))
                                                       .intersected(place).height() > place.height() / 2;
            if (entry->property("highlighted").toBool() || ringed) marked.push_back(i);
        }
        EXPECT_EQ(marked, std::vector<int>{highlighted});
        savePicture(*window, QStringLiteral("screens"), picture);
        key(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return !list->property("visible").toBool(); }, 2000));
        EXPECT_EQ(box->property("currentIndex").toInt(), highlighted);
        settle();
        EXPECT_TRUE(worn(box));  // the box wears the ring again
    };
    const auto& all = ExerciseCatalog::all();
    const auto ofChosenLength = std::find_if(all.begin(), all.end(), [](const Exercise& e) { return !e.rounds; });
    ASSERT_NE(ofChosenLength, all.end());
    app->router().setTraining(TrainingStart::make(*ofChosenLength, std::nullopt));
    settle();
    {
        SCOPED_TRACE("length");
        lookAt(findItem(layer(), QStringLiteral("lengthPicker")), QStringLiteral("keyboard-open-list-length"));
    }
    app->router().setTraining(std::nullopt);
    app->router().setTab(AppTab::more);
    settle();
    click(findItem(stack(QStringLiteral("more")), QStringLiteral("moreRow_ProfileScreen")));
    ASSERT_TRUE(settledAt(stack(QStringLiteral("more")), 2));
    {
        SCOPED_TRACE("birth day");
        lookAt(findItem(stack(QStringLiteral("more")), QStringLiteral("birthDay")), QStringLiteral("keyboard-open-list-birth-day"));
    }
}

// The ring stands out from what it stands on and shows whole: on a toolbar button over the
// toolbar's colour, on a chip at the edge of its list, on the current row of each kind of list with
// rows under it, and on a button at the window's edge; at the smallest phone, phone and desktop
// width.
TEST_F(KeyboardRowsTest, TheFocusRingStandsOutWholeOnToolbarsChipsAndRows) {
    struct Place {
        const char* name;
        std::function<void()> show;
        bool row = false;  // a list's current row, looked at on the smallest phone too
    };
    const Place places[] = {
        {"chip_running", [this] { app->router().setTab(AppTab::today); }},
        {"sessionRow_0", [this] { app->router().setTab(AppTab::history); }, true},
        {"lungTestRow_0", [this] { app->router().setTab(AppTab::history); }, true},
        {"category_combatsports", [this] { app->router().setTab(AppTab::sports); }, true},
        {"exercise_3000004", [this] { app->router().setTab(AppTab::training); }, true},
        {"yourExercise_0", [this] { app->router().setTab(AppTab::training); }, true},
        {"newExercise", [this] { app->router().setTab(AppTab::training); }},
        {"closeTrainingButton",
         [this] { app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt)); }},
        {"duplicateButton", [] {}},
    };
    for (const QSize size : {QSize(360, 640), QSize(390, 844), QSize(1280, 800)}) {
        window->resize(size);
        app->router().setTraining(std::nullopt);
        for (const Place& place : places) {
            if (size.width() == 360 && !place.row) continue;
            SCOPED_TRACE(std::string(place.name) + " at " + std::to_string(size.width()));
            place.show();
            settle();
            QQuickItem* control = findItem(root, QString::fromLatin1(place.name));
            ASSERT_NE(control, nullptr);
            ASSERT_TRUE(tabTo(control));
            settle();
            ASSERT_TRUE(visible(ring()));
            const QRectF shown = ring()->mapRectToScene(QRectF(0, 0, ring()->width(), ring()->height()));
            EXPECT_TRUE(shown.intersects(control->mapRectToScene(QRectF(0, 0, control->width(), control->height()))));
            EXPECT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(shown));
            const QImage picture = savePicture(*window, QStringLiteral("screens"),
                                               QStringLiteral("focus-ring-%1-%2").arg(QLatin1String(place.name)).arg(size.width()));
            const QStringList problems = ringProblems(picture, shown, ring()->property("radius").toDouble(), window->devicePixelRatio());
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        }
    }
    window->resize(390, 844);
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
    EXPECT_EQ(focused(), row);  // the row that started it has the keyboard back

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

// "Done" on a result gives the keyboard back to the row that started the session, also where the
// saved session changes that row (a planned session of Today is then done).
TEST_F(KeyboardEndToEndTest, DoneGivesTheKeyboardBackToTheRowThatStartedTheSession) {
    connectTrainer();
    app->profile().setPinnedCategories({"running"});
    settle();
    QQuickItem* today = stack(QStringLiteral("today"));
    QQuickItem* start = findItem(findItem(today, QStringLiteral("todayRow_0")), QStringLiteral("todayRowButton"));
    ASSERT_TRUE(tabTo(start));
    key(Qt::Key_Return);
    ASSERT_TRUE(app->router().hasTraining());
    ASSERT_TRUE(tabTo(findItem(layer(), QStringLiteral("startButton"))));
    key(Qt::Key_Return);
    send(1000, 10);
    for (int second = 0; second < 20; ++second) send(second % 4 < 2 ? 995 : 1005, 50);
    settle();
    ASSERT_TRUE(tabTo(findItem(layer(), QStringLiteral("endButton"))));
    key(Qt::Key_Return);
    ASSERT_TRUE(tabTo(findItem(layer(), QStringLiteral("doneButton"))));
    key(Qt::Key_Return);
    ASSERT_FALSE(app->router().hasTraining());
    QQuickItem* row = findItem(today, QStringLiteral("todayRow_0"));
    ASSERT_NE(focused(), nullptr);
    EXPECT_TRUE(inside(focused(), row)) << focused()->metaObject()->className();
}

}  // namespace
}  // namespace ventaro
