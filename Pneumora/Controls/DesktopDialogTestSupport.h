#pragma once

// A desktop that shows file dialogs of its own, as the GTK platform theme, KDE's or the desktop
// portal does, for tests offscreen: while a DesktopFileDialogs exists, Qt hands its file dialogs to
// it instead of making its own widgets. It draws nothing; the test answers for the user. Like
// those desktops it gives back the name as the user typed it, and Qt adds the default suffix after.
// Main thread only; it goes before the application does.

#include <memory>

#include <QString>
#include <QUrl>

namespace ventaro::fixtures {

class DesktopFileDialogs {
public:
    DesktopFileDialogs();
    ~DesktopFileDialogs();
    DesktopFileDialogs(const DesktopFileDialogs&) = delete;
    DesktopFileDialogs& operator=(const DesktopFileDialogs&) = delete;

    // Whether the desktop's dialog shows, waiting a moment for it.
    bool shows() const;
    // Whether it shows no more, waiting a moment for that.
    bool closes() const;
    // The folder it shows and the name in its name field.
    QString folder() const;
    QString name() const;
    // Whether it was asked to check before the name chosen replaces a file, as these desktops do.
    bool checksBeforeReplacing() const;
    // The user types the name (a full path, or a name in the folder shown) and chooses Save or Open.
    void choose(const QString& typed);
    void cancel();

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace ventaro::fixtures
