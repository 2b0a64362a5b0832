#pragma once

// One app process per user for links: the first pneumora process listens on a local socket that
// only its user can reach; a later "pneumora [pneumora://…]" hands over the launcher's activation
// token (so the first may raise its window) and its raw link, then exits. The text is untrusted
// either way: longer than a link may be, it is dropped, and whoever receives it parses it with the
// strict link parser only.

#include <chrono>
#include <string_view>

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace ventaro {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // A later process says everything at once; a connection still open after this is dropped, so
    // idle connections never use up the open files (and with them the next hand-over).
    static constexpr std::chrono::milliseconds defaultIdleTimeout{3000};
    // More connections at once than any burst of launches makes; further ones are closed at once.
    static constexpr int maxConnections = 32;

    explicit SingleInstance(QObject* parent = nullptr, std::chrono::milliseconds idleTimeout = defaultIdleTimeout);

    // Passes the activation token and the link to the first instance; true when one is listening
    // (this process should then exit). A link over the length cap is not sent.
    static bool handOver(const QString& socketPath, std::string_view link,
                         const QByteArray& token = activationToken());
    // The token the launcher gave this process to activate a window with (Wayland's
    // XDG_ACTIVATION_TOKEN, else X11's DESKTOP_STARTUP_ID); empty when there is none or it is not
    // plain printable text of at most 256 bytes.
    static QByteArray activationToken();
    static constexpr qsizetype maxTokenLength = 256;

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

    std::chrono::milliseconds idleTimeout_;
    int open_ = 0;  // declared before the server, whose sockets count down as it deletes them
    QLocalServer server_;
};

}  // namespace ventaro
