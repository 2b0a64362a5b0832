/*
 * Maps the watches and timeouts of avahi's poll interface onto Qt socket notifiers and timers. The
 * table filled in the constructor hands the library these functions; Qt then calls dispatch() or
 * fire(), which call the library's callback. The library may free a watch or timeout from inside
 * that object's own callback, so both types carry an inCallback and a freed flag, and the delete
 * waits until the callback has returned.
 */
#include "VentaroPlatform/AvahiQtPoll.h"

#include <memory>

#include <avahi-common/timeval.h>

#include <QSocketNotifier>
#include <QTimer>

// The library names these types and leaves them to the event loop.
struct AvahiWatch {
    int fd = -1;
    AvahiWatchCallback callback = nullptr;
    void* userdata = nullptr;
    std::unique_ptr<QSocketNotifier> reading;
    std::unique_ptr<QSocketNotifier> writing;
    // What watchGetEvents() reports: the event being dispatched, and zero outside a callback.
    AvahiWatchEvent happened = AvahiWatchEvent(0);
    bool inCallback = false;
    bool freed = false;

    void watch(AvahiWatchEvent events) {
        reading->setEnabled((events & AVAHI_WATCH_IN) != 0);
        writing->setEnabled((events & AVAHI_WATCH_OUT) != 0);
    }

    // The callback may free this watch; it goes once the callback returned.
    void dispatch(AvahiWatchEvent event) {
        happened = event;
        inCallback = true;
        callback(this, fd, event, userdata);
        inCallback = false;
        happened = AvahiWatchEvent(0);
        // Has to be the last step, since no member may be touched after it.
        if (freed) delete this;
    }
};

struct AvahiTimeout {
    QTimer timer;
    AvahiTimeoutCallback callback = nullptr;
    void* userdata = nullptr;
    bool inCallback = false;
    bool freed = false;

    void schedule(const struct timeval* due) {
        if (due == nullptr) {
            timer.stop();
            return;
        }
        // avahi_age is how long ago the due time was, negative while it lies ahead.
        const AvahiUsec ahead = -avahi_age(due);
        // Rounds up to whole milliseconds so the timer is not set short of the due time: 1
        // microsecond ahead gives 1 ms, 1500 give 2 ms. A time already past gives 0, which fires
        // from the event loop, not from in here.
        timer.start(ahead <= 0 ? 0 : int((ahead + 999) / 1000));
    }

    void fire() {
        inCallback = true;
        callback(this, userdata);
        inCallback = false;
        if (freed) delete this;
    }
};

namespace ventaro {
namespace {

AvahiWatch* watchNew(const AvahiPoll*, int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void* userdata) {
    auto* watch = new AvahiWatch;
    watch->fd = fd;
    watch->callback = callback;
    watch->userdata = userdata;
    watch->reading = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    watch->writing = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    QObject::connect(watch->reading.get(), &QSocketNotifier::activated, watch->reading.get(),
                     [watch] { watch->dispatch(AVAHI_WATCH_IN); });
    QObject::connect(watch->writing.get(), &QSocketNotifier::activated, watch->writing.get(),
                     [watch] { watch->dispatch(AVAHI_WATCH_OUT); });
    // A new QSocketNotifier starts enabled, so this switches off a direction the library did not
    // ask for.
    watch->watch(events);
    return watch;
}

void watchUpdate(AvahiWatch* watch, AvahiWatchEvent events) {
    watch->watch(events);
}

AvahiWatchEvent watchGetEvents(AvahiWatch* watch) {
    return watch->happened;
}

void watchFree(AvahiWatch* watch) {
    // Silences both directions first, so nothing more is dispatched for a watch that only waits
    // for its delete.
    watch->watch(AvahiWatchEvent(0));
    if (watch->inCallback)
        watch->freed = true;
    else
        delete watch;
}

AvahiTimeout* timeoutNew(const AvahiPoll*, const struct timeval* due, AvahiTimeoutCallback callback,
                         void* userdata) {
    auto* timeout = new AvahiTimeout;
    timeout->callback = callback;
    timeout->userdata = userdata;
    timeout->timer.setSingleShot(true);
    QObject::connect(&timeout->timer, &QTimer::timeout, &timeout->timer, [timeout] { timeout->fire(); });
    timeout->schedule(due);
    return timeout;
}

void timeoutUpdate(AvahiTimeout* timeout, const struct timeval* due) {
    timeout->schedule(due);
}

void timeoutFree(AvahiTimeout* timeout) {
    timeout->timer.stop();
    if (timeout->inCallback)
        timeout->freed = true;
    else
        delete timeout;
}

}  // namespace

// The order is that of the AvahiPoll fields; the leading null is its userdata, which the functions
// above do without.
AvahiQtPoll::AvahiQtPoll()
    : poll_{nullptr, watchNew, watchUpdate, watchGetEvents, watchFree, timeoutNew, timeoutUpdate, timeoutFree} {}

}  // namespace ventaro
