#include "Pneumora/App/HandOverProtocol.h"

#include <cerrno>

#include <sys/socket.h>

#include <QLocalSocket>

namespace ventaro::handOverProtocol {

bool sayActing(QLocalSocket& socket) {
    // Straight to the socket, so that its failure is known now: Qt would buffer the byte and
    // report later. What Qt still holds would come after it; nothing does once the start
    // confirmed, which it does only after reading the app's answer.
    const auto descriptor = static_cast<int>(socket.socketDescriptor());
    if (descriptor < 0 || socket.bytesToWrite() > 0) return false;
    ssize_t sent = 0;
    do {
        // No SIGPIPE when the start has gone: that is an answer too.
        sent = ::send(descriptor, &acting, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (sent < 0 && errno == EINTR);
    return sent == 1;
}

bool giveUp(QLocalSocket& socket) {
    const auto descriptor = static_cast<int>(socket.socketDescriptor());
    if (descriptor >= 0) ::shutdown(descriptor, SHUT_RD);
    // From here on the app's word cannot come; what came before is in Qt's buffer or the socket's.
    char answer = 0;
    if (socket.bytesAvailable() > 0) return socket.getChar(&answer) && answer == acting;
    if (descriptor < 0) return false;
    ssize_t got = 0;
    do {
        got = ::recv(descriptor, &answer, 1, MSG_DONTWAIT);
    } while (got < 0 && errno == EINTR);
    return got == 1 && answer == acting;
}

}  // namespace ventaro::handOverProtocol
