#include "Pneumora/Controls/DesktopFileDialog.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>

#include "Pneumora/Controls/SaveFileDialog.h"

namespace ventaro {
namespace {

// In a folder dialog, Return on the list where no row shows the focus (a folder just entered)
// chooses the folder the list shows; on a row, Qt enters that folder.
class ChooseShownFolder : public QObject {
public:
    explicit ChooseShownFolder(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* view = qobject_cast<QAbstractItemView*>(watched);
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (view == nullptr || key == nullptr || view->currentIndex().isValid() ||
            (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
            return false;
        QMetaObject::invokeMethod(&dialog_, "accept");
        return true;
    }

private:
    QFileDialog& dialog_;
};

// In Qt's own dialog, where a file or folder is chosen from the list: the row that shows the focus
// is the one chosen, so that Return opens it. The list marks its top row without choosing it when
// Tab brings the keys there, which left Return on it doing nothing, or opening the name last chosen
// in another folder; and a folder entered leaves no file of the folder before in the name field.
void chooseWhatShowsFocus(QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const auto views = {dialog.findChild<QAbstractItemView*>(QStringLiteral("listView")),
                        dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"))};
    if (name == nullptr || std::ranges::count(views, nullptr) > 0) return;
    QItemSelectionModel* selection = (*views.begin())->selectionModel();  // both views share it
    QObject::connect(selection, &QItemSelectionModel::currentChanged, &dialog, [selection](const QModelIndex& row) {
        if (row.isValid() && !selection->isRowSelected(row.row(), row.parent()))
            selection->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    if (dialog.fileMode() == QFileDialog::Directory) {
        auto* filter = new ChooseShownFolder(dialog);
        for (QAbstractItemView* view : views) view->installEventFilter(filter);
        return;  // Qt empties the name field itself on entering a folder
    }
    QObject::connect(&dialog, &QFileDialog::directoryEntered, name, [name] {
        if (!name->hasFocus()) name->clear();
    });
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
        const auto* save = dynamic_cast<const SaveFileDialog*>(dialog);
        selected_ = save != nullptr ? save->chosenFile() : dialog->selectedUrls().value(0);
        emit accepted();
    });
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        dialog_ = nullptr;
        dialog->deleteLater();
        // The keys go back to the window it was opened from, also where no window manager hands
        // them on.
        if (transientParent_ != nullptr) transientParent_->requestActivate();
        emit closed();
    });
    // In front of the app's window, which waits for it. The window exists before it shows, so that
    // the desktop's own dialog finds its parent there too.
    dialog->winId();
    dialog->windowHandle()->setTransientParent(transientParent_);
    dialog_ = dialog;
    dialog->open();
    // The desktop's own dialog, where it shows, keeps its own ways; Qt's keeps its first focus, the
    // name field, and its completion.
    if (kind_ != Kind::SaveFile && dialog->layout() != nullptr) chooseWhatShowsFocus(*dialog);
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
