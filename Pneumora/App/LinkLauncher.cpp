#include "Pneumora/App/LinkLauncher.h"

#include <QCoreApplication>
#include <QProcess>

#include "Pneumora/App/SingleInstance.h"

namespace ventaro::LinkLauncher {

bool open(const VentaroLink& link) {
    const std::optional<std::string> built = link.url();
    if (!built) return false;  // nothing the app would take
    const std::string& text = *built;
    if (SingleInstance::handOver(SingleInstance::socketPath(), text)) return true;
    // This same program is the app.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {QString::fromStdString(text)});
}

}  // namespace ventaro::LinkLauncher
