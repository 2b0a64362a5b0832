#include "Pneumora/App/SingleInstance.h"

#include <algorithm>

#include <QDeadlineTimer>
#include <QLocalSocket>

#include "Pneumora/App/HandOverProtocol.h"

namespace ventaro {
namespace {
constexpr int connectWaitMs = 2000;
// A busy app answers late; a start that waits longer than this says the app did not answer.
constexpr int answerWaitMs = 5000;

bool isPlainToken(const QByteArray& token) {
    if (token.size() > SingleInstance::maxTokenLength) return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

bool fitsOneLine(std::string_view link) {
    return link.size() <= VentaroLink::maxTextLength && link.find('\n') == std::string_view::npos;
}

bool answered(QLocalSocket& socket, char expected) {
    QDeadlineTimer deadline(answerWaitMs);
    while (socket.bytesAvailable() == 0)
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == expected;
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

SingleInstance::HandOver SingleInstance::handOver(const QString& socketPath, std::string_view link,
                                                  const QByteArray& token) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(connectWaitMs)) return HandOver::noInstance;
    QByteArray message = isPlainToken(token) ? token : QByteArray();
    message.append('\n');
    if (fitsOneLine(link)) message.append(link.data(), static_cast<qsizetype>(link.size()));
    message.append('\n');
    socket.write(message);
    // Without the confirmation the app never acts: a start that stops before it leaves nothing.
    if (!answered(socket, handOverProtocol::received)) return HandOver::notTaken;
    if (socket.write(&handOverProtocol::confirmed, 1) != 1) return HandOver::notTaken;
    // Only the app's word that it acts counts, read before the wait ends or as it ends.
    if (!answered(socket, handOverProtocol::acting) && !handOverProtocol::giveUp(socket)) return HandOver::notTaken;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(connectWaitMs);
    return HandOver::taken;
}

bool SingleInstance::listen(const QString& socketPath) {
    if (socketPath.isEmpty()) return false;
    // A user-only server puts its socket in place by renaming it over whatever has that name, so
    // ask first whether an instance answers there; a socket nobody answers on is a leftover.
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    if (probe.waitForConnected(connectWaitMs)) return false;
    QLocalServer::removeServer(socketPath);
    return server_.listen(socketPath);
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        if (waiting_.size() >= static_cast<std::size_t>(maxConnections)) makeRoom();
        auto* connection = new HandOverConnection(
            socket, idleTimeout_, [this](const auto& token, const auto& link) { delivered(token, link); });
        waiting_.push_back(connection);
        connect(connection, &QObject::destroyed, this,
                [this, connection] { std::erase(waiting_, connection); });
    }
}

// The one that has waited longest goes; one the app has answered is near its end, so it stays
// while a silent one can go.
void SingleInstance::makeRoom() {
    const auto silent = std::find_if(waiting_.begin(), waiting_.end(),
                                     [](const HandOverConnection* c) { return !c->isAnswered(); });
    HandOverConnection* leaving = silent != waiting_.end() ? *silent : waiting_.front();
    std::erase(waiting_, leaving);
    leaving->drop();
}

void SingleInstance::delivered(const QByteArray& token, const QByteArray& link) {
    emit activationRequested(isPlainToken(token) ? token : QByteArray());
    if (!link.isEmpty()) emit linkReceived(link);
}

}  // namespace ventaro
