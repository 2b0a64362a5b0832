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
    const auto handedOver = SingleInstance::handOver(LinkSocket::path(scripted), text, token);
    // A running app that did not take the link would not take it from a new process either.
    if (handedOver != SingleInstance::HandOver::noInstance)
        return handedOver == SingleInstance::HandOver::taken;
    // This same program is the app.
    QProcess app;
    app.setProgram(QCoreApplication::applicationFilePath());
    app.setArguments({QString::fromStdString(text)});
    app.setProcessEnvironment(LaunchToken::environment(token));
    return app.startDetached();
}

}  // namespace ventaro::LinkLauncher
