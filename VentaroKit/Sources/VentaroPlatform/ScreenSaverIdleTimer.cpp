/*
 * Turns a wanted state into asynchronous Inhibit and UnInhibit messages. setDisabled() notes the
 * wish and sends at most one Inhibit; the reply reaches inhibited(), which keeps the cookie or
 * gives it straight back, depending on the wish at that moment. The cookie is what a later release
 * must quote.
 */
#include "VentaroPlatform/ScreenSaverIdleTimer.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace ventaro {
namespace {
const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString interface = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage call(const QString& method) { return QDBusMessage::createMethodCall(service, path, interface, method); }
}  // namespace

ScreenSaverIdleTimer::ScreenSaverIdleTimer(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {}

ScreenSaverIdleTimer::~ScreenSaverIdleTimer() {
    if (cookie_) release(*cookie_);
}

void ScreenSaverIdleTimer::setDisabled(bool disabled) {
    wanted_ = disabled;
    if (!bus_.isConnected()) return;
    if (!disabled) {
        // The exchange empties cookie_ first, so neither a repeated call nor the destructor
        // releases the same cookie twice.
        if (cookie_) release(*std::exchange(cookie_, std::nullopt));
        return;
    }
    // While an answer is pending, noting the wish is enough: inhibited() reads the latest one. A
    // second Inhibit would bring a second cookie, and there is room for one.
    if (cookie_ || asking_) return;
    asking_ = true;
    QDBusMessage inhibit = call(QStringLiteral("Inhibit"));
    inhibit << QCoreApplication::applicationName() << QStringLiteral("A session is running");
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(inhibit), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<uint> reply = *finished;
        finished->deleteLater();
        inhibited(reply.isError() ? std::nullopt : std::optional(reply.value()));
    });
}

void ScreenSaverIdleTimer::inhibited(std::optional<uint> cookie) {
    // Cleared for errors too, so the next setDisabled(true) asks again.
    asking_ = false;
    if (!cookie) return;  // no screen saver service: nothing to hold
    if (wanted_)
        cookie_ = cookie;
    else
        release(*cookie);
}

void ScreenSaverIdleTimer::release(uint cookie) {
    QDBusMessage unInhibit = call(QStringLiteral("UnInhibit"));
    unInhibit << cookie;
    bus_.send(unInhibit);
}

}  // namespace ventaro
