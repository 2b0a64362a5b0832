#pragma once

// The running Live Activity as a desktop notification (org.freedesktop.Notifications on the
// session bus), replaced in place when its text changes and closed when the activity ends. Desktops
// show such notifications on their lock screen too. The body is plain text, escaped for a service
// that reads markup in it. Without a notification service, nothing happens.

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace ventaro {

class ActivityNotification : public QObject {
    Q_OBJECT

public:
    explicit ActivityNotification(QDBusConnection bus, QObject* parent = nullptr);

    // Shows the notification, or replaces the one shown; nothing after the user dismissed it,
    // until close().
    void show(const QString& summary, const QString& body);
    void close();

signals:
    // The user clicked the notification; the token the service gave for it, if any, lets the app
    // raise its window.
    void activated(const QByteArray& token);

private slots:
    void onActivationToken(uint id, const QString& token);
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    struct Content {
        QString summary;
        QString body;
        friend bool operator==(const Content&, const Content&) = default;
    };

    void send(const Content& content);
    void sendClose();
    // Runs what waited for the answer to the last call.
    void sendQueued();

    QDBusConnection bus_;
    std::uint32_t id_ = 0;          // the shown notification, 0 for none
    bool pending_ = false;          // a call awaits its answer: the capabilities, or Notify its identifier
    bool markup_ = false;           // the service reads markup in the body
    std::optional<Content> queued_; // what to show once it arrives
    std::optional<Content> shown_;
    bool closeQueued_ = false;
    bool dismissed_ = false;
    QByteArray token_;  // sent by the service just before the click it is for
};

}  // namespace ventaro
