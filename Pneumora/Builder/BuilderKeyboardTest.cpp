// The exercise builder by keys alone, in the app's window: a part removed from its menu leaves the
// keys on the builder's page, ringed, where Tab stays and Escape asks before the draft goes, and the
// same with the mouse; a phase row's "Move up" and "Remove" by the Menu key, Shift+F10 and Delete,
// and back on its row from its page. Any QML warning fails.

#include <cstdlib>

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "Pneumora/App/ScreenTestSupport.h"
#include "VentaroUI/DrawingChecks.h"

namespace ventaro {
namespace {

using namespace fixtures;

class BuilderKeyboardTest : public ScreenFixture {
protected:
    QQuickItem* focused() const { return window->activeFocusItem(); }
    QQuickItem* builderLayer() { return findItem(root, QStringLiteral("builderLayer")); }
    QQuickItem* inBuilder(const QString& name) { return findItem(builderLayer(), name); }
    bool inside(QQuickItem* item, QQuickItem* container) const {
        return item != nullptr && container != nullptr && (item == container || container->isAncestorOf(item));
    }
    // A key as the window system hands it over, through the window's shortcuts first.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window, key, modifiers);
        settle();
    }
    // Presses Tab until the item has the keys; false when it never gets them.
    bool tabTo(QQuickItem* item) {
        for (int i = 0; i < 100 && item != nullptr && focused() != item; ++i) QTest::keyClick(window, Qt::Key_Tab);
        return item != nullptr && focused() == item;
    }
    // The open menu's item; the builder's sheet is a popup too.
    QQuickItem* openMenu() {
        for (QQuickItem* popup : openPopups(*window))
            if (popup->parent() != nullptr && popup->parent()->inherits("QQuickMenu")) return popup;
        return nullptr;
    }
    // Picks the entry of the menu that just opened with the arrows and Return.
    void chooseInMenu(const QString& entry) {
        ASSERT_TRUE(waitUntil([&] { return openMenu() != nullptr; }, 2000));
        for (int i = 0; i < 4 && text(focused()) != entry; ++i) type(Qt::Key_Down);
        ASSERT_EQ(text(focused()), entry);
        type(Qt::Key_Return);
    }
    // The keys are on the item, which wears the ring and shows whole in the builder's form.
    void keysOn(QQuickItem* item) {
        settle();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(focused(), nullptr);
        EXPECT_EQ(focused(), item) << describe(focused()).toStdString();
        QQuickItem* ring = findItem(root, QStringLiteral("focusRing"));
        ASSERT_TRUE(visible(ring));
        const QRectF around = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
        const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_TRUE(around.contains(place.center()));
        QQuickItem* form = inBuilder(QStringLiteral("builderScroll"));
        EXPECT_TRUE(form->mapRectToScene(QRectF(0, 0, form->width(), form->height())).adjusted(-1, -1, 1, 1).contains(place))
            << describe(item).toStdString();
    }
    // Turns the wheel by notches over the item's middle, as a mouse does (down for positive).
    void wheel(QQuickItem* item, int notches) {
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent turn(at, window->mapToGlobal(at), {}, {0, notches > 0 ? -120 : 120}, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &turn);
        }
        settle();
    }
    // From the Training tab's "New exercise" by keys: a new exercise named and on its parts step.
    void openPartsStep() {
        app->router().setTab(AppTab::training);
        settle();
        ASSERT_TRUE(tabTo(findItem(stack(QStringLiteral("training")), QStringLiteral("newExercise"))));
        type(Qt::Key_Return);
        ASSERT_TRUE(builderLayer()->property("active").toBool());
        QQuickItem* name = inBuilder(QStringLiteral("nameField"));
        ASSERT_TRUE(tabTo(name));
        for (const Qt::Key key : {Qt::Key_B, Qt::Key_O, Qt::Key_X}) QTest::keyClick(window, key);
        ASSERT_EQ(text(name), "box");
        ASSERT_TRUE(tabTo(inBuilder(QStringLiteral("nextButton"))));
        type(Qt::Key_Return);
        ASSERT_NE(inBuilder(QStringLiteral("addPart")), nullptr);
    }
};

// Training → New exercise → name → Next → Add part → the new part's "⋯" → "Remove this part": the
// keys are on the part before, ringed; Tab stays in the builder; Escape asks before the draft goes.
TEST_F(BuilderKeyboardTest, RemovingAPartLeavesTheKeysOnTheBuildersPage) {
    openPartsStep();
    ASSERT_TRUE(tabTo(inBuilder(QStringLiteral("addPart"))));
    type(Qt::Key_Return);
    keysOn(inBuilder(QStringLiteral("partActions_1")));
    type(Qt::Key_Return);
    chooseInMenu(QStringLiteral("Remove this part"));
    EXPECT_EQ(inBuilder(QStringLiteral("partActions_1")), nullptr);
    keysOn(inBuilder(QStringLiteral("partActions_0")));
    for (const QSize size : {QSize(360, 780), QSize(1280, 800)}) {
        window->resize(size);
        settle();
        keysOn(inBuilder(QStringLiteral("partActions_0")));
        grab(QStringLiteral("builder-keys-after-part-removed-%1").arg(size.width()), size);
    }
    window->resize(390, 844);
    settle();

    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        ASSERT_TRUE(inside(focused(), builderLayer())) << i << " " << describe(focused()).toStdString();
    }
    type(Qt::Key_Escape);
    QObject* question = builderLayer()->findChild<QObject*>(QStringLiteral("discardConfirmation"));
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(waitUntil([&] { return question->property("opened").toBool(); }));
    EXPECT_TRUE(builderLayer()->property("active").toBool());
    EXPECT_FALSE(app->router().hasTraining());
}

// The same with the mouse: the part's "⋯" and its "Remove this part" clicked, the keys (unringed)
// stay in the builder, the wheel and the scroll bar then move the form where the user takes it
// and nothing pulls it back, and Tab goes on in the builder.
TEST_F(BuilderKeyboardTest, RemovingAPartWithTheMouseLeavesTheKeysInTheBuilderAndTheFormToTheWheel) {
    openPartsStep();
    for (int added = 0; added < 3; ++added) {
        ASSERT_TRUE(tabTo(inBuilder(QStringLiteral("addPart"))));
        type(Qt::Key_Return);
    }
    press(inBuilder(QStringLiteral("partActions_3")));
    ASSERT_TRUE(waitUntil([&] { return openMenu() != nullptr; }, 2000));
    waitUntil([] { return false; }, 300);  // faded in
    press(findItem(openMenu(), QStringLiteral("removePart")));
    ASSERT_TRUE(waitUntil([&] { return openMenu() == nullptr; }, 2000));
    EXPECT_EQ(inBuilder(QStringLiteral("partActions_3")), nullptr);
    EXPECT_EQ(focused(), inBuilder(QStringLiteral("partActions_2")));
    EXPECT_FALSE(visible(findItem(root, QStringLiteral("focusRing"))));  // the mouse is in use

    // Up to the top, the part with the keys out of view, then two notches down: the form stays.
    QQuickItem* form = inBuilder(QStringLiteral("builderScroll"));
    const auto turn = [&](int notches) {
        wheel(form, notches);
        EXPECT_TRUE(waitUntil([&] { return !form->property("moving").toBool(); }));
        const double at = form->property("contentY").toDouble();
        waitUntil([] { return false; }, 300);
        EXPECT_EQ(form->property("contentY").toDouble(), at);
        return at;
    };
    EXPECT_NEAR(turn(-30), 0, 1);
    EXPECT_GT(turn(2), 50);
    // The scroll bar dragged to the bottom: the form stays there.
    QQuickItem* bar = nullptr;
    for (QQuickItem* child : form->childItems())
        if (child->inherits("QQuickScrollBar")) bar = child;
    ASSERT_NE(bar, nullptr);
    const double top = bar->property("position").toDouble() * bar->height();
    const QPoint grip = bar->mapToScene(QPointF(bar->width() / 2, top + 10)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grip);
    for (int y = 10; y <= int(bar->height()); y += 40) QTest::mouseMove(window, grip + QPoint(0, y));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, grip + QPoint(0, int(bar->height())));
    const double end = form->property("contentHeight").toDouble() - form->height();
    EXPECT_TRUE(waitUntil([&] { return std::abs(form->property("contentY").toDouble() - end) < 1; }, 2000));
    waitUntil([] { return false; }, 300);
    EXPECT_NEAR(form->property("contentY").toDouble(), end, 1);

    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        ASSERT_TRUE(inside(focused(), builderLayer())) << i << " " << describe(focused()).toStdString();
    }
}

// A phase row's "Move up" and "Remove" by the Menu key, Shift+F10 and Delete: the keys stay on the
// moved phase, on the phase after a removed one, else the one before, else on "Add phase"; its menu
// opens on a right click too.
TEST_F(BuilderKeyboardTest, APhaseRowIsMovedUpAndRemovedByKeys) {
    openPartsStep();
    // The new draft's part holds two phases; two more make four: a, b, c, d.
    for (int added = 0; added < 2; ++added) {
        ASSERT_TRUE(tabTo(inBuilder(QStringLiteral("addPhase"))));
        type(Qt::Key_Return);
    }
    const auto row = [&](int number) { return inBuilder(QStringLiteral("phaseRow_%1").arg(number)); };
    const auto phases = [&] {
        QStringList ids;
        for (QQuickItem* item : findItems(builderLayer(), QStringLiteral("phaseRow_")))
            ids << item->property("modelData").toMap().value(QStringLiteral("id")).toString();
        return ids;
    };
    // With the mouse: a right click on the second phase and its menu's "Move up" clicked.
    const QStringList added = phases();
    ASSERT_EQ(added.size(), 4);
    const QPointF middle = row(2)->mapToScene(QPointF(row(2)->width() / 2, row(2)->height() / 2));
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, middle.toPoint());
    ASSERT_TRUE(waitUntil([&] { return openMenu() != nullptr; }, 2000));
    waitUntil([] { return false; }, 300);  // faded in
    press(findItem(openMenu(), QStringLiteral("movePhaseUpItem")));
    ASSERT_TRUE(waitUntil([&] { return openMenu() == nullptr; }, 2000));
    EXPECT_EQ(phases(), (QStringList{added[1], added[0], added[2], added[3]}));
    EXPECT_EQ(focused(), row(1));
    EXPECT_FALSE(visible(findItem(root, QStringLiteral("focusRing"))));  // the mouse is in use

    const QStringList start = phases();
    const QString a = start[0], b = start[1], c = start[2], d = start[3];

    struct Step {
        const char* what;
        int number;  // the row acted on
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* entry;  // in its menu; none for the Delete key
        QStringList after;
        int keysOn;  // the row that has the keys then, 0 for "Add phase"
    };
    const Step steps[] = {
        {"Menu, Move up", 3, Qt::Key_Menu, {}, "Move up", {a, c, b, d}, 2},
        {"Shift+F10, Remove", 2, Qt::Key_F10, Qt::ShiftModifier, "Remove", {a, b, d}, 2},
        {"Delete the last", 3, Qt::Key_Delete, {}, nullptr, {a, b}, 2},
        {"Menu, Remove the first", 1, Qt::Key_Menu, {}, "Remove", {b}, 1},
        {"Delete the only", 1, Qt::Key_Delete, {}, nullptr, {}, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(tabTo(row(step.number)));
        type(step.key, step.modifiers);
        if (step.entry != nullptr) {
            ASSERT_TRUE(waitUntil([&] { return openMenu() != nullptr; }, 2000));
            if (step.number == 2) {
                waitUntil([] { return false; }, 300);  // faded in
                grab(QStringLiteral("builder-keys-phase-menu"));
            }
            // "Move up" is offered from the second phase on, as the swipe offers it.
            EXPECT_EQ(visible(findItem(openMenu(), QStringLiteral("movePhaseUpItem"))), step.number > 1);
            chooseInMenu(QString::fromLatin1(step.entry));
            ASSERT_TRUE(waitUntil([&] { return openMenu() == nullptr; }, 2000));
        }
        EXPECT_EQ(phases(), step.after);
        keysOn(step.keysOn > 0 ? row(step.keysOn) : inBuilder(QStringLiteral("addPhase")));
        if (step.key == Qt::Key_Delete && step.keysOn > 0) grab(QStringLiteral("builder-keys-after-phase-removed"));
    }
    EXPECT_TRUE(builderLayer()->property("active").toBool());
}

// Back from a phase's page, edited or not, by Escape or the back button: the keys are on that
// phase's row again, in its own part, ringed.
TEST_F(BuilderKeyboardTest, BackFromAPhasesPageTheKeysAreOnItsRow) {
    openPartsStep();
    ASSERT_TRUE(tabTo(inBuilder(QStringLiteral("addPart"))));
    type(Qt::Key_Return);
    const auto lastRow = [&] { return findItems(builderLayer(), QStringLiteral("phaseRow_")).back(); };
    const QString phase = lastRow()->property("modelData").toMap().value(QStringLiteral("id")).toString();
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "edited" : "as it was");
        ASSERT_TRUE(tabTo(lastRow()));
        type(Qt::Key_Return);
        QQuickItem* field = inBuilder(QStringLiteral("instructionField"));
        ASSERT_TRUE(tabTo(field));
        if (edited) {
            for (const Qt::Key key : {Qt::Key_I, Qt::Key_N}) QTest::keyClick(window, key);
            ASSERT_TRUE(tabTo(inBuilder(QStringLiteral("backButton"))));
            type(Qt::Key_Return);
        } else {
            type(Qt::Key_Escape);
        }
        ASSERT_EQ(text(inBuilder(QStringLiteral("navigationTitle"))), "New exercise");
        keysOn(lastRow());
        EXPECT_EQ(lastRow()->property("modelData").toMap().value(QStringLiteral("id")).toString(), phase);
    }
    EXPECT_TRUE(lastRow()->property("modelData").toMap().value(QStringLiteral("title")).toString().endsWith(QStringLiteral("IN")));
}

}  // namespace
}  // namespace ventaro
