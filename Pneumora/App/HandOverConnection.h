#pragma once

// One later process's hand-over, on the running app's side (HandOverProtocol): it answers once it
// has the token's and the link's lines, and acts on them only once the process has confirmed and
// still waits. So a process says the app took its link only when the app did, and one that gave
// up is never contradicted by a link that opens after all, however long the app was busy.

#include <chrono>
#include <functional>

#include <QByteArray>
#include <QObject>

#include "VentaroShared/VentaroLink.h"

class QLocalSocket;
class QTimer;

namespace ventaro {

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
