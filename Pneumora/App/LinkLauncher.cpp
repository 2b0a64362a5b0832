#include "Pneumora/App/LinkLauncher.h"

#include <QCoreApplication>
#include <QProcess>

#include "Pneumora/App/SingleInstance.h"

namespace ventaro::LinkLauncher {

bool open(const VentaroLink& link) {
    const std::string text = link.url();
    if (SingleInstance::handOver(SingleInstance::socketPath(), text)) return true;
    // This same program is the app.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {QString::fromStdString(text)});
}

}  // namespace ventaro::LinkLauncher
