#include "Pneumora/App/SingleInstance.h"

#include <algorithm>
#include <memory>

#include <QLocalSocket>
#include <QTimer>

#include "VentaroShared/VentaroLink.h"

namespace ventaro {
namespace {
constexpr int waitMs = 2000;
constexpr auto maxText = static_cast<qsizetype>(VentaroLink::maxTextLength);
constexpr auto maxMessage = SingleInstance::maxTokenLength + 1 + maxText;

bool isPlainToken(const QByteArray& token) {
    if (token.size() > SingleInstance::maxTokenLength) return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent, std::chrono::milliseconds idleTimeout)
    : QObject(parent), idleTimeout_(idleTimeout) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

QByteArray SingleInstance::activationToken() {
    QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (token.isEmpty()) token = qgetenv("DESKTOP_STARTUP_ID");
    return isPlainToken(token) ? token : QByteArray();
}

bool SingleInstance::handOver(const QString& socketPath, std::string_view link, const QByteArray& token) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(waitMs)) return false;
    // The token's line, then the link (left out when it is over the cap).
    QByteArray message = isPlainToken(token) ? token : QByteArray();
    message.append('\n');
    if (link.size() <= VentaroLink::maxTextLength) message.append(link.data(), static_cast<qsizetype>(link.size()));
    socket.write(message);
    socket.waitForBytesWritten(waitMs);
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
        if (open_ >= maxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++open_;
        connect(socket, &QObject::destroyed, this, [this] { --open_; });
        auto text = std::make_shared<QByteArray>();
        auto dropped = std::make_shared<bool>(false);
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        auto extended = std::make_shared<bool>(false);
        connect(idle, &QTimer::timeout, socket, [socket, idle, dropped, extended] {
            // After a stretch of work on this thread the timer may come before what was sent
            // meanwhile: what is there is taken, with one more period to finish, once.
            if (!std::exchange(*extended, true) && socket->waitForReadyRead(0)) {
                idle->start();
                return;
            }
            *dropped = true;
            socket->abort();
            socket->deleteLater();
        });
        idle->start(idleTimeout_);
        connect(socket, &QLocalSocket::readyRead, this, [socket, text, dropped] {
            text->append(socket->readAll());
            if (text->size() > maxMessage && !std::exchange(*dropped, true)) socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, text, dropped] {
            if (!*dropped) text->append(socket->readAll());
            socket->deleteLater();
            const qsizetype lineEnd = text->indexOf('\n');
            if (*dropped || text->size() > maxMessage || lineEnd < 0) return;
            const QByteArray token = text->left(lineEnd);
            const QByteArray link = text->mid(lineEnd + 1);
            emit activationRequested(isPlainToken(token) ? token : QByteArray());
            if (!link.isEmpty() && link.size() <= maxText) emit linkReceived(link);
        });
    }
}

}  // namespace ventaro
