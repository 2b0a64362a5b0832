/*
 * Keeps one desktop notification in step with an activity over D-Bus, without blocking. One
 * capability or notify request is awaited at a time; meanwhile the newest content or a close
 * request waits, and the reply handler passes it on. The server's id links the calls: it lets an
 * update replace the notification, selects the signals that concern it, and is 0 when there is
 * none. A dismissal by the user silences show until close is called.
 */
#include "VentaroWidgets/ActivityNotification.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace ventaro {
namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
constexpr uint dismissedByUser = 2;

}  // namespace

ActivityNotification::ActivityNotification(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    // The slots are found by their text signature at run time, so their names and parameter types
    // must match the declared slots exactly.
    bus_.connect(service, path, interface, QStringLiteral("ActivationToken"), this,
                 SLOT(onActivationToken(uint, QString)));
    bus_.connect(service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
    bus_.connect(service, path, interface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
    if (!bus_.isConnected()) return;
    // Whether the body must be escaped is known before the first notification goes out.
    pending_ = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    // The watcher is a child of this object and the object is the connection's context, so no
    // reply handler runs after its destruction.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QStringList> reply = *finished;
        // A failed reply counts as no markup support, and the queue still moves on.
        markup_ = reply.isValid() && reply.value().contains(QStringLiteral("body-markup"));
        pending_ = false;
        sendQueued();
    });
}

void ActivityNotification::show(const QString& summary, const QString& body) {
    if (dismissed_) return;
    const Content content{summary, body};
    // Newer content overrides a waiting close, so the existing notification is updated instead.
    closeQueued_ = false;
    if (pending_) {
        // Overwrites earlier waiting content; intermediate states are skipped.
        queued_ = content;
        return;
    }
    if (content != shown_) send(content);
}

void ActivityNotification::close() {
    dismissed_ = false;
    queued_.reset();
    // Forgotten so that the same content can be shown again later.
    shown_.reset();
    if (pending_) {
        closeQueued_ = true;
        return;
    }
    sendClose();
}

void ActivityNotification::send(const Content& content) {
    if (!bus_.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The default action makes the whole notification clickable; "resident" keeps it after a click.
    const QString body = markup_ ? content.body.toHtmlEscaped() : content.body;
    // The id says which notification to replace; 0 asks for a new one. The closing 0 is the
    // timeout and means no expiry.
    call << QStringLiteral("Pneumora") << uint(id_) << QStringLiteral("pneumora") << content.summary << body
         << QStringList{QStringLiteral("default"), QStringLiteral("Open")}
         << QVariantMap{{QStringLiteral("resident"), true}, {QStringLiteral("category"), QStringLiteral("x-pneumora.session")}}
         << 0;
    pending_ = true;
    shown_ = content;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<uint> reply = *finished;
        pending_ = false;
        if (reply.isValid()) id_ = reply.value();
        sendQueued();
    });
}

void ActivityNotification::sendQueued() {
    // A close and queued content are not both waiting: show clears the one and close the other.
    if (closeQueued_) {
        closeQueued_ = false;
        sendClose();
    } else if (queued_) {
        const Content next = *queued_;
        queued_.reset();
        if (next != shown_) send(next);
    }
}

void ActivityNotification::sendClose() {
    if (id_ == 0 || !bus_.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
    call << uint(id_);
    bus_.asyncCall(call);
    // Cleared at once, so the closed signal that follows no longer matches and is ignored.
    id_ = 0;
}

void ActivityNotification::onActivationToken(uint id, const QString& token) {
    if (id != 0 && id == id_) token_ = token.toUtf8();
}

void ActivityNotification::onActionInvoked(uint id, const QString& action) {
    // Taken and emptied before the id check, so a token serves one action at most.
    const QByteArray token = std::exchange(token_, {});
    if (id != 0 && id == id_ && action == QLatin1String("default")) emit activated(token);
}

void ActivityNotification::onClosed(uint id, uint reason) {
    if (id == 0 || id != id_) return;
    // The next send then asks for a new notification.
    id_ = 0;
    shown_.reset();
    // Dismissed by the user: not shown again until this activity has ended.
    if (reason == dismissedByUser) dismissed_ = true;
}

}  // namespace ventaro
