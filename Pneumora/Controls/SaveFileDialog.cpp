#include "Pneumora/Controls/SaveFileDialog.h"

#include <QDir>
#include <QLayout>
#include <QPushButton>
#include <QWindow>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

void SaveFileDialog::accept() {
    // One question at a time: the desktop's dialog is put away while it shows.
    if (question_ != nullptr) {
        question_->activateWindow();
        return;
    }
    const QString path = selectedFiles().value(0);
    const QFileInfo file(path);
    const bool desktopAsked = !showsOwnWidgets() && nameTheDesktopChecked() == path;
    // Qt's dialog passes over a name too long for its folder without a word: it is taken as typed,
    // and the save says why it cannot be written.
    if (nameTooLong(filesystemPath(file.absoluteFilePath()))) {
        chosen_ = QUrl::fromLocalFile(path);
        QDialog::accept();
        return;
    }
    if (testOption(DontConfirmOverwrite) || !file.exists() || file.isDir() || desktopAsked) {
        chosen_ = QUrl::fromLocalFile(path);
        QFileDialog::accept();
        return;
    }
    askBeforeReplacing(path);
}

void SaveFileDialog::done(int result) {
    // Closed another way while asking: the question goes too (a closed one stays closed).
    if (question_ != nullptr) question_->close();
    QFileDialog::done(result);
}

QString SaveFileDialog::replaceQuestionText(const QFileInfo& file) {
    return QStringLiteral("\"%1\" already exists in \"%2\".")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

QString SaveFileDialog::nameTheDesktopChecked() {
    const QString suffix = defaultSuffix();
    setDefaultSuffix({});
    const QString typed = selectedFiles().value(0);
    setDefaultSuffix(suffix);
    return typed;
}

void SaveFileDialog::askBeforeReplacing(const QString& path) {
    const QString typed = showsOwnWidgets() ? QString() : nameTheDesktopChecked();
    auto* question = new QMessageBox(QMessageBox::Warning, windowTitle(), replaceQuestionText(QFileInfo(path)),
                                     QMessageBox::NoButton, this);
    question->setInformativeText(QStringLiteral("Do you want to replace it?"));
    question->setObjectName(QStringLiteral("replaceQuestion"));
    QPushButton* replace = question->addButton(QStringLiteral("Replace"), QMessageBox::DestructiveRole);
    replace->setObjectName(QStringLiteral("replaceButton"));
    QPushButton* cancel = question->addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelReplaceButton"));
    // The safe choice has the keys, and its focus shows from the start.
    question->setDefaultButton(cancel);
    question->setEscapeButton(cancel);
    question->setAttribute(Qt::WA_KeyboardFocusChange);
    question->setAttribute(Qt::WA_DeleteOnClose);
    if (!typed.isEmpty()) {
        // The desktop's dialog has answered and shows no more; the question stands in front of the
        // window the dialog stood in front of, and the dialog waits unseen until it is answered.
        question->winId();
        question->windowHandle()->setTransientParent(windowHandle()->transientParent());
        hide();
    }
    connect(question, &QMessageBox::finished, this, [this, question, replace, path, typed] {
        if (question->clickedButton() == replace) {
            chosen_ = QUrl::fromLocalFile(path);
            QDialog::accept();
        } else if (!typed.isEmpty()) {
            // The desktop's dialog again, in its folder with the name as typed.
            setDirectory(QFileInfo(typed).absolutePath());
            selectFile(typed);
            show();
        } else {
            // Back to the name as typed, also where no window manager hands the keys on.
            activateWindow();
        }
    });
    question_ = question;
    question->open();
}

}  // namespace ventaro
