/*
 * Plays the user at the file dialog made of Qt's own widgets. Windows are found among the visible
 * top-level widgets by type, keys go to whatever has the focus at that moment, and the controls
 * are read back by their object names. No state is kept between calls, so a test waits for the
 * dialog with shownFileDialog() before it types. Several waits have a condition that is never
 * true: they are plain pauses.
 */
#include "Pneumora/Controls/FileDialogTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include "VentaroUI/QmlTestSupport.h"

namespace ventaro::fixtures {
namespace {

// The cast also accepts subclasses, so a derived file dialog is found as a QFileDialog.
template <typename Window>
Window* shown() {
    for (QWidget* each : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(each); window != nullptr && window->isVisible()) return window;
    return nullptr;
}

// Falls back to the active window when no control has the focus. Null comes with a recorded
// failure, and callers then press nothing.
QWidget* focused() {
    QWidget* widget = QApplication::focusWidget();
    if (widget == nullptr) widget = QApplication::activeWindow();
    if (widget == nullptr) ADD_FAILURE() << "No window has the keys.";
    return widget;
}

// The list filled: QFileSystemModel reads the folder on a thread of its own.
bool listShowsFolder(QFileDialog& dialog) {
    // The name ending picks out "listView" and "treeView", and visibility the one in use; rows in
    // another item view would not show that the folder was read.
    for (auto* view : dialog.findChildren<QAbstractItemView*>())
        if (view->isVisible() && view->objectName().endsWith(QLatin1String("View")) &&
            view->model()->rowCount(view->rootIndex()) > 0)
            return true;
    return false;
}

}  // namespace

QFileDialog* shownFileDialog() {
    QFileDialog* dialog = nullptr;
    if (!waitUntil([&] {
            // Looked up again at each try, because the dialog may not exist yet when the wait
            // begins.
            dialog = shown<QFileDialog>();
            return dialog != nullptr && QTest::qWaitForWindowExposed(dialog);
        }))
        return nullptr;
    waitUntil([&] { return listShowsFolder(*dialog); }, 1000);  // an empty folder shows no rows
    waitUntil([] { return false; }, 200);                       // the list drawn
    return dialog;
}

QMessageBox* shownReplaceQuestion() {
    QMessageBox* question = nullptr;
    waitUntil([&] {
        question = shown<QMessageBox>();
        return question != nullptr && QTest::qWaitForWindowExposed(question);
    }, 2000);
    return question;
}

bool fileDialogCloses() {
    return waitUntil([] { return shown<QFileDialog>() == nullptr; });
}

bool replaceQuestionCloses() {
    return waitUntil([] { return shown<QMessageBox>() == nullptr; }, 2000);
}

void typeKeys(const QString& text) {
    // The focus is looked up for each letter, as a key may move it. The text must be Latin-1:
    // toLatin1() gives 0 for other characters.
    for (const QChar letter : text)
        if (QWidget* widget = focused()) QTest::keyClick(widget, letter.toLatin1());
}

void pressKey(int key) {
    if (QWidget* widget = focused()) QTest::keyClick(widget, static_cast<Qt::Key>(key));
    // Gives the dialog time to react before the next key or reading.
    waitUntil([] { return false; }, 100);
}

QString focusedControl() {
    const QWidget* widget = QApplication::focusWidget();
    if (widget == nullptr) return QStringLiteral("<none>");
    if (!widget->objectName().isEmpty()) return widget->objectName();
    // A nameless push button labelled "&Save" gives "QPushButton Save"; the ampersand only marks
    // its shortcut letter.
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                       widget->property("text").toString().remove(QLatin1Char('&')));
}

QString focusedRow() {
    const auto* view = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
    if (view == nullptr || !view->currentIndex().isValid()) return {};
    // In the tree view the current cell may lie in another column; the name is in the first.
    const QModelIndex row = view->currentIndex().siblingAtColumn(0);
    const bool chosen = view->selectionModel()->isRowSelected(row.row(), row.parent());
    return (chosen ? QString() : QStringLiteral("(marked) ")) + row.data().toString();
}

bool tabToFileList() {
    // Looks before it presses, so a list that already has the keys gets no Tab; the limit ends the
    // walk in a dialog without a list.
    for (int i = 0; i < 20; ++i) {
        const QString control = focusedControl();
        if (control == QLatin1String("listView") || control == QLatin1String("treeView")) return true;
        pressKey(Qt::Key_Tab);
    }
    return false;
}

QString nameFieldText() {
    const QFileDialog* dialog = shown<QFileDialog>();
    const auto* field = dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    // The placeholder keeps a missing field apart from an empty one.
    return field != nullptr ? field->text() : QStringLiteral("<no name field>");
}

QStringList tabStops() {
    QStringList stops{focusedControl()};
    for (int i = 0; i < 50; ++i) {
        QWidget* widget = focused();
        if (widget == nullptr) break;
        QTest::keyClick(widget, Qt::Key_Tab);
        const QString now = focusedControl();
        // Back at the first stop the round is complete: A, B, C and then A again gives three
        // stops. Stops are compared by their description, so another control described like the
        // first also ends it.
        if (now == stops.front()) break;
        stops << now;
    }
    return stops;
}

QImage savePicture(QWidget& window, const QString& folder, const QString& name) {
    waitUntil([] { return false; }, 100);
    const QImage picture = window.grab().toImage();
    // Each step runs only if the one before succeeded; mkpath() makes missing parent folders and
    // accepts one that exists.
    const bool saved = !picture.isNull() && QDir().mkpath(folder) &&
                       picture.save(QStringLiteral("%1/%2.png").arg(folder, name));
    return saved ? picture : QImage();
}

}  // namespace ventaro::fixtures
