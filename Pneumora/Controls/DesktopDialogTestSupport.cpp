/*
 * Puts a theme of its own in place of the application's platform theme, so that Qt gets a helper
 * that draws nothing whenever it wants a native file dialog. Qt tells the helper to show, hide or
 * select; the helper records this, and the test reads the record or answers through accept and
 * reject. The shared State holds the theme and points to the latest helper. The application must
 * exist first, and where several of these objects are nested they must go in reverse order, since
 * each puts back the theme it found.
 */
#include "Pneumora/Controls/DesktopDialogTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformdialoghelper.h>
#include <QtGui/qpa/qplatformtheme.h>
#include <gtest/gtest.h>

#include "VentaroUI/QmlTestSupport.h"

namespace ventaro::fixtures {

// The dialog of one QFileDialog: it keeps what Qt tells it and answers when the test says so.
class StandInDialog : public QPlatformFileDialogHelper {
public:
    // Returns at once after noting the failure, so that a test does not hang in a nested event
    // loop.
    void exec() override { ADD_FAILURE() << "The app waits for no file dialog in a loop of its own."; }
    bool show(Qt::WindowFlags, Qt::WindowModality, QWindow*) override {
        // What Qt set up for this showing: where it opens and the name it proposes.
        if (const QSharedPointer<QFileDialogOptions> given = options()) {
            folder_ = given->initialDirectory();
            // Without a proposed name, a file given earlier through selectFile() stays selected.
            if (!given->initiallySelectedFiles().isEmpty()) selected_ = given->initiallySelectedFiles();
        }
        shown_ = true;
        // True tells Qt that the helper shows the dialog; on false Qt would fall back to its own
        // widgets.
        return true;
    }
    // The folder and selection stay, so they can still be read after closing.
    void hide() override { shown_ = false; }
    bool defaultNameFilterDisables() const override { return false; }
    void setDirectory(const QUrl& folder) override { folder_ = folder; }
    QUrl directory() const override { return folder_; }
    void selectFile(const QUrl& file) override { selected_ = {file}; }
    QList<QUrl> selectedFiles() const override { return selected_; }
    void setFilter() override {}
    void selectNameFilter(const QString& filter) override { filter_ = filter; }
    QString selectedNameFilter() const override { return filter_; }

    bool isShown() const { return shown_; }
    // A relative name is taken from the folder shown: "a.csv" in /tmp/x gives /tmp/x/a.csv. No
    // suffix is added and nothing checks whether the file exists.
    void choose(const QString& typed) {
        const QString path = QFileInfo(typed).isAbsolute() ? typed : QDir(folder_.toLocalFile()).filePath(typed);
        // Must come before accept(), because Qt asks for the selected files while it handles that
        // signal.
        selected_ = {QUrl::fromLocalFile(path)};
        emit accept();
    }
    void cancel() { emit reject(); }

private:
    bool shown_ = false;
    QUrl folder_;
    QList<QUrl> selected_;
    QString filter_;
};

// The desktop's theme as it was, with file dialogs of the stand-in's.
class StandInTheme : public QPlatformTheme {
public:
    StandInTheme(QPlatformTheme* original, DesktopFileDialogs::State& state) : original_(original), state_(state) {}

    bool usePlatformNativeDialog(DialogType type) const override {
        // Qt asks for a helper only after a yes here, so file dialogs get one even where the
        // original theme offers none.
        return type == FileDialog || original_->usePlatformNativeDialog(type);
    }
    // Defined further down, where State is complete and its members can be used.
    QPlatformDialogHelper* createPlatformDialogHelper(DialogType type) const override;
    const QPalette* palette(Palette type) const override { return original_->palette(type); }
    const QFont* font(Font type) const override { return original_->font(type); }
    QVariant themeHint(ThemeHint hint) const override { return original_->themeHint(hint); }
    QPixmap standardPixmap(StandardPixmap pixmap, const QSizeF& size) const override {
        return original_->standardPixmap(pixmap, size);
    }
    QIcon fileIcon(const QFileInfo& file, IconOptions options) const override { return original_->fileIcon(file, options); }
    QIconEngine* createIconEngine(const QString& name) const override { return original_->createIconEngine(name); }
    QList<QKeySequence> keyBindings(QKeySequence::StandardKey key) const override { return original_->keyBindings(key); }
    QString standardButtonText(int button) const override { return original_->standardButtonText(button); }
    QKeySequence standardButtonShortcut(int button) const override { return original_->standardButtonShortcut(button); }
    Appearance appearance() const override { return original_->appearance(); }

    QPlatformTheme* original() const { return original_; }

private:
    QPlatformTheme* original_;
    DesktopFileDialogs::State& state_;  // which owns the theme
};

struct DesktopFileDialogs::State {
    // The dialog Qt made the helper for owns it; once it is deleted this becomes null, so readers
    // check it first.
    QPointer<StandInDialog> dialog;  // the latest one made
    std::unique_ptr<StandInTheme> theme;
};

QPlatformDialogHelper* StandInTheme::createPlatformDialogHelper(DialogType type) const {
    if (type != FileDialog) return original_->createPlatformDialogHelper(type);
    auto* dialog = new StandInDialog;
    // A later file dialog takes the place of an earlier one, which the test can then no longer
    // reach.
    state_.dialog = dialog;
    return dialog;
}

DesktopFileDialogs::DesktopFileDialogs() : state_(std::make_unique<State>()) {
    // State has to exist already, as the theme keeps a reference to it, and the current theme is
    // read here before the next line replaces it.
    state_->theme = std::make_unique<StandInTheme>(QGuiApplicationPrivate::platform_theme, *state_);
    QGuiApplicationPrivate::platform_theme = state_->theme.get();
}

DesktopFileDialogs::~DesktopFileDialogs() {
    // Runs before state_ is destroyed, so Qt is never left pointing at a deleted theme.
    QGuiApplicationPrivate::platform_theme = state_->theme->original();
}

bool DesktopFileDialogs::shows() const {
    return waitUntil([this] {
        // Read afresh at each try, since the helper may be made or deleted during the wait.
        const StandInDialog* dialog = state_->dialog;
        return dialog != nullptr && dialog->isShown();
    }, 2000);
}

bool DesktopFileDialogs::closes() const {
    return waitUntil([this] {
        const StandInDialog* dialog = state_->dialog;
        // A deleted helper counts as closed, and so does one that was never made.
        return dialog == nullptr || !dialog->isShown();
    }, 2000);
}

QString DesktopFileDialogs::folder() const {
    const StandInDialog* dialog = state_->dialog;
    // The result is also empty when the folder is not a local file URL.
    return dialog != nullptr ? dialog->directory().toLocalFile() : QString();
}

QString DesktopFileDialogs::name() const {
    const StandInDialog* dialog = state_->dialog;
    return dialog != nullptr ? QFileInfo(dialog->selectedFiles().value(0).toLocalFile()).fileName() : QString();
}

bool DesktopFileDialogs::checksBeforeReplacing() const {
    const StandInDialog* dialog = state_->dialog;
    const QSharedPointer<QFileDialogOptions> options = dialog != nullptr ? dialog->options() : nullptr;
    // Qt asks before overwriting unless this option is set, so the answer is its negation; without
    // a helper or options it is false.
    return options != nullptr && !options->testOption(QFileDialogOptions::DontConfirmOverwrite);
}

void DesktopFileDialogs::choose(const QString& typed) {
    // A failed assertion leaves only this function: the caller's test runs on with the failure
    // recorded.
    ASSERT_TRUE(shows());
    if (StandInDialog* dialog = state_->dialog) dialog->choose(typed);
}

void DesktopFileDialogs::cancel() {
    ASSERT_TRUE(shows());
    if (StandInDialog* dialog = state_->dialog) dialog->cancel();
}

}  // namespace ventaro::fixtures
