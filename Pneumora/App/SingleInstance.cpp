#include "Pneumora/App/SingleInstance.h"

#include <memory>

#include <QLocalSocket>
#include <QStandardPaths>

#include "VentaroShared/VentaroLink.h"

namespace ventaro {
namespace {
constexpr int waitMs = 2000;
constexpr auto maxText = static_cast<qsizetype>(VentaroLink::maxTextLength);
}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

QString SingleInstance::socketPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/pneumora-links");
}

bool SingleInstance::handOver(const QString& socketPath, std::string_view link) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(waitMs)) return false;
    if (link.size() <= VentaroLink::maxTextLength) {
        socket.write(link.data(), static_cast<qint64>(link.size()));
        socket.waitForBytesWritten(waitMs);
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(waitMs);
    return true;
}

bool SingleInstance::listen(const QString& socketPath) {
    if (socketPath.isEmpty()) return false;
    // A user-only server puts its socket in place by renaming it over whatever has that name, so
    // ask first whether an instance answers there; a socket nobody answers on is a leftover.
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    if (probe.waitForConnected(waitMs)) return false;
    QLocalServer::removeServer(socketPath);
    return server_.listen(socketPath);
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        auto text = std::make_shared<QByteArray>();
        auto dropped = std::make_shared<bool>(false);
        connect(socket, &QLocalSocket::readyRead, this, [socket, text, dropped] {
            text->append(socket->readAll());
            if (text->size() > maxText && !std::exchange(*dropped, true)) socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, text, dropped] {
            text->append(socket->readAll());
            if (!*dropped && !text->isEmpty() && text->size() <= maxText) emit linkReceived(*text);
            socket->deleteLater();
        });
    }
}

}  // namespace ventaro
