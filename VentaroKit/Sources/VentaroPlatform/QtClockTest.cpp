#include "VentaroPlatform/QtClock.h"

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace ventaro {
namespace {

using ::testing::ElementsAre;

// Runs the event loop until done() holds, or for at most five seconds.
bool runUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    check.start(1);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// Runs the event loop for a while, to show that something does not happen.
void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(QtClock, NowIsTheWallClock) {
    QtClock clock;
    const auto unixNow =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(clock.now().unixSeconds(), unixNow, 1.0);
}

TEST(QtClock, OneShotTimersFireOnceEachNotBeforeItsDelay) {
    QtClock clock;
    QElapsedTimer elapsed;
    elapsed.start();
    // Delay in milliseconds → when it fired. Two timers that are both overdue (a busy machine)
    // may fire in either order, so only the delays are checked.
    std::map<int, std::vector<qint64>> fired;
    const auto record = [&](int delay) { return [&, delay] { fired[delay].push_back(elapsed.elapsed()); }; };
    const auto late = clock.scheduleOnce(0.04, record(40));
    const auto early = clock.scheduleOnce(0.02, record(20));
    ASSERT_TRUE(runUntil([&] { return fired.size() == 2; }));
    EXPECT_FALSE(early.isActive());
    runFor(60);
    for (const auto& [delay, times] : fired) {
        ASSERT_EQ(times.size(), 1u);
        EXPECT_GE(times.front(), delay - 1);
    }
}

TEST(QtClock, RepeatingTimerFiresUntilCancelled) {
    QtClock clock;
    int ticks = 0;
    auto timer = clock.scheduleRepeating(0.005, [&] { ++ticks; });
    ASSERT_TRUE(runUntil([&] { return ticks >= 3; }));
    EXPECT_TRUE(timer.isActive());
    timer.cancel();
    const int atCancel = ticks;
    runFor(30);
    EXPECT_EQ(ticks, atCancel);
}

TEST(QtClock, CancelledOrDroppedTimersDoNotFire) {
    QtClock clock;
    bool cancelledRan = false;
    bool droppedRan = false;
    bool laterRan = false;
    auto cancelled = clock.scheduleOnce(0.005, [&] { cancelledRan = true; });
    {
        const auto dropped = clock.scheduleOnce(0.005, [&] { droppedRan = true; });
    }
    const auto later = clock.scheduleOnce(0.03, [&] { laterRan = true; });
    cancelled.cancel();
    ASSERT_TRUE(runUntil([&] { return laterRan; }));
    EXPECT_FALSE(cancelledRan);
    EXPECT_FALSE(droppedRan);
}

// A connection that says nothing holds a timer for its time limit; thousands of them that are
// cancelled long before that must not keep thousands of timers in Qt's event dispatcher.
TEST(QtClock, CancelledTimersLeaveTheClockAtOnce) {
    QtClock clock;
    constexpr int count = 20'000;
    int ran = 0;
    std::vector<TimerHandle> timers;
    for (int i = 0; i < count; ++i) {
        timers.push_back(i % 2 == 0 ? clock.scheduleOnce(30, [&] { ++ran; })
                                    : clock.scheduleRepeating(30, [&] { ++ran; }));
    }
    EXPECT_EQ(clock.runningTimers(), std::size_t(count));
    // Cancelled, replaced and dropped.
    for (int i = 0; i < count / 2; ++i) timers[i].cancel();
    for (int i = count / 2; i < 3 * count / 4; ++i) timers[i] = clock.scheduleOnce(0, [&] { ++ran; });
    timers.resize(3 * count / 4);
    EXPECT_EQ(clock.runningTimers(), std::size_t(count / 4));
    ASSERT_TRUE(runUntil([&] { return ran == count / 4; }));
    EXPECT_EQ(clock.runningTimers(), 0u);

    auto last = clock.scheduleRepeating(0.001, [&] { ++ran; });
    ASSERT_TRUE(runUntil([&] { return ran > count / 4; }));
    last.cancel();
    EXPECT_EQ(clock.runningTimers(), 0u);
}

// A timer's work may cancel other timers and schedule new ones; the new ones are not mistaken for
// the stopped ones, whose ids Qt hands out again.
TEST(QtClock, WorkThatCancelsAndSchedulesTimersKeepsThemApart) {
    QtClock clock;
    std::vector<std::string> fired;
    TimerHandle replaced = clock.scheduleOnce(0.05, [&] { fired.push_back("replaced"); });
    TimerHandle next;
    const auto first = clock.scheduleOnce(0.001, [&] {
        fired.push_back("first");
        replaced.cancel();
        next = clock.scheduleOnce(0.01, [&] { fired.push_back("next"); });
    });
    ASSERT_TRUE(runUntil([&] { return fired.size() == 2; }));
    runFor(80);
    EXPECT_THAT(fired, ElementsAre("first", "next"));
    EXPECT_EQ(clock.runningTimers(), 0u);
}

TEST(QtClock, WorkPostedFromAnyThreadRunsOnTheMainThreadInOrder) {
    QtClock clock;
    std::vector<int> order;
    std::vector<QThread*> threads;
    const auto record = [&](int n) {
        return [&, n] {
            order.push_back(n);
            threads.push_back(QThread::currentThread());
        };
    };
    clock.post(record(1));
    std::thread([&] { clock.post(record(2)); }).join();
    clock.post(record(3));
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(runUntil([&] { return order.size() == 3; }));
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    for (QThread* thread : threads) EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

}  // namespace
}  // namespace ventaro
