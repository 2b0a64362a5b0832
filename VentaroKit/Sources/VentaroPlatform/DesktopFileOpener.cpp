/*
 * Starts one process for each file and turns its end into a single true or false for the caller.
 * The processes are children of openers_, and each deletes itself through the event loop once it
 * has reported.
 */
#include "VentaroPlatform/DesktopFileOpener.h"

#include <memory>
#include <utility>

#include <QProcess>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

DesktopFileOpener::~DesktopFileOpener() {
    // Destroying a running QProcess kills it and can still emit finished, so the signals are cut
    // first; otherwise done would be called from within the destruction.
    for (QProcess* opener : openers_.findChildren<QProcess*>()) opener->disconnect();
}

void DesktopFileOpener::open(const std::filesystem::path& file, Done done) {
    auto* opener = new QProcess(&openers_);
    opener->setProgram(program_);
    opener->setArguments({qtPath(file)});
    opener->setStandardInputFile(QProcess::nullDevice());
    // Called once: either the opener could not start or it finished.
    auto report = std::make_shared<Done>(std::move(done));
    QObject::connect(opener, &QProcess::finished, opener, [opener, report](int code, QProcess::ExitStatus status) {
        opener->deleteLater();
        // Emptying the shared function before calling it makes a second report impossible. A crash
        // counts as not opened, whatever the code.
        if (auto call = std::exchange(*report, nullptr)) call(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, report](QProcess::ProcessError error) {
        // Other errors, such as a crash, are left to finished; only a failed start never emits it.
        if (error != QProcess::FailedToStart) return;
        opener->deleteLater();
        if (auto call = std::exchange(*report, nullptr)) call(false);
    });
    opener->start();
}

}  // namespace ventaro
