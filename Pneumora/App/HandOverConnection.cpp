#include "Pneumora/App/HandOverConnection.h"

#include <utility>

#include <QLocalSocket>
#include <QTimer>

#include "Pneumora/App/HandOverProtocol.h"

namespace ventaro {

namespace {
// The token's line, the link's line and the confirmation.
constexpr qsizetype maxText =
    HandOverConnection::maxTokenLength + 1 + HandOverConnection::maxLinkLength + 1 + 1;
}  // namespace

HandOverConnection::HandOverConnection(QLocalSocket* socket, std::chrono::milliseconds idleTimeout,
                                       Delivered delivered)
    : QObject(socket), socket_(socket), idle_(new QTimer(this)), delivered_(std::move(delivered)) {
    idle_->setSingleShot(true);
    idle_->setInterval(idleTimeout);
    connect(idle_, &QTimer::timeout, this, &HandOverConnection::timedOut);
    connect(socket, &QLocalSocket::readyRead, this, &HandOverConnection::read);
    // What came before the end has been read; before the confirmation, an end means the process
    // gave up.
    connect(socket, &QLocalSocket::disconnected, this, &HandOverConnection::drop);
    idle_->start();
}

void HandOverConnection::drop() {
    done_ = true;
    idle_->stop();
    socket_->abort();
    socket_->deleteLater();
}

void HandOverConnection::read() {
    if (done_) return;
    text_.append(socket_->readAll());
    if (text_.size() > maxText) return drop();
    const qsizetype tokenEnd = text_.indexOf('\n');
    const qsizetype linkEnd = tokenEnd < 0 ? -1 : text_.indexOf('\n', tokenEnd + 1);
    if (linkEnd < 0) return;
    if (tokenEnd > maxTokenLength || linkEnd - tokenEnd - 1 > maxLinkLength) return drop();
    if (!answered_) {
        answered_ = true;
        socket_->write(&handOverProtocol::received, 1);
        socket_->flush();
        idle_->start();  // one more period for the confirmation
    }
    if (text_.size() == linkEnd + 1) return;
    if (text_.size() > linkEnd + 2 || text_.at(linkEnd + 1) != handOverProtocol::confirmed) return drop();
    // The process confirmed while this thread may have been busy: it acts only if the process
    // still waits, and says so before acting, which can take a while.
    if (!handOverProtocol::sayActing(*socket_)) return drop();
    done_ = true;
    idle_->stop();
    delivered_(text_.left(tokenEnd), text_.mid(tokenEnd + 1, linkEnd - tokenEnd - 1));
    socket_->disconnectFromServer();
}

void HandOverConnection::timedOut() {
    // After a stretch of work on this thread the timer may come before what was sent meanwhile:
    // what is there is taken, with one more period to finish, once.
    if (!std::exchange(extended_, true) && socket_->waitForReadyRead(0)) {
        if (!done_) idle_->start();
        return;
    }
    drop();
}

}  // namespace ventaro
