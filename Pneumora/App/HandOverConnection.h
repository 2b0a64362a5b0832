#pragma once

// One later process's hand-over, on the running app's side. The process sends the launcher's
// activation token and its link, a line each; this side answers that it has them, acts on them
// only once the process confirms that it was still waiting for that answer, and then says that it
// acted. So a process says the app took its link only when the app did, and one that gave up is
// never contradicted by a link that opens after all.

#include <chrono>
#include <functional>

#include <QByteArray>
#include <QObject>

#include "VentaroShared/VentaroLink.h"

class QLocalSocket;
class QTimer;

namespace ventaro {

namespace handOverProtocol {
// The app's answer once it has the whole message, the process's confirmation after it, and the
// app's word that it has acted on the message.
inline constexpr char received = '+';
inline constexpr char confirmed = '+';
inline constexpr char acted = '+';
}  // namespace handOverProtocol

class HandOverConnection : public QObject {
public:
    // The token's line and the link's line as sent, neither over its cap; nothing else is checked.
    using Delivered = std::function<void(const QByteArray& token, const QByteArray& link)>;

    // Lives as long as the socket, its parent. A connection still open after idleTimeout is
    // dropped, so idle ones never use up the open files (and with them the next hand-over).
    HandOverConnection(QLocalSocket* socket, std::chrono::milliseconds idleTimeout, Delivered delivered);

    // Whether the app has answered and waits only for the confirmation.
    bool isAnswered() const { return answered_; }
    // Closes the connection without a word.
    void drop();

    static constexpr qsizetype maxTokenLength = 256;
    static constexpr auto maxLinkLength = static_cast<qsizetype>(VentaroLink::maxTextLength);

private:
    void read();
    void timedOut();

    QLocalSocket* socket_;
    QTimer* idle_;
    Delivered delivered_;
    QByteArray text_;
    bool answered_ = false;
    bool extended_ = false;
    bool done_ = false;
};

}  // namespace ventaro
