#include "Pneumora/Controls/SaveFileDialog.h"

#include <QDir>
#include <QLayout>
#include <QPushButton>

namespace ventaro {

void SaveFileDialog::accept() {
    // Qt makes its widgets only where the desktop has no dialog of its own, which asks itself.
    const QString path = selectedFiles().value(0);
    const QFileInfo file(path);
    if (layout() == nullptr || testOption(DontConfirmOverwrite) || !file.exists() || file.isDir()) {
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

void SaveFileDialog::askBeforeReplacing(const QString& path) {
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
    connect(question, &QMessageBox::finished, this, [this, question, replace] {
        if (question->clickedButton() != replace) {
            // Back to the name as typed, also where no window manager hands the keys on.
            activateWindow();
            return;
        }
        // The dialog took no input meanwhile: its choice is still the path asked about.
        setOption(DontConfirmOverwrite);
        QFileDialog::accept();
        setOption(DontConfirmOverwrite, false);
    });
    question_ = question;
    question->open();
}

}  // namespace ventaro
