#include "Pneumora/Controls/FocusKeeper.h"

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace {

// A deleted row's successor has its names; the row before it takes over where it was the last,
// also for a control in a row (its delete button in edit mode).
TEST(FocusKeeper, ARowsSuccessorsAreItselfThenTheRowBefore) {
    const QStringList list{QStringLiteral("historyList"), QStringLiteral("historyScreen")};
    const QString button = QStringLiteral("editDeleteButton");
    struct Case {
        QStringList names;
        QStringList before;  // the names of the same in the row before, none when there is none
    };
    const Case cases[] = {
        {QStringList{QStringLiteral("sessionRow_3")} + list, QStringList{QStringLiteral("sessionRow_2")} + list},
        {QStringList{QStringLiteral("partActions_10")} + list, QStringList{QStringLiteral("partActions_9")} + list},
        {QStringList{button, QStringLiteral("sessionRow_3")} + list,
         QStringList{button, QStringLiteral("sessionRow_2")} + list},
        {QStringList{QStringLiteral("sessionRow_0")} + list, {}},
        {QStringList{button, QStringLiteral("sessionRow_0")} + list, {}},
        {QStringList{QStringLiteral("pauseButton")} + list, {}},
        {QStringList{QStringLiteral("_4")} + list, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(QLatin1Char(' ')).toStdString());
        QList<QStringList> expected{c.names};
        if (!c.before.isEmpty()) expected.push_back(c.before);
        EXPECT_EQ(FocusKeeper::successors(c.names), expected);
    }
    EXPECT_TRUE(FocusKeeper::successors({}).isEmpty());
}

// A page of two controls under a sheet over the whole window (rows in a list) and a dialog over
// part of it, as the app's sheets and dialogs are made.
constexpr const char* sheetAndDialogScene = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 360
    height: 640
    property alias sheet: sheet
    property alias dialog: dialog
    property alias rows: rows
    // A menu that goes with the keys in it, as a row's menu goes with its row when its entry
    // removes the row: it starts to close, and goes before it has faded out.
    property Popup menu: null
    function openMenu() {
        menu = menuOfARow.createObject(contentItem)
        menu.open()
        menu.contentItem.forceActiveFocus()
    }
    function dropMenu() {
        menu.close()
        menu.destroy()
        menu = null
    }
    Component {
        id: menuOfARow
        Popup {
            parent: Overlay.overlay
            modal: true
            focus: true
            contentItem: Button { objectName: "menuEntry"; text: "Remove" }
        }
    }
    Column {
        Button { objectName: "pageButton"; text: "Page" }
        Button { objectName: "otherPageButton"; text: "Other" }
    }
    Popup {
        id: sheet
        objectName: "sheet"
        parent: Overlay.overlay
        width: parent.width
        height: parent.height
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        Column {
            objectName: "rowList"
            Repeater {
                id: rows
                model: 3
                Button { objectName: "row_" + index; text: "Row " + index }
            }
            Button { objectName: "sheetButton"; text: "Sheet" }
        }
    }
    Popup {
        id: dialog
        objectName: "dialog"
        parent: Overlay.overlay
        width: 200
        height: 120
        modal: true
        focus: true
        Button { objectName: "dialogButton"; text: "OK" }
    }
}
)";

class FocusKeeperSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::useAppStyle();
        QQmlComponent component(&engine);
        component.setData(sheetAndDialogScene, QUrl(QStringLiteral("qrc:/FocusKeeperTest.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_NE(window, nullptr) << component.errorString().toStdString();
        keeper.follow(*window);
        window->show();
        ASSERT_TRUE(fixtures::waitUntil([this] { return window->isExposed(); }));
    }
    void TearDown() override { EXPECT_THAT(warnings.messages(), ::testing::IsEmpty()); }

    QQuickItem* item(const char* name) { return fixtures::findItem(window->contentItem(), QString::fromLatin1(name)); }
    QQuickItem* focused() const { return window->activeFocusItem(); }
    static QString text(QQuickItem* item) { return item != nullptr ? item->property("text").toString() : QString(); }
    QQuickItem* layer(const char* popup) {
        return window->property(popup).value<QObject*>()->property("contentItem").value<QQuickItem*>()->parentItem();
    }
    bool within(QQuickItem* container) const {
        return focused() != nullptr && (focused() == container || container->isAncestorOf(focused()));
    }
    void open(const char* popup) {
        QMetaObject::invokeMethod(window->property(popup).value<QObject*>(), "open");
        ASSERT_TRUE(fixtures::waitUntil([&] { return window->property(popup).value<QObject*>()->property("opened").toBool(); }));
    }
    // Lets the keeper act: it waits for the change that took a control away to settle.
    void settle() { fixtures::waitUntil([] { return false; }, 50); }

    fixtures::QmlWarnings warnings;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    FocusKeeper keeper;
};

// Where the keys go when they fall to the window's root, or reach the page under an open sheet or
// dialog; Tab then stays on what lies on top.
TEST_F(FocusKeeperSceneTest, TheKeysNeverStayBelowAnOpenSheetOrDialog) {
    struct Case {
        const char* what;
        std::function<void()> prepare;  // opens what lies on top, with the keys where the user had them
        std::function<void()> lose;     // where the keys go then
        const char* keysOn;             // where they are once the keeper acted; none: on the popup itself
        const char* top;                // the popup Tab stays in
    };
    const auto focus = [this](const char* name) { return [this, name] { item(name)->forceActiveFocus(Qt::TabFocusReason); }; };
    const auto toRoot = [this] {
        QMetaObject::invokeMethod(window.get(), "openMenu");
        ASSERT_EQ(text(focused()), "Remove");
        QMetaObject::invokeMethod(window.get(), "dropMenu");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const Case cases[] = {
        {"to the root from a sheet's control", [&] { focus("pageButton")(); open("sheet"); focus("sheetButton")(); },
         toRoot, "sheetButton", "sheet"},
        {"to the root from a sheet as it opened", [&] { focus("pageButton")(); open("sheet"); }, toRoot, nullptr, "sheet"},
        {"to the covered page's control", [&] { focus("pageButton")(); open("sheet"); focus("row_1")(); },
         focus("otherPageButton"), "row_1", "sheet"},
        {"to the root under a dialog", [&] { focus("pageButton")(); open("dialog"); }, toRoot, nullptr, "dialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        c.lose();
        settle();
        if (c.keysOn != nullptr) {
            EXPECT_EQ(focused(), item(c.keysOn)) << fixtures::describe(focused()).toStdString();
        }
        EXPECT_TRUE(within(layer(c.top))) << fixtures::describe(focused()).toStdString();
        QStringList below;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(window.get(), Qt::Key_Tab);
            if (!within(layer(c.top))) below << fixtures::describe(focused());
        }
        EXPECT_THAT(below, ::testing::IsEmpty());
        QMetaObject::invokeMethod(window->property(c.top).value<QObject*>(), "close");
        settle();
    }
}

// A row of a sheet that goes leaves the keys on the row that takes its place, else the one before,
// in the sheet.
TEST_F(FocusKeeperSceneTest, ARowGoneFromASheetLeavesTheKeysOnItsNeighbourThere) {
    open("sheet");
    QObject* rows = window->property("rows").value<QObject*>();
    item("row_2")->forceActiveFocus(Qt::TabFocusReason);
    rows->setProperty("model", 2);
    settle();
    EXPECT_EQ(focused(), item("row_1"));
    item("row_0")->forceActiveFocus(Qt::TabFocusReason);
    rows->setProperty("model", 0);
    settle();
    // The list is empty: its first control.
    EXPECT_EQ(focused(), item("sheetButton"));
}

}  // namespace
}  // namespace ventaro
