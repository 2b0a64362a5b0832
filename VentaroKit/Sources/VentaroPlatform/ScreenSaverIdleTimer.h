#pragma once

// Keeps a desktop awake through the session bus's screen saver service: Inhibit while disabled,
// UnInhibit after. It holds at most one inhibition, never blocks on the bus (the answer to Inhibit
// arrives later, and an inhibition no longer wanted by then is released at once), and does nothing
// without a session bus or a screen saver service.

#include <optional>

#include <QDBusConnection>
#include <QObject>

#include "VentaroPlatform/IdleTimer.h"

namespace ventaro {

class ScreenSaverIdleTimer final : public QObject, public IdleTimer {
    Q_OBJECT

public:
    explicit ScreenSaverIdleTimer(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~ScreenSaverIdleTimer() override;

    void setDisabled(bool disabled) override;

private:
    void inhibited(std::optional<uint> cookie);
    void release(uint cookie);

    QDBusConnection bus_;
    bool wanted_ = false;
    bool asking_ = false;
    std::optional<uint> cookie_;
};

}  // namespace ventaro
