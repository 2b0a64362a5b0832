#pragma once

// The app's clock: wall-clock time, precise Qt timers and the Qt event queue of the thread that
// creates it (the main thread). post() may be called from any thread.

#include <memory>
#include <unordered_map>

#include <QObject>

#include "VentaroPlatform/Clock.h"

namespace ventaro {

class QtClock final : public Clock, private QObject {
public:
    QtClock() = default;
    ~QtClock() override;

    Date now() const override;
    void post(std::function<void()> work) override;

    // The timers this clock has running in Qt's event dispatcher.
    std::size_t runningTimers() const;

private:
    struct Timer {
        bool repeats = false;
        std::shared_ptr<TimerState> state;
        std::shared_ptr<std::function<void()>> work;
    };

    TimerHandle schedule(double seconds, bool repeats, std::function<void()> work) override;
    void timerEvent(QTimerEvent* event) override;
    void stop(int id);

    std::unordered_map<int, Timer> timers_;  // by Qt timer id
};

}  // namespace ventaro
