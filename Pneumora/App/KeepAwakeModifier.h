#pragma once

// Keeps the display awake while a screen's session runs. On appearing the idle timer follows
// `active`; every later change of `active` switches it; leaving the screen lets the display sleep
// again, whatever `active` then is. The switch is process-wide: the last reaction wins.

#include <QObject>

#include "VentaroPlatform/IdleTimer.h"

namespace ventaro {

class KeepAwakeModifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit KeepAwakeModifier(IdleTimer& idleTimer, bool active = false, QObject* parent = nullptr);

    bool active() const { return active_; }
    void setActive(bool active);

    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

signals:
    void activeChanged();

private:
    IdleTimer& idleTimer_;
    bool active_;
    bool shown_ = false;
};

}  // namespace ventaro
