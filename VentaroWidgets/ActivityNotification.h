#pragma once

// The running Live Activity as a desktop notification (org.freedesktop.Notifications on the
// session bus), replaced in place on every change and closed when the activity ends. Desktops show
// such notifications on their lock screen too. Without a notification service, nothing happens.

#include <cstdint>
#include <optional>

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
    // The user clicked the notification.
    void activated();

private slots:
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

    QDBusConnection bus_;
    std::uint32_t id_ = 0;          // the shown notification, 0 for none
    bool pending_ = false;          // a Notify call awaits its identifier
    std::optional<Content> queued_; // what to show once it arrives
    std::optional<Content> shown_;
    bool closeQueued_ = false;
    bool dismissed_ = false;
};

}  // namespace ventaro
