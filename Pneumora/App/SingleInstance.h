#pragma once

// One app process per user for links: the first pneumora process listens on a local socket that
// only its user can reach; a later "pneumora [pneumora://…]" hands over the launcher's activation
// token (so the first may raise its window) and its raw link, and exits once the first has taken
// them. The text is untrusted either way: longer than a link may be, it is dropped, and whoever
// receives it parses it with the strict link parser only.

#include <chrono>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include "Pneumora/App/HandOverConnection.h"

namespace ventaro {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // A later process says everything at once; a connection still open after this is dropped.
    static constexpr std::chrono::milliseconds defaultIdleTimeout{3000};
    // Connections waiting at once, at most: a new one pushes out the one that has waited longest,
    // so that silent ones never keep out the next hand-over.
    static constexpr int maxConnections = 32;
    static constexpr qsizetype maxTokenLength = HandOverConnection::maxTokenLength;

    enum class HandOver {
        taken,       // the first instance has the token and the link
        noInstance,  // nobody listens: this process may become the first instance
        notTaken,    // one listens but did not take them in time
    };

    explicit SingleInstance(QObject* parent = nullptr, std::chrono::milliseconds idleTimeout = defaultIdleTimeout);

    // Passes the activation token and the link to the first instance. A link over the length cap,
    // or of more than one line, is not sent.
    static HandOver handOver(const QString& socketPath, std::string_view link,
                             const QByteArray& token = activationToken());
    // The token the launcher gave this process to activate a window with (Wayland's
    // XDG_ACTIVATION_TOKEN, else X11's DESKTOP_STARTUP_ID); empty when there is none or it is not
    // plain printable text of at most maxTokenLength bytes.
    static QByteArray activationToken();

    // Becomes the first instance. False when another instance listens or the socket cannot be
    // made; a socket left by a run that crashed is replaced.
    bool listen(const QString& socketPath);

signals:
    // A later process started: the window should come forward, with the launcher's token.
    void activationRequested(const QByteArray& token);
    // Raw text a later process handed over, never longer than the cap.
    void linkReceived(const QByteArray& text);

private:
    void accept();
    void makeRoom();
    void delivered(const QByteArray& token, const QByteArray& link);

    std::chrono::milliseconds idleTimeout_;
    // Declared before the server, whose sockets leave it as it deletes them.
    std::vector<HandOverConnection*> waiting_;
    QLocalServer server_;
};

}  // namespace ventaro
