#pragma once

// Qt's file dialog for Save as…, asking before it replaces a file in words that name the folder:
// after a typed full path the file's name alone does not say which file is meant. Until the
// question is answered the dialog stays as it was, in its folder with the typed name; it goes
// with the dialog when that closes. Where the desktop shows its own dialog, that one asks about
// the name as the user typed it, and Qt adds the default suffix only after it answered: the
// question here covers a name that the suffix makes an existing file, with the desktop's dialog
// put away meanwhile and shown again, folder and typed name as they were, after Cancel. Without
// Q_OBJECT, as Qt offers the desktop's dialog to no subclass that has its own meta-object.

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace ventaro {

class SaveFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override;
    void done(int result) override;

    // The file chosen, once accepted: the path the user agreed to replace, if one was there.
    QUrl chosenFile() const { return chosen_; }
    // The question while it shows, else null.
    QMessageBox* replaceQuestion() const { return question_; }
    // "\"p.csv\" already exists in \"/home/me/exports\"."
    static QString replaceQuestionText(const QFileInfo& file);

private:
    bool showsOwnWidgets() const { return layout() != nullptr; }
    // The name as the desktop's dialog gave it, before Qt added the default suffix.
    QString nameTheDesktopChecked();
    void askBeforeReplacing(const QString& path);

    QPointer<QMessageBox> question_;
    QUrl chosen_;
};

}  // namespace ventaro
