#pragma once

// Opens a file through the desktop's opener (xdg-open), which says by its exit status whether an
// application took the file: the desktop's own link handling starts it without waiting and never
// learns that no application opens the file's kind.

#include <QObject>
#include <QString>

#include "VentaroPlatform/FileOpener.h"

namespace ventaro {

class DesktopFileOpener final : public FileOpener {
public:
    explicit DesktopFileOpener(QString program = QStringLiteral("xdg-open")) : program_(std::move(program)) {}
    // An opener still running is ended without a word to its caller.
    ~DesktopFileOpener() override;
    DesktopFileOpener(const DesktopFileOpener&) = delete;
    DesktopFileOpener& operator=(const DesktopFileOpener&) = delete;

    void open(const std::filesystem::path& file, Done done) override;

private:
    QString program_;
    QObject openers_;  // the running openers, ended with this object
};

}  // namespace ventaro
