#pragma once

// The longest time the event loop goes without a turn while something runs, for the benchmarks
// that say how long the window would not answer.

#include <algorithm>
#include <cstdint>
#include <functional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

// Turns the event loop until done, and gives the longest time between two turns in ms.
inline double longestStall(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    std::int64_t last = 0;
    std::int64_t longest = 0;
    const auto turn = [&] {
        const std::int64_t now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    };
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, turn);
    ticks.start();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        turn();
    }
    return double(longest) / 1e6;
}

// Turns the event loop until done, for at most a minute.
inline void turnUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
