#include "VentaroPlatform/QtClock.h"

#include <chrono>
#include <stdexcept>

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QTimerEvent>

#include "VentaroCore/NumberConversion.h"

namespace ventaro {

QtClock::~QtClock() {
    // Handles may outlive the clock; Qt stops the timers themselves with the object.
    for (auto& [id, timer] : timers_) timer.state->stop = nullptr;
}

std::size_t QtClock::runningTimers() const {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
    return dispatcher
               ? static_cast<std::size_t>(dispatcher->registeredTimers(const_cast<QtClock*>(this)).size())
               : 0;
}

Date QtClock::now() const {
    return Date::now();
}

void QtClock::post(std::function<void()> work) {
    if (!work) throw std::invalid_argument("Posted work must not be empty");
    // Queued onto this object's thread; dropped if the clock is gone before it runs.
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

TimerHandle QtClock::schedule(double seconds, bool repeats, std::function<void()> work) {
    auto milliseconds = checkedRound<int>(seconds * 1000);
    if (!milliseconds) throw std::invalid_argument("A timer's delay is too long");
    // A repeating timer of 0 ms would keep the event loop busy.
    if (repeats && *milliseconds == 0) milliseconds = 1;
    const int id = startTimer(std::chrono::milliseconds(*milliseconds), Qt::PreciseTimer);
    if (id == 0) throw std::runtime_error("Could not start a timer");
    auto state = std::make_shared<TimerState>();
    state->stop = [this, id] { stop(id); };
    timers_[id] = Timer{repeats, state, std::make_shared<std::function<void()>>(std::move(work))};
    return TimerHandle(state);
}

void QtClock::stop(int id) {
    killTimer(id);
    timers_.erase(id);
}

void QtClock::timerEvent(QTimerEvent* event) {
    const int id = event->timerId();
    const auto found = timers_.find(id);
    if (found == timers_.end()) return;
    // A copy, so the work stays alive while it cancels its own timer or schedules others.
    const Timer timer = found->second;
    if (!timer.repeats) {
        // Stopped before its work runs: Qt may hand the id to a timer that work schedules.
        timer.state->active = false;
        timer.state->stop = nullptr;
        stop(id);
    }
    (*timer.work)();
}

}  // namespace ventaro
