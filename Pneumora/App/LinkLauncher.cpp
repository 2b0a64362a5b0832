#include "Pneumora/App/LinkLauncher.h"

#include <QCoreApplication>
#include <QProcess>

#include "Pneumora/App/SingleInstance.h"
#include "VentaroShared/LaunchToken.h"
#include "VentaroShared/LinkSocket.h"

namespace ventaro::LinkLauncher {

bool open(const VentaroLink& link, bool scripted, const QByteArray& token) {
    const std::optional<std::string> built = link.url();
    if (!built) return false;  // nothing the app would take
    const std::string& text = *built;
    if (SingleInstance::handOver(LinkSocket::path(scripted), text, token)) return true;
    // This same program is the app.
    QProcess app;
    app.setProgram(QCoreApplication::applicationFilePath());
    app.setArguments({QString::fromStdString(text)});
    app.setProcessEnvironment(LaunchToken::environment(token));
    return app.startDetached();
}

}  // namespace ventaro::LinkLauncher
