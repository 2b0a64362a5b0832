#pragma once

// Driving the desktop's file dialog as a user does. Offscreen no desktop offers a dialog of its
// own, so it is Qt's, whose controls carry names.

#include <QImage>
#include <QString>
#include <QStringList>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace ventaro::fixtures {

// The file dialog on screen, once its list shows the folder's files; null when none shows.
QFileDialog* shownFileDialog();
// Whether no file dialog shows, or none does any longer after a moment.
bool fileDialogCloses();
// The question before a file is replaced, once it shows; null when none does.
QMessageBox* shownReplaceQuestion();
// Whether no question shows, or none does any longer after a moment.
bool replaceQuestionCloses();

// The keys as the user types them, into the control that has them.
void typeKeys(const QString& text);
void pressKey(int key);
// The control that has the keys: its name, else its class and text.
QString focusedControl();
// The row of the focused list that shows the focus, by its name, "(marked) " before it when it is
// not the one chosen; empty when no row shows it.
QString focusedRow();
// Presses Tab until the dialog's list of files has the keys; whether it got them.
bool tabToFileList();
// The text of the open file dialog's name field.
QString nameFieldText();
// Every control Tab stops at, from the focused one once round, as focusedControl() names them.
QStringList tabStops();

// Saves a picture of the window as <folder>/<name>.png in the working folder for review; the
// picture, null when it could not be taken or saved.
QImage savePicture(QWidget& window, const QString& folder, const QString& name);

}  // namespace ventaro::fixtures
