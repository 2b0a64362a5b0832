// A dialog opens with the keys on its safe choice every time: also when the user had Tabbed onto
// its other button at an earlier opening, where Return would then have done what they escaped from.

#include <memory>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace modal_dialog_test {

using namespace fixtures;

// One dialog variant: the QML pasted into the dialog's body, and where the focus must land.
struct DialogCase {
    const char* name;
    const char* footer;
    const char* safeChoice;  // the object name of the button that must have the keys
};

// The safe button stands second in the first case and first in the second, so a dialog that merely
// focused its first button would fail. Standard buttons are created by the dialog itself, so they
// get their object names only once it is complete.
constexpr DialogCase cases[] = {
    {"destructive first",
     R"(footer: DialogButtonBox {
            Button { objectName: "discard"; text: "Discard"; DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole }
            Button { objectName: "keep"; text: "Keep editing"; DialogButtonBox.buttonRole: DialogButtonBox.RejectRole }
        })",
     "keep"},
    {"cancel first",
     R"(footer: DialogButtonBox {
            Button { objectName: "cancel"; text: "Cancel"; DialogButtonBox.buttonRole: DialogButtonBox.RejectRole }
            Button { objectName: "delete"; text: "Delete"; DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole }
        })",
     "cancel"},
    {"standard buttons", R"(standardButtons: Dialog.Ok | Dialog.Cancel
        Component.onCompleted: {
            standardButton(Dialog.Ok).objectName = "ok"
            standardButton(Dialog.Cancel).objectName = "cancel"
        })",
     "cancel"},
    {"one button", R"(standardButtons: Dialog.Ok
        Component.onCompleted: standardButton(Dialog.Ok).objectName = "ok")",
     "ok"},
};

// Loads a real window with one dialog for each case and drives it by key events. A test opens the
// dialog, presses keys and reads back the object name of the focused item.
class ModalDialogTest : public ::testing::TestWithParam<DialogCase> {
protected:
    // Runs before SetUp loads the QML that imports the controls.
    ModalDialogTest() { useAppStyle(); }
    // Any QML warning collected up to here fails the test, even when its own expectations held.
    // The body runs before the members are destroyed, so the window still exists at this point.
    ~ModalDialogTest() override { EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join('\n').toStdString(); }

    // A fatal failure in here makes GoogleTest skip the test body, so the helpers below use the
    // window and the dialog without null checks.
    void SetUp() override {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral(R"(
            import QtQuick
            import QtQuick.Controls
            import Ventaro.UI
            ApplicationWindow {
                width: 390; height: 600; visible: true
                Button { objectName: "opener"; text: "Open" }
                ModalDialog {
                    objectName: "dialog"
                    title: "Discard your changes?"
                    %1
                }
            })")
                              .arg(QString::fromUtf8(GetParam().footer))
                              .toUtf8(),
                          QUrl());
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_NE(window, nullptr) << component.errorString().toStdString();
        // Key focus is only meaningful once the window is on screen.
        ASSERT_TRUE(waitUntil([&] { return window->isExposed(); }, 2000));
        dialog = window->findChild<QObject*>(QStringLiteral("dialog"));
        ASSERT_NE(dialog, nullptr);
    }

    // Sends press and release straight to the window, then runs the event loop once so that posted
    // follow-up work is done before the focus is read.
    void press(Qt::Key key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &down);
        QCoreApplication::sendEvent(window.get(), &up);
        QCoreApplication::processEvents();
    }
    // Waits for "opened", which turns true only after any enter transition has finished.
    void open() {
        QMetaObject::invokeMethod(dialog, "open");
        ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }, 2000));
    }
    // Empty when nothing has the focus or the focused item has no object name.
    QString focused() const {
        QQuickItem* item = window->activeFocusItem();
        return item ? item->objectName() : QString();
    }

    // Declaration order matters: members are destroyed in reverse, so the window goes before the
    // engine that created it. The dialog belongs to the window's object tree and is not owned
    // here.
    QmlWarnings warnings;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QObject* dialog = nullptr;
};

// The second opening is the real check, since a dialog that kept its last focus would pass the
// first one. The Tab loop stops as soon as the focus leaves the safe button and gives up after
// four presses, which lets the one-button case through.
TEST_P(ModalDialogTest, OpensWithTheKeysOnItsSafeChoiceEveryTime) {
    const QString safe = QString::fromUtf8(GetParam().safeChoice);
    open();
    EXPECT_EQ(focused(), safe);

    // Onto the other button, if any, then Escape: it opens on the safe choice again.
    for (int i = 0; i < 4 && focused() == safe; ++i) press(Qt::Key_Tab);
    press(Qt::Key_Escape);
    // Waits for "visible" to turn false, so the next opening starts from a fully closed dialog.
    ASSERT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }, 2000));
    open();
    EXPECT_EQ(focused(), safe);
}

// GoogleTest allows no spaces in test names, so "cancel first" becomes "cancel_first".
INSTANTIATE_TEST_SUITE_P(Footers, ModalDialogTest, ::testing::ValuesIn(cases), [](const auto& tested) {
    std::string name = tested.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

}  // namespace modal_dialog_test
}  // namespace ventaro
