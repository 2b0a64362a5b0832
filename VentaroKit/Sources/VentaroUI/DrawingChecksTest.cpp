/*
 * Builds small windows from QML source held in the tests and runs the two drawing checks on them.
 * Both tests call useAppStyle() before they create an engine, wait until the window is exposed,
 * and only then look at what it draws. The popup test goes through a table of popups, opens each
 * in a window of its own and passes a grabbed picture to popupBackgroundProblems. The font test
 * puts controls that must be reported beside ones that must not, and reads the lines
 * symbolFontWords returns.
 */
#include "VentaroUI/DrawingChecks.h"

#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;

// A window at phone width over a page of stripes, so that a popup that lets the page through
// cannot match its own colour by chance, with one popup that the test opens.
std::unique_ptr<QObject> makeWindow(QQmlEngine& engine, const QString& popup) {
    QQmlComponent component(&engine);
    // The popup's source takes the place of %1. The "% 2" in the colour expression stays as it is,
    // because a place marker needs its digit straight after the percent sign. Sixty stripes at
    // steps of 10 fill the height of 600, the last one starting at 590.
    component.setData(QStringLiteral(R"(
        import QtQuick
        import QtQuick.Controls
        import QtQuick.Controls.Material
        import Ventaro.UI
        ApplicationWindow {
            width: 390; height: 600; visible: true
            Repeater {
                model: 60
                Rectangle { y: index * 10; width: 390; height: 5; color: index % 2 ? "#3050c0" : "#c03050" }
            }
            %1
        })")
                          .arg(popup)
                          .toUtf8(),
                      QUrl());
    EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    return std::unique_ptr<QObject>(component.create());
}

// One popup to open: a name for failure messages, the QML source put into the window, and a piece
// of the one line the check must report.
struct PopupCase {
    const char* name;
    const char* popup;
    const char* problem;  // empty when the popup covers the page
};

// The style draws a menu's and a list's background through an effect the software renderer
// drops; the app's own types draw it themselves.
TEST(PopupBackgroundProblems, APopupMustCoverThePageWithItsOwnColour) {
    useAppStyle();
    // A popup that is tested directly carries the name "checked". For a combo box the name "box"
    // sits on the control and not on its popup, so the expected text of "style list" has no name
    // in it.
    const PopupCase cases[] = {
        {"style menu", R"(Menu { objectName: "checked"; MenuItem { text: "Edit" } MenuItem { text: "Delete" } })",
         "checked shows what lies under it"},
        {"app menu", R"(AppMenu { objectName: "checked"; MenuItem { text: "Edit" } MenuItem { text: "Delete" } })", ""},
        {"style list", R"(ComboBox { objectName: "box"; y: 100; model: ["One", "Two", "Three"] })",
         "shows what lies under it"},
        {"app list", R"(AppComboBox { objectName: "box"; y: 100; model: ["One", "Two", "Three"] })", ""},
        {"clear background",
         R"(Popup { objectName: "checked"; width: 200; height: 100; background: Rectangle { color: "transparent" } })",
         "checked has no opaque background colour"},
        {"app dialog", R"(ModalDialog { objectName: "checked"; title: "Delete?"; standardButtons: Dialog.Ok })", ""},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own engine and window, so no popup of an earlier case is still open.
        // The engine is declared first and so destroyed last: the window's QML objects must not
        // outlive it.
        QQmlEngine engine;
        const auto window = makeWindow(engine, QString::fromUtf8(c.popup));
        auto* quickWindow = qobject_cast<QQuickWindow*>(window.get());
        ASSERT_NE(quickWindow, nullptr);
        ASSERT_TRUE(waitUntil([&] { return quickWindow->isExposed(); }, 2000));
        QObject* popup = quickWindow->findChild<QObject*>(QStringLiteral("checked"));
        // The list of a combo box is reached through the box's "popup" property. In those cases
        // the search for "checked" finds nothing and this replaces the null result.
        if (QObject* box = quickWindow->findChild<QObject*>(QStringLiteral("box")))
            popup = box->property("popup").value<QObject*>();
        ASSERT_NE(popup, nullptr);
        QMetaObject::invokeMethod(popup, "open");
        // Qt sets "opened" only once the enter transition has ended. A picture taken sooner could
        // catch the popup half faded in, with the stripes showing through.
        ASSERT_TRUE(waitUntil([&] { return popup->property("opened").toBool(); }, 2000));
        // Guards the cases that expect no problem: with no popup found open, the check would have
        // nothing to report and they would pass for the wrong reason.
        EXPECT_EQ(openPopups(*quickWindow).size(), 1U);

        const QStringList problems = popupBackgroundProblems(*quickWindow, quickWindow->grabWindow());
        if (*c.problem == '\0') EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        else {
            // Stops the test unless there is exactly one line, since front() on an empty list is
            // undefined.
            ASSERT_EQ(problems.size(), 1);
            EXPECT_TRUE(problems.front().contains(QString::fromUtf8(c.problem))) << problems.front().toStdString();
        }
    }
}

// Of the six controls only "joined" and "field" may be reported. "symbol" holds the icon alone,
// "words" is not in the symbol font, and "hidden" and "faded" are not shown, one through visible
// and one through opacity. "field" shows that the text of an input counts as well as that of a
// label.
TEST(SymbolFontWords, OnlyShownTextsWithLettersInTheSymbolFont) {
    useAppStyle();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls
        import Ventaro.UI
        Window {
            width: 390; height: 200; visible: true
            Column {
                Label { objectName: "joined"; text: SymbolFont.icon("trash") + "  Delete"; font.family: SymbolFont.family }
                Label { objectName: "symbol"; text: SymbolFont.icon("trash"); font.family: SymbolFont.family }
                Label { objectName: "words"; text: "Delete" }
                Label { objectName: "hidden"; text: "Edit"; font.family: SymbolFont.family; visible: false }
                Label { objectName: "faded"; text: "Edit"; font.family: SymbolFont.family; opacity: 0 }
                TextField { objectName: "field"; text: "Pin"; font.family: SymbolFont.family }
            }
        })",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> window(component.create());
    auto* quickWindow = qobject_cast<QQuickWindow*>(window.get());
    ASSERT_NE(quickWindow, nullptr);
    ASSERT_TRUE(waitUntil([&] { return quickWindow->isExposed(); }, 2000));
    const QStringList words = symbolFontWords(*quickWindow);
    // The count must hold before the two lines are indexed. They are expected in the order in
    // which the controls stand in the column.
    ASSERT_EQ(words.size(), 2) << words.join('\n').toStdString();
    EXPECT_TRUE(words[0].startsWith("joined")) << words[0].toStdString();
    EXPECT_TRUE(words[1].startsWith("field")) << words[1].toStdString();
}

}  // namespace
}  // namespace ventaro
