/*
 * Turns each trainer status into an action: idle asks for the last trainer, streaming remembers
 * the current one, a failure sets a timer. The two halves meet in the defaults, where remember()
 * writes the identifier and name that connectLast() reads. The pause is held in memory only.
 */
#include "Pneumora/App/AutoConnect.h"

#include <algorithm>

#include <QString>
#include <QUuid>

#include "VentaroPlatform/AssignIfChanged.h"

namespace ventaro {

AutoConnect::AutoConnect(VentaroDevice& trainer, Defaults& defaults, Clock& clock, QObject* parent)
    : QObject(parent), trainer_(trainer), defaults_(defaults), clock_(clock) {}

bool AutoConnect::isOn() const { return defaults_.boolean(switchKey).value_or(true); }

void AutoConnect::setPausedByUser(bool paused) {
    assignIfChanged(pausedByUser_, paused, this, &AutoConnect::pausedByUserChanged);
}

void AutoConnect::start() {
    if (started_) return;
    started_ = true;
    // A trainer that is already idle will not signal that again, so its present status is handled
    // here.
    statusChanged();
    connect(&trainer_, &VentaroDevice::statusChanged, this, &AutoConnect::statusChanged);
}

void AutoConnect::statusChanged() {
    using Kind = VentaroDeviceStatus::Kind;
    switch (trainer_.status().kind) {
    case Kind::idle:
        connectLast();
        break;
    case Kind::streaming:
        // Once data flows the pause has served its purpose, and the next idle reconnects again.
        setPausedByUser(false);
        remember();
        break;
    case Kind::failed:
        // Handles of finished timers are dropped here, so the list does not grow with every
        // failure.
        std::erase_if(retries_, [](const TimerHandle& retry) { return !retry.isActive(); });
        retries_.push_back(clock_.scheduleOnce(retrySeconds, [this] {
            // By now the trainer may be busy again, for example with a scan by the user, which a
            // reconnect would disturb.
            if (trainer_.status().kind == Kind::failed) connectLast();
        }));
        break;
    case Kind::bluetoothOff:
    case Kind::scanning:
    case Kind::connecting:
    case Kind::connected:
    case Kind::measuringDrift:
        break;
    }
}

void AutoConnect::connectLast() {
    if (!isOn() || pausedByUser_) return;
    const auto text = defaults_.text(trainerIDKey);
    if (!text) return;
    const QUuid identifier = QUuid::fromString(QString::fromStdString(*text));
    // Text that is no identifier, such as "living room", parses to the null one.
    if (identifier.isNull()) return;
    trainer_.reconnect(identifier, defaults_.text(trainerNameKey));
}

void AutoConnect::remember() {
    const auto& identifier = trainer_.deviceID();
    if (!identifier) return;
    // Nothing to tell the user when a setting cannot be kept: the trainer is simply not
    // reconnected by itself next time.
    defaults_.trySet(trainerIDKey, identifier->toString(QUuid::WithoutBraces).toUpper().toStdString());
    if (const auto& name = trainer_.deviceName()) {
        defaults_.trySet(trainerNameKey, *name);
    } else {
        // An old name left here would be paired with the new identifier at the next reconnect.
        defaults_.tryRemove(trainerNameKey);
    }
}

}  // namespace ventaro
