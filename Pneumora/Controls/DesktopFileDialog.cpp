#include "Pneumora/Controls/DesktopFileDialog.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLayout>
#include <QTimer>

#include "Pneumora/Controls/SaveFileDialog.h"

namespace ventaro {
namespace {

// The top row of the folder shown wears the list's focus until the user moves it.
void markTopRow(QAbstractItemView& view) {
    if (view.currentIndex().parent() == view.rootIndex()) return;
    view.selectionModel()->setCurrentIndex(view.model()->index(0, 0, view.rootIndex()), QItemSelectionModel::NoUpdate);
}

// Where the choice is made in the list, the list has the keys (Qt's dialog gives them to the name
// field) and shows its focus from the start, in every folder; the desktop's own dialog decides for
// itself.
void focusTheList(QFileDialog& dialog) {
    if (dialog.layout() == nullptr) return;
    for (auto* view : dialog.findChildren<QAbstractItemView*>()) {
        const QString name = view->objectName();
        if (!view->isVisible() || (name != QLatin1String("listView") && name != QLatin1String("treeView"))) continue;
        view->setFocus();
        // The folder is read on a thread and sorted a turn after its rows arrive.
        QObject::connect(view->model(), &QAbstractItemModel::rowsInserted, view, [view](const QModelIndex& parent) {
            if (parent == view->rootIndex()) QTimer::singleShot(0, view, [view] { markTopRow(*view); });
        });
    }
}

}  // namespace

DesktopFileDialog::~DesktopFileDialog() { delete dialog_; }

void DesktopFileDialog::open() {
    if (dialog_ != nullptr) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    QFileDialog* dialog = make();
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        selected_ = dialog->selectedUrls().value(0);
        emit accepted();
    });
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        dialog_ = nullptr;
        dialog->deleteLater();
        // The keys go back to the window it was opened from, also where no window manager hands
        // them on.
        if (transientParent_ != nullptr) transientParent_->requestActivate();
    });
    // In front of the app's window, which waits for it. The window exists before it shows, so that
    // the desktop's own dialog finds its parent there too.
    dialog->winId();
    dialog->windowHandle()->setTransientParent(transientParent_);
    dialog_ = dialog;
    dialog->open();
    if (kind_ != Kind::SaveFile) focusTheList(*dialog);
}

QFileDialog* DesktopFileDialog::make() const {
    QFileDialog* dialog = kind_ == Kind::SaveFile ? new SaveFileDialog : new QFileDialog;
    dialog->setWindowTitle(title_);
    dialog->setSupportedSchemes({QStringLiteral("file")});
    dialog->setDirectoryUrl(folder_);
    if (!nameFilters_.isEmpty()) dialog->setNameFilters(nameFilters_);
    switch (kind_) {
    case Kind::SaveFile:
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setDefaultSuffix(QFileInfo(fileName_).suffix());
        dialog->selectFile(fileName_);
        break;
    case Kind::OpenFile:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case Kind::Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    // The focused control shows its focus from the start, not only once Tab was pressed.
    dialog->setAttribute(Qt::WA_KeyboardFocusChange);
    return dialog;
}

}  // namespace ventaro
