#pragma once

// Qt's file dialog for Save as…, asking before it replaces a file in words that name the folder:
// after a typed full path the file's name alone does not say which file is meant. Until the
// question is answered the dialog stays as it was, in its folder with the typed name; it goes
// with the dialog when that closes. Where the desktop shows its own dialog, that one asks. Without
// Q_OBJECT, as Qt offers the desktop's dialog to no subclass that has its own meta-object.

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QString>

namespace ventaro {

class SaveFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override;
    void done(int result) override;

    // The question while it shows, else null.
    QMessageBox* replaceQuestion() const { return question_; }
    // "\"p.csv\" already exists in \"/home/me/exports\"."
    static QString replaceQuestionText(const QFileInfo& file);

private:
    void askBeforeReplacing(const QString& path);

    QPointer<QMessageBox> question_;
};

}  // namespace ventaro
